#pragma once

namespace engine {
class Object;
class UiImage;
}  // namespace engine

namespace game {

// The paid checkpoint's button, its grey cover and its charge bar, with the
// price set per level.
struct PaidCheckpointParts {
    int checkCoin = 0, checkDm = 0;  // the price, in coins and diamonds
    bool enoughToCheck = false;      // as of the last look at the balance
    bool fiGing = false;             // the button is held
    float FiGAdd = 0;                // seconds held so far
    float fiGTime = 3.0f;            // seconds for a full bar
    engine::UiImage* fiGSlideBorder = nullptr;
    engine::UiImage* fiGSlide1 = nullptr;
    engine::UiImage* fiGSlide2 = nullptr;
    engine::UiImage* CheckCoolDown = nullptr;  // filled while the price cannot be paid
    engine::Object* checkButton = nullptr;
};

// Buying a checkpoint where the ninja stands: the button is covered while the
// balance falls short, holding it charges the bar, and the price is looked at
// again as it is taken, so no balance ever goes below zero.
class PaidCheckpoint {
public:
    explicit PaidCheckpoint(PaidCheckpointParts& parts) : parts_(parts) {}

    void setUp(bool offered, int coin, int dM);
    bool canPay(int coin, int dM) const;
    // Covers or uncovers the button for the balance.
    void checkEnough(int coin, int dM);
    // Takes the price from the balance if it can be paid; false otherwise.
    bool pay(int& coin, int& dM);
    void press(float t);
    void release();
    void step(float dt);

private:
    void showChargeBar(bool shown);
    void setCharge(float fill);

    PaidCheckpointParts& parts_;
};

}  // namespace game
