/*
 * Seeds the sound settings when they are absent, applies them at start, and later leaves through a
 * short routine that picks the next scene by whether the CotTruyen key exists.
 */
#include "game/meta/FirstScene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"

namespace game {

void FirstScene::describe(engine::ClassBuilder<FirstScene>& b) {
    b.field("click", &FirstScene::click)
        .field("themeMusic", &FirstScene::themeMusic)
        .operation("Play", &FirstScene::Play)
        .operation("PlayGame", &FirstScene::PlayGame);
}

void FirstScene::start() {
    engine::Store& store = engine().store();
    // AudioValue stands for the whole group: when it is present, MusicOn and Theme are not seeded.
    if (!store.hasKey("AudioValue")) {
        store.setFloat("AudioValue", 1.0f);
        store.setInt("MusicOn", 1);
        store.setInt("Theme", 0);
        store.commit();
    }
    engine().service<engine::Audio>().setMasterVolume(store.getFloat("AudioValue"));
    if (store.getInt("MusicOn") == 1 && themeMusic) themeMusic->play();
}

void FirstScene::Play() { startRoutine(PlayGame()); }

engine::Routine FirstScene::PlayGame() {
    co_await engine::wait::seconds(0.1f);
    // Through the service rather than a source of this scene, so the load does not cut it off.
    engine().service<engine::Audio>().play(click);
    engine::Store& store = engine().store();
    // Only the key's presence counts, so storing 0 is enough to send the next launch to Select.
    // The commit comes before the load, so the story counts as seen once it begins.
    if (!store.hasKey("CotTruyen")) {
        store.setInt("CotTruyen", 0);
        store.commit();
        engine().scenes().load("cot1");
    } else {
        engine().scenes().load("Select");
    }
}

}  // namespace game
