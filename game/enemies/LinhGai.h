#pragma once
#include "game/enemies/LinhBo.h"
#include <vector>

namespace game {

// The spearman behind a spiked shield. The shield is up when it wakes and
// lowers (a 1 s standstill) when a charge begins or a shuriken hurts it; its
// spikes kill a ninja that runs into them, and 1 s later it raises the shield
// again (another 2.2 s standstill). A killed one never drops a diamond and its
// corpse stays, frozen.
class LinhGai : public LinhBo {
public:
    float speedtg = 0;
    float speedFollowtg = 0;
    std::vector<engine::Transform*> bodyDestroy;  // parts removed 3 s after death
    bool up = true;

    static constexpr int kCritHandicap = -30;
    static constexpr float kLowerPause = 1.0f, kRaiseDelay = 1.0f, kRaisePause = 1.2f, kFreezeAfter = 2.5f;

    static void describe(engine::ClassBuilder<LinhGai>& b);
    void start() override;

    void HaKhien();
    void NangKhien();
    void NangSauTime();
    void DiTiep();
    void StopAni();

protected:
    Pursuit pursuit() const override { return Pursuit::Charge; }
    int critOffset() const override { return kCritHandicap; }
    bool thinksWhenDead() const override { return false; }
    bool shout() override;
    void beforeCharge() override;
    void wounded() override;
    void fellAsleep() override { up = true; }
    void wokeUp() override;
    void die() override;

private:
    void shieldMove(bool raise, float pause);
};

}  // namespace game
