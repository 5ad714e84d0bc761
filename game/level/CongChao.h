#pragma once
#include "engine/core/Behaviour.h"
#include <array>

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

// How a gate ends the level; the numbers are the level-end kinds of the result board.
enum class kieucong { baibth = 0, bai1 = 1, portal = 2 };

// A level-end gate: the ninja passing it is sent "CongFinish", "CongBai1" or
// (after the gate's portal is shown) "CongPortal", once per run.
class CongChao : public engine::Behaviour {
public:
    engine::AudioSource* AudioFinish = nullptr;
    kieucong kieu = kieucong::baibth;
    engine::Transform* portal = nullptr;
    bool sended = false;

    static void describe(engine::ClassBuilder<CongChao>& b);
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::kieucong> {
    static constexpr std::array names{"baibth", "bai1", "portal"};
};
