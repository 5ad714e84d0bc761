/*
 * Leaves for `sceneName`, turning the loading panel on before the request so that it is already
 * active when the change begins.
 */
#include "game/meta/MenuSceneLink.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace game {

void MenuSceneLink::describe(engine::ClassBuilder<MenuSceneLink>& b) {
    b.field("sceneName", &MenuSceneLink::sceneName).field("loading", &MenuSceneLink::loading).operation("Load", &MenuSceneLink::Load);
}

void MenuSceneLink::Load() {
    if (loading) loading->setActive(true);
    engine().scenes().load(sceneName);
}

}  // namespace game
