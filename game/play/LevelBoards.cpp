/*
 * Switches the level's panels on and off and starts the animations of the black panel and the
 * result board. The panels' own active flags are the state; the one thing remembered besides is
 * whether the controls were up when the pause began, which pause stores and resume returns.
 */
#include "game/play/LevelBoards.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/UiText.h"
#include "game/play/FinishAnim.h"

namespace game {

namespace {

// Panels are optional: a null one is skipped, so the methods below need no checks of their own.
void show(engine::Object* object, bool shown) {
    if (object) object->setActive(shown);
}

// A panel under an inactive parent counts as hidden, even if its own flag is on.
bool shown(const engine::Object* object) { return object && object->activeInHierarchy(); }

}  // namespace

// The controls, the black panel and the loading panel are left as they are.
void LevelBoards::hideAll() {
    for (engine::Object* board : {parts_.PauseCanvas, parts_.SettingCanvas, parts_.NoMoneyCanvas,
                                  parts_.HoiSinhCanvas, parts_.GameOverCamvas, parts_.FinishCavas})
        show(board, false);
}

void LevelBoards::showControls(bool shown) { show(parts_.PlayCanvas, shown); }

// Going back from the settings calls for care: the controls are already hidden by then, and
// reading them again would store false and lose the first answer.
void LevelBoards::pause() {
    // Resume gives back the controls only if they were there: a dead ninja or a
    // finished level gets them back at its own moment, if at all.
    if (!shown(parts_.PauseCanvas) && !shown(parts_.SettingCanvas)) controlsBeforePause_ = shown(parts_.PlayCanvas);
    showControls(false);
    show(parts_.PauseCanvas, true);
    show(parts_.SettingCanvas, false);
}

void LevelBoards::setting() {
    show(parts_.SettingCanvas, true);
    show(parts_.PauseCanvas, false);
}

// The controls stay hidden here; the caller decides what to do with the answer.
bool LevelBoards::resume() {
    show(parts_.PauseCanvas, false);
    show(parts_.SettingCanvas, false);
    return controlsBeforePause_;
}

bool LevelBoards::choiceShown() const {
    for (const engine::Object* board :
         {parts_.HoiSinhCanvas, parts_.NoMoneyCanvas, parts_.GameOverCamvas, parts_.FinishCavas, parts_.LoadingPanel})
        if (shown(board)) return true;
    return false;
}

bool LevelBoards::blackShown() const { return shown(parts_.BlackScene); }

void LevelBoards::revivalOffer(int deaths) {
    show(parts_.GameOverCamvas, false);
    show(parts_.HoiSinhCanvas, true);
    if (parts_.mangchet) parts_.mangchet->setText("You have died " + std::to_string(deaths) + " times");
}

void LevelBoards::gameOver() {
    show(parts_.GameOverCamvas, true);
    show(parts_.HoiSinhCanvas, false);
}

void LevelBoards::closeRevival() {
    show(parts_.GameOverCamvas, false);
    show(parts_.HoiSinhCanvas, false);
}

void LevelBoards::noMoney(bool shown) { show(parts_.NoMoneyCanvas, shown); }

// The animator found is stored in the shared parts, so later calls skip the search.
engine::Animator* LevelBoards::blackAnimator() {
    if (!parts_.BlackSceneAnim && parts_.BlackScene)
        parts_.BlackSceneAnim = parts_.BlackScene->getComponent<engine::Animator>();
    return parts_.BlackSceneAnim;
}

// The panel is activated first, so that the trigger goes to an animator on an active object.
void LevelBoards::fade(const char* trigger) {
    show(parts_.BlackScene, true);
    if (engine::Animator* anim = blackAnimator()) anim->setTrigger(trigger);
}

void LevelBoards::hideBlack() { show(parts_.BlackScene, false); }

// The figures are handed over before the trigger, because the animation's events count them up. A
// kieucong of 0 sets "Hit", and any other value sets "Hit1".
void LevelBoards::finishBoard(int kieucong, int lives, int kills, int pickups, int scrolls,
                              const std::string& assists) {
    show(parts_.FinishCavas, true);
    if (!parts_.FinishCavas) return;
    if (auto* texts = parts_.FinishCavas->getComponent<FinishAnim>()) {
        texts->ShowRun(lives, kills, pickups, scrolls);
        texts->ShowAssists(assists);
    }
    if (auto* board = parts_.FinishCavas->getComponentInChildren<engine::Animator>())
        board->setTrigger(kieucong == 0 ? "Hit" : "Hit1");
}

void LevelBoards::loading() { show(parts_.LoadingPanel, true); }

}  // namespace game
