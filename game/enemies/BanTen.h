#pragma once
#include "game/enemies/Watcher.h"

namespace engine {
class Object;
}

namespace game {

// The archer: the same watcher, whose arrow kills the ninja on its line
// through shield and dash. Only an ordinary shuriken kills it.
class BanTen : public Watcher {
public:
    engine::Object* muiTen = nullptr;  // the nocked arrow of the figure
    engine::Object* mauFi = nullptr;
    engine::Transform* player = nullptr;

    static void describe(engine::ClassBuilder<BanTen>& b);
    void start() override;
    void Hit(glm::vec2 p) { die(p); }

protected:
    void shotLands(const engine::RaycastHit& hit, engine::Object& ninja) override;
};

}  // namespace game
