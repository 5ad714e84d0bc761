/*
 * Reads a level's unlock state once at start and then runs a two-tap cycle on clickNum. The
 * object's name supplies the store keys, so renaming the object changes which level it reads. Taps
 * are passed on as messages to the play button and the menu object, and both of those links may be
 * absent.
 */
#include "game/meta/LevelButton.h"
#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "game/meta/LevelNames.h"
#include "game/meta/mainlv.h"

namespace game {

void LevelButton::describe(engine::ClassBuilder<LevelButton>& b) {
    b.field("playButton", &LevelButton::playButton)
        .field("quangSang", &LevelButton::quangSang)
        .field("iconLock", &LevelButton::iconLock)
        .field("mainScript", &LevelButton::mainScript)
        .operation("Sellect", &LevelButton::Sellect)
        .operation("CheckFirstLevel", &LevelButton::CheckFirstLevel)
        .operation("DeSellect", &LevelButton::DeSellect);
}

void LevelButton::start() {
    lvname = object().name();
    s = LevelNames::scrollKey(lvname);
    engine::Store& store = engine().store();
    // A missing key means the level was never recorded: Truc1 is stored as open, any other level
    // as locked with a scroll count of 0.
    if (!store.hasKey(lvname)) {
        if (lvname == LevelNames::kFirstLevel) {
            store.setInt(lvname, 1);
        } else {
            store.setInt(lvname, 0);
            store.setInt(s, 0);
        }
        store.commit();
    }
    lvValue = store.getInt(lvname);
    lvScroll = store.getInt(s);
    // Checked is read only here, so CheckFirstLevel() must come before start() to count. With
    // Checked set, even a stored 1 gives canPlay false and shows the lock.
    canPlay = !Checked && lvValue == 1;
    if (iconLock) iconLock->setActive(!canPlay);
    if (mainScript) mailS = mainScript->getComponent<mainlv>();
}

void LevelButton::onEnable() {
    // Shown again: back to idle.
    if (quangSang) quangSang->setActive(false);
    clickNum = 1;
}

void LevelButton::CheckFirstLevel() { Checked = true; }

void LevelButton::DeSellect() {
    if (quangSang) quangSang->setActive(false);
    clickNum = 1;
}

void LevelButton::Sellect() {
    // The developer flag is read at each tap, so a change to it takes effect at once, though the
    // lock icon stays as start() set it.
    const bool developer = mailS && mailS->gm;
    if (!developer && !canPlay) {
        tellMenu("ClickLevelSellectFalse");
        if (playButton) {
            playButton->sendMessage("LevelNotUnlock");
            playButton->setActive(false);
        }
        return;
    }
    if (clickNum == 1) {
        if (playButton) {
            playButton->setActive(true);
            playButton->sendMessage("LevelSellected", engine::Value(&object()));
        }
        if (quangSang) quangSang->setActive(true);
        clickNum = 2;
        tellMenu("ClickLevelSellect");
    } else if (clickNum == 2) {
        tellMenu("ClickPlayButton");
        if (playButton) playButton->sendMessage("PlayLevelSellected");
    }
}

void LevelButton::tellMenu(const char* operation) const {
    if (mainScript) mainScript->sendMessage(operation);
}

}  // namespace game
