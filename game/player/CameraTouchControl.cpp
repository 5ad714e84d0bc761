#include "game/player/CameraTouchControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace game {

std::array<glm::vec3, CameraTouchControl::kTouches> CameraTouchControl::inputHitPos{};
std::array<glm::vec3, CameraTouchControl::kTouches> CameraTouchControl::DragPos{};

void CameraTouchControl::describe(engine::ClassBuilder<CameraTouchControl>& b) {
    b.field("IncludeThisLayer", &CameraTouchControl::IncludeThisLayer);
}

void CameraTouchControl::update() {
    auto& input = engine().service<engine::Input>();
    // The input service already lets the mouse stand in as touch 0 on a device
    // without touches, with the same phases.
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch& touch = input.touch(i);
        if (touch.index < 0 || touch.index >= kTouches) continue;
        switch (touch.phase) {
            case engine::TouchPhase::Began: press(touch.position, touch.index); break;
            case engine::TouchPhase::Ended: release(touch.position, touch.index); break;
            // A finger held still is a drag too: the controls travel with the
            // camera, so a point recorded once would slide off the half it holds.
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: drag(touch.position, touch.index); break;
            default: break;
        }
    }
}

engine::Object* CameraTouchControl::rayTest(glm::vec2 screen, int index, bool dragOnly) {
    engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return nullptr;
    const glm::vec2 world = camera->screenToWorld(screen);
    engine::Collider* hit = scene().system<engine::PhysicsWorld>().pickAt(world, IncludeThisLayer);
    if (!hit) return nullptr;
    const glm::vec3 point{world, 0.0f};
    DragPos[index] = point;
    if (!dragOnly) inputHitPos[index] = point;
    return &hit->object();
}

void CameraTouchControl::press(glm::vec2 screen, int index) {
    lastGo = rayTest(screen, index, false);
    if (lastGo) lastGo->sendMessage("OnPress_IE", index);
}

void CameraTouchControl::release(glm::vec2 screen, int index) {
    lastGo = rayTest(screen, index, false);
    if (lastGo) {
        // The release goes to the control under the finger as it lifts.
        engine::Object* target = lastGo;
        target->sendMessage("OnClick_IE");
        target->sendMessage("OnRelease_IE", index);
    }
    lastGo = nullptr;
}

void CameraTouchControl::drag(glm::vec2 screen, int index) { rayTest(screen, index, true); }

}  // namespace game
