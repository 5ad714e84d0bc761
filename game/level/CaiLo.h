#pragma once
#include "game/level/Container.h"

namespace game {

// A porcelain jar: breaks into its shards and drops what it holds.
class CaiLo : public Container {
public:
    static void describe(engine::ClassBuilder<CaiLo>& b) { b.inherit<Container>(); }

protected:
    void shatter() override;
};

}  // namespace game
