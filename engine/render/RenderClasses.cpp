#include "engine/core/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ViewAnchor.h"

namespace engine {

// The render module's component classes that data can name.
void registerRenderClasses(ClassRegistry& registry) {
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<TextMesh>("TextMesh");
    registry.add<ViewAnchor>("ViewAnchor");
}

}  // namespace engine
