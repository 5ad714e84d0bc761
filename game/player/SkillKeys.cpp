/*
 * Polls the named controls each frame and turns them into calls on the ninja script and the HUD,
 * holding no state of its own. The pause key is handled first, so abilities() sees the time scale
 * as that left it. Presses pass only while the matching canvas or button is visible.
 */
#include "game/player/SkillKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "game/play/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

namespace {

bool shown(const engine::Object* o) { return o && o->activeInHierarchy(); }

}  // namespace

void SkillKeys::describe(engine::ClassBuilder<SkillKeys>& b) {
    b.field("NinjaMovScript", &SkillKeys::NinjaMovScript)
        .field("MainEventsLog_script", &SkillKeys::MainEventsLog_script)
        .field("pauseButton", &SkillKeys::pauseButton);
}

void SkillKeys::update() {
    if (!NinjaMovScript || !MainEventsLog_script) return;
    pause();
    abilities();
}

void SkillKeys::abilities() {
    auto& input = engine().service<engine::Input>();
    MainEventsLog& hud = *MainEventsLog_script;
    NinjaMovementScript& ninja = *NinjaMovScript;
    // A release always goes through, so a held check never sticks.
    if (input.controlUp("check")) ninja.Button_Check_release();
    // Presses need running time; this test stands below the release so that one made while time is
    // stopped still arrives.
    if (time().timeScale() == 0.0f) return;

    const bool skills = shown(hud.PlaySkillsCanvas);
    if (skills && input.controlDown("throw")) ninja.Button_Fi_press();
    if (skills && input.controlDown("dash")) ninja.Button_Dash_press();
    if (skills && shown(hud.checkButton) && input.controlDown("check")) ninja.Button_Check_press();
    // While disguised the skill buttons give way to the disguise timer, which ends it.
    const bool disguiseButton = hud.Trans2CoolDown && shown(&hud.Trans2CoolDown->object());
    if ((skills || disguiseButton) && input.controlDown("transform")) ninja.Button_Trans_press();
}

void SkillKeys::pause() {
    if (!engine().service<engine::Input>().controlDown("pause")) return;
    MainEventsLog& hud = *MainEventsLog_script;
    // Closing wins over opening: with either canvas up the key resumes. Otherwise it pauses, and
    // an unassigned pauseButton does not block that, while an assigned but hidden one does.
    if (shown(hud.PauseCanvas) || shown(hud.SettingCanvas)) hud.Resume();
    else if (shown(hud.PlayCanvas) && (!pauseButton || shown(pauseButton))) hud.Pause();
}

}  // namespace game
