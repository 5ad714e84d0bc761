#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The serpent boss's pre-fight dialogue: its last event starts the fight.
class ChatStory : public engine::Behaviour {
public:
    engine::Object* orochi = nullptr;  // the serpent boss of the level

    static void describe(engine::ClassBuilder<ChatStory>& b);
    void Chien();
};

}  // namespace game
