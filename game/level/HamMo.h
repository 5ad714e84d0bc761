#pragma once
#include "engine/core/Behaviour.h"
#include <glm/vec2.hpp>

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A breakable hatch: a shuriken cracks it and a second one opens it; a golden
// shuriken or a blast opens it at once. Opening clears what it hid.
class HamMo : public engine::Behaviour {
public:
    engine::Object* cuaHam1 = nullptr;           // the cracked hatch
    engine::SpriteRenderer* CuaHam = nullptr;    // the whole hatch
    engine::Object* CuaThong = nullptr;          // removed when it opens; optional
    int hp = 3;
    engine::Animator* anim = nullptr;

    static void describe(engine::ClassBuilder<HamMo>& b);
    void awake() override;
    void Hit(glm::vec2 p);
    void Hit2(glm::vec2 p);
    void Exp();

private:
    void open();
    bool opened_ = false;
};

}  // namespace game
