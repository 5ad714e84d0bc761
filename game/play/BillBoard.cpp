/*
 * Copies the main camera's rotation on each update; without a main camera the object keeps its
 * own.
 */
#include "game/play/BillBoard.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace game {

void BillBoard::update() {
    if (auto* camera = engine::Camera::main(scene())) transform().setRotation(camera->transform().rotation());
}

}  // namespace game
