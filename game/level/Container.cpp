/*
 * Breaks the container once and drops its content. The four hit operations all end in `breakOpen`,
 * which picks a template by `loai`, places it and destroys the container. A dash or explosion
 * calls the subclass's `shatter` first.
 */
#include "game/level/Container.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include <glm/geometric.hpp>

namespace game {

void Container::describe(engine::ClassBuilder<Container>& b) {
    b.field("loai", &Container::loai)
        .field("tienTo", &Container::tienTo)
        .field("tuiTien", &Container::tuiTien)
        .field("tuiTienTo", &Container::tuiTienTo)
        .field("enemy", &Container::enemy)
        .field("bonus", &Container::bonus)
        .field("phiTieu", &Container::phiTieu)
        .field("spec", &Container::spec)
        .field("force", &Container::force)
        .operation("Hit", &Container::Hit)
        .operation("Hit2", &Container::Hit2)
        .operation("DashOver", &Container::DashOver)
        .operation("Exp", &Container::Exp);
}

// A shuriken shows its own hit effect; a dash or an explosion shows the shards.
void Container::Hit(glm::vec2) { breakOpen(); }
void Container::Hit2(glm::vec2) { breakOpen(); }
void Container::DashOver() {
    // Must come before `breakOpen`, which sets `broken_`; the other way round no shards would ever
    // show.
    if (!broken_) shatter();
    breakOpen();
}
void Container::Exp() { DashOver(); }

void Container::breakOpen() {
    if (broken_) return;
    // Set before the drop, so a second hit on the same object yields no second item.
    broken_ = true;
    // Upward, at most about 26.6 degrees off the vertical.
    const glm::vec2 d = glm::normalize(glm::vec2(random().range(-0.5f, 0.5f), 1.0f));
    switch (loai) {
        case LoaiChum::Tien: drop(tienTo ? tuiTienTo : tuiTien, 0.0f, true, d); break;
        case LoaiChum::Enemy:
            // Relies on the integer range leaving out its upper bound: three templates give index
            // 0 to 2. An empty list drops nothing, but the container still goes.
            if (!enemy.empty()) drop(enemy[random().range(0, int(enemy.size()))], float(random().range(0, 360)), true, d);
            break;
        case LoaiChum::Bonus:
            if (!bonus.empty()) drop(bonus[random().range(0, int(bonus.size()))], 0.0f, true, d);
            break;
        case LoaiChum::PhiTieu: drop(phiTieu, 0.0f, true, d); break;
        case LoaiChum::Special: drop(spec, 0.0f, false, d); break;
    }
    scene().destroy(object());
}

void Container::drop(const engine::Template& what, float tiltDegrees, bool push, glm::vec2 direction) {
    if (!what) return;
    engine::Object* dropped = scene().instantiate(what, transform().position(), tiltDegrees);
    // The direction has length 1, so the push equals `force` at each angle: a sideways 0.5 becomes
    // about (0.447, 0.894).
    if (push && dropped)
        if (auto* body = dropped->getComponent<engine::Rigidbody2D>()) body->addForce(direction * force);
}

}  // namespace game
