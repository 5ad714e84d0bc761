#pragma once
#include "game/meta/TouchBoardButton.h"
#include <glm/vec3.hpp>

namespace game {

// The menu's way out of the game. Once the player has come far enough (the
// numbered level key "5" above 0) and has not answered the rating board, every
// few quits show the board `bang` instead of quitting: it moves to `Vec3`.
class Quit : public TouchBoardButton {
public:
    engine::Object* bang = nullptr;
    glm::vec3 Vec3{0.0f};
    int rate = 0;   // "Rate": quits since the board was last shown
    int rated = 0;  // "Rated": the board was answered
    int tx = 1;     // "Tanxuat": the board shows when "Rate" passes this

    static void describe(engine::ClassBuilder<Quit>& b);
    void start() override;

    // The board stands where it is shown.
    bool boardShown() const;
    // Puts the board back where it waited (the back key on a shown board).
    void HideBoard();

protected:
    void act() override;

private:
    void showBoard();
    void nameBoard();
    glm::vec3 hiddenAt_{0.0f};
};

}  // namespace game
