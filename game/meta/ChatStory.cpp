/*
 * Passes the dialogue's Chien event on to the boss as "ChienLuon"; with no boss set it does
 * nothing.
 */
#include "game/meta/ChatStory.h"

namespace game {

void ChatStory::describe(engine::ClassBuilder<ChatStory>& b) {
    b.field("orochi", &ChatStory::orochi).operation("Chien", &ChatStory::Chien);
}

void ChatStory::Chien() {
    if (orochi) orochi->sendMessage("ChienLuon");
}

}  // namespace game
