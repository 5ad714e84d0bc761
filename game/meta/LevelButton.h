#pragma once
#include "engine/core/Behaviour.h"
#include <string>

namespace game {

class mainlv;

// One level's button on a world panel; its object name is the level name. A
// tap on an open level selects it (highlight, the play button shows its
// scrolls); a second tap starts it. A locked level refuses with its sound.
class LevelButton : public engine::Behaviour {
public:
    engine::Object* playButton = nullptr;
    engine::Object* quangSang = nullptr;  // highlight while selected
    engine::Object* iconLock = nullptr;
    engine::Object* mainScript = nullptr;  // the main menu: click sounds and the developer flag
    std::string lvname;
    std::string s;  // the level's scroll key
    bool canPlay = false;
    int lvValue = 0;
    int lvScroll = 0;
    int clickNum = 1;      // 1: the next tap selects, 2: it plays
    bool Checked = false;  // the world's scroll requirement is not met
    mainlv* mailS = nullptr;

    static void describe(engine::ClassBuilder<LevelButton>& b);
    void start() override;
    void onEnable() override;

    void Sellect();
    void CheckFirstLevel();
    void DeSellect();

private:
    void tellMenu(const char* operation) const;
};

}  // namespace game
