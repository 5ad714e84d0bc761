#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Animator;
class Rigidbody2D;
class TextMesh;
}  // namespace engine

namespace game {

// One floating text of a HUDText pool: a signed amount or a word that pops up
// and floats away. Its animator plays "Show"; its rigid body carries the push.
class HUDTextChild : public engine::Behaviour {
public:
    engine::TextMesh* t = nullptr;
    engine::Animator* anim = nullptr;  // taken when shown

    // Floating texts draw above everything in the scene, effects included.
    static constexpr int kSortingLayer = 50;
    static constexpr int kSortingOrder = 50;
    // The push that sends a text flying up, and how far it may lean sideways.
    static constexpr float kPushForce = 1500.0f;
    static constexpr float kMaxLean = 0.5f;

    static void describe(engine::ClassBuilder<HUDTextChild>& b);
    void awake() override;

    // "+n" (or n as is when n <= 0) at p's position, pushed upwards.
    void ShowOut(int n, engine::Color color, const engine::Transform& p);
    // "+n" where the item already is.
    void Show(int n, engine::Color color);
    void ShowPos(const std::string& text, engine::Color color, glm::vec3 p);
    // While shown, moves the item down so that its text's top is no higher than `y`.
    void keepBelow(float y);

    // The text an amount shows as.
    static std::string amountText(int n);

private:
    void present(const std::string& text, engine::Color color);

    engine::Rigidbody2D* body_ = nullptr;
};

}  // namespace game
