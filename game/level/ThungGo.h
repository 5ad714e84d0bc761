#pragma once
#include "game/level/Container.h"

namespace game {

// A wooden barrel: breaks into its shards and drops what it holds.
class ThungGo : public Container {
public:
    static void describe(engine::ClassBuilder<ThungGo>& b) { b.inherit<Container>(); }

protected:
    void shatter() override;
};

}  // namespace game
