/*
 * Ties each ui component class to the name that data uses for it. The strings are independent of
 * the C++ names, so renaming a class must leave its string alone or existing data stops matching.
 */
#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/ShownPanel.h"

namespace engine {

// The ui module's component classes that data can name.
void registerUiClasses(ClassRegistry& registry) {
    registry.add<Canvas>("Canvas");
    registry.add<UiRect>("UiRect");
    registry.add<UiImage>("UiImage");
    registry.add<UiText>("UiText");
    registry.add<UiButton>("UiButton");
    registry.add<UiSlider>("UiSlider");
    registry.add<ShownPanel>("ShownPanel");
}

}  // namespace engine
