/*
 * Plays the story's sounds by number and then moves on to the first level. start() puts a disguise
 * in the store beforehand, because the level needs one in use. PlayS and FinishStoryAnimation are
 * registered as operations, to be called by name as the story runs.
 */
#include "game/meta/CotTruyen.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"

namespace game {

void CotTruyen::describe(engine::ClassBuilder<CotTruyen>& b) {
    b.field("loadingPanel", &CotTruyen::loadingPanel)
        .field("sound1", &CotTruyen::sound1)
        .field("sound2", &CotTruyen::sound2)
        .field("sound3", &CotTruyen::sound3)
        .field("sound4", &CotTruyen::sound4)
        .field("sound5", &CotTruyen::sound5)
        .field("sound6", &CotTruyen::sound6)
        .operation("PlayS", &CotTruyen::PlayS)
        .operation("FinishStoryAnimation", &CotTruyen::FinishStoryAnimation);
}

void CotTruyen::start() {
    // The first level needs a disguise in use: the default one, owned from the start.
    engine::Store& store = engine().store();
    // Seeding happens only when the key is missing, so a returning player's choice is kept. One
    // value names the disguise in use and the other marks it as owned.
    if (!store.hasKey("TransInUse")) {
        store.setString("TransInUse", "bienhinh_goccay");
        store.setInt("bienhinh_goccay", 1);
        store.commit();
    }
}

void CotTruyen::PlayS(int i) {
    engine::AudioSource* sounds[] = {sound1, sound2, sound3, sound4, sound5};
    // Numbers 1 to 5 pick sound1 to sound5, so 3 reads sounds[2]; any other number, 0 and
    // negatives included, plays sound6 and never indexes the array.
    engine::AudioSource* s = i >= 1 && i <= 5 ? sounds[i - 1] : sound6;
    if (s) s->play();
}

void CotTruyen::FinishStoryAnimation() {
    if (loadingPanel) loadingPanel->setActive(true);
    engine().scenes().load("truc1");
}

}  // namespace game
