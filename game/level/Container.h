#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/Template.h"
#include <array>
#include <glm/vec2.hpp>
#include <vector>

namespace game {

// What a jar or a barrel holds.
enum class LoaiChum { Tien = 0, Enemy = 1, Bonus = 2, PhiTieu = 3, Special = 4 };

// The shared part of the jar and the barrel: broken by a shuriken, a dash or an
// explosion, it drops the one thing the designer put in it and is gone.
class Container : public engine::Behaviour {
public:
    LoaiChum loai = LoaiChum::Tien;
    bool tienTo = false;
    engine::Template tuiTien;
    engine::Template tuiTienTo;
    std::vector<engine::Template> enemy;
    std::vector<engine::Template> bonus;
    engine::Template phiTieu;
    engine::Template spec;
    float force = 0;

    static void describe(engine::ClassBuilder<Container>& b);

    void Hit(glm::vec2 p);
    void Hit2(glm::vec2 p);
    void DashOver();
    void Exp();

protected:
    // The shards of this kind of container, at its own position.
    virtual void shatter() = 0;

private:
    void breakOpen();
    void drop(const engine::Template& what, float tiltDegrees, bool push, glm::vec2 direction);
    bool broken_ = false;
};

}  // namespace game

template <>
struct engine::EnumNames<game::LoaiChum> {
    static constexpr std::array names{"Tien", "Enemy", "Bonus", "PhiTieu", "Special"};
};
