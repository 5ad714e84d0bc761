/*
 * Puts a word or a signed amount on the text and its outline, then triggers the animation. ShowOut
 * also places the item and pushes it with its rigid body, while keepBelow later corrects the
 * height if the text rises past a limit.
 */
#include "game/play/HUDTextChild.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include <glm/geometric.hpp>

namespace game {

void HUDTextChild::describe(engine::ClassBuilder<HUDTextChild>& b) { b.field("t", &HUDTextChild::t); }

void HUDTextChild::awake() {
    body_ = object().getComponent<engine::Rigidbody2D>();
    if (!t) return;
    t->setSortingLayer(kSortingLayer);
    t->setOrder(kSortingOrder);
}

std::string HUDTextChild::amountText(int n) { return n >= 1 ? "+" + std::to_string(n) : std::to_string(n); }

void HUDTextChild::ShowOut(int n, engine::Color color, const engine::Transform& p) {
    present(amountText(n), color);
    transform().setPosition(p.position());
    if (!body_) return;
    // The upward part is fixed at 1, so the vector is never zero and can be normalized. At the
    // full lean of 0.5 the push is about 671 sideways and 1342 up.
    const glm::vec2 dir = glm::normalize(glm::vec2(random().range(-kMaxLean, kMaxLean), 1.0f));
    body_->addForce(dir * kPushForce);
}

void HUDTextChild::Show(int n, engine::Color color) { present(amountText(n), color); }

void HUDTextChild::ShowPos(const std::string& text, engine::Color color, glm::vec3 p) {
    present(text, color);
    transform().setPosition(p);
}

void HUDTextChild::keepBelow(float y) {
    if (!t || !t->object().activeInHierarchy()) return;
    const engine::Sprite& image = t->image();
    if (!image) return;
    // The pivot is a fraction of the image's height: at 0.5 a text 2 units high reaches 1 unit
    // above its origin, before the transform's scale is applied.
    const float top = t->transform().transformPoint({0.0f, (1.0f - image->pivot.y) * image->size.y}).y;
    if (top <= y) return;
    const glm::vec3 at = transform().position();
    // The item is lowered by just the excess: a top at 10.5 under a limit of 10 moves it down by
    // 0.5.
    transform().setPosition({at.x, at.y - (top - y), at.z});
    // Its push is spent against the bar: it drifts on sideways only.
    if (body_ && body_->velocity().y > 0) body_->setVelocity({body_->velocity().x, 0.0f});
}

void HUDTextChild::present(const std::string& text, engine::Color color) {
    if (t) {
        // Meshes under the text are its ink outline: they show the same words.
        for (engine::TextMesh* mesh : t->object().getComponentsInChildren<engine::TextMesh>(true)) mesh->setText(text);
        // Only the main text takes the colour, so the outline keeps its own.
        t->setColor(color);
    }
    anim = object().getComponent<engine::Animator>();
    if (anim) anim->setTrigger("Show");
}

}  // namespace game
