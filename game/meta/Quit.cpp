/*
 * Counts quit presses in the store and now and then shows the rating board in place of quitting.
 * start() copies the counters from the store, and act() decides and commits. The board's place
 * alone tells whether it is shown, so showBoard() and HideBoard() move it first and call
 * nameBoard() after.
 */
#include "game/meta/Quit.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "engine/ui/ShownPanel.h"
#include "engine/ui/UiRect.h"

namespace game {

namespace {

glm::vec3 placeOf(engine::Object& o) {
    if (auto* rect = o.getComponent<engine::UiRect>()) return {rect->position(), 0.0f};
    return o.transform().position();
}

void place(engine::Object& o, glm::vec3 p) {
    if (auto* rect = o.getComponent<engine::UiRect>()) rect->setPosition(glm::vec2(p));
    else o.transform().setPosition(p);
}

}  // namespace

void Quit::describe(engine::ClassBuilder<Quit>& b) {
    b.inherit<TouchBoardButton>().field("bang", &Quit::bang).field("Vec3", &Quit::Vec3).operation("HideBoard", &Quit::HideBoard);
}

void Quit::start() {
    engine::Store& store = engine().store();
    if (!store.hasKey("Rate")) {
        // Created together and left for the next commit.
        store.setInt("Rate", 0);
        store.setInt("Rated", 0);
        store.setInt("Tanxuat", 1);
    }
    rate = store.getInt("Rate");
    rated = store.getInt("Rated");
    tx = store.getInt("Tanxuat");
    // Has to be read before the board is first moved, as HideBoard() returns it here.
    if (bang) hiddenAt_ = placeOf(*bang);
    nameBoard();
}

void Quit::nameBoard() {
    // The board is always active and waits off screen: it is named only while it stands where it is shown.
    if (!bang) return;
    if (auto* named = bang->getComponent<engine::ShownPanel>()) named->setEnabled(boardShown());
}

void Quit::act() {
    engine::log::info("Quit");
    engine::Store& store = engine().store();
    if (rated == 0 && store.hasKey("5") && store.getInt("5") > 0) {
        // With the stored defaults (Rate 0, Tanxuat 1) two presses quit and raise Rate to 1, then
        // 2; the third finds 1 < 2, resets Rate and shows the board.
        if (tx < rate) {
            rate = 0;
            store.setInt("Rate", rate);
            store.commit();
            showBoard();
            return;
        }
        rate += 1;
        store.setInt("Rate", rate);
        store.commit();
    }
    engine().requestQuit();
}

void Quit::showBoard() {
    engine::log::info("Do somethings here!");
    if (bang) place(*bang, Vec3);
    nameBoard();
}

// The last test keeps a board that waits at Vec3 itself from counting as shown. A UiRect's place
// reads with z 0, so Vec3 needs z 0 to match it.
bool Quit::boardShown() const { return bang && placeOf(*bang) == Vec3 && hiddenAt_ != Vec3; }

void Quit::HideBoard() {
    if (bang) place(*bang, hiddenAt_);
    nameBoard();
}

}  // namespace game
