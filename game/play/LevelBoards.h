#pragma once
#include <string>

namespace engine {
class Animator;
class Object;
class UiText;
}  // namespace engine

namespace game {

// The level's panels, set in the level scene.
struct LevelBoardParts {
    engine::Object* PlayCanvas = nullptr;        // the on-screen movement controls
    engine::Object* PlaySkillsCanvas = nullptr;  // the skill buttons
    engine::Object* PauseCanvas = nullptr;
    engine::Object* SettingCanvas = nullptr;
    engine::Object* HoiSinhCanvas = nullptr;  // the revival offer
    engine::Object* NoMoneyCanvas = nullptr;  // over the offer: not enough coins
    engine::Object* GameOverCamvas = nullptr;
    engine::Object* FinishCavas = nullptr;  // the result board
    engine::Object* BlackScene = nullptr;   // the full-screen black panel, with its animator
    engine::Animator* BlackSceneAnim = nullptr;
    engine::Object* LoadingPanel = nullptr;
    engine::UiText* mangchet = nullptr;  // the death count on the revival offer
};

// What the boards show and hide: the pause and settings menus, the revival
// offer and the game-over board, the black fade and the result board.
class LevelBoards {
public:
    explicit LevelBoards(LevelBoardParts& parts) : parts_(parts) {}

    void hideAll();
    void showControls(bool shown);

    void pause();
    void setting();
    // Hides the menus; true when the controls were shown as the game was paused.
    bool resume();

    // A board that waits for the player's choice is up: the revival offer, the
    // game-over or result board, or the level is loading its next scene.
    bool choiceShown() const;
    // The black panel covers the level (its fade in or out).
    bool blackShown() const;

    void revivalOffer(int deaths);
    void gameOver();
    void closeRevival();
    void noMoney(bool shown);

    void fade(const char* trigger);
    void hideBlack();
    void finishBoard(int kieucong, int lives, int kills, int pickups, int scrolls, const std::string& assists);
    void loading();
    // The black panel's animator, taken from the panel when it is missing.
    engine::Animator* blackAnimator();

private:

    LevelBoardParts& parts_;
    bool controlsBeforePause_ = true;
};

}  // namespace game
