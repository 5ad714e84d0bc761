/*
 * Keeps the paid checkpoint's state in a parts struct held by reference and mirrors it on the HUD.
 * A balance check sets the flag that a press consults; the press starts a charge, step() advances
 * it and release() ends it. Paying is separate: a full bar takes no money by itself.
 */
#include "game/play/PaidCheckpoint.h"
#include "engine/core/Object.h"
#include "engine/ui/UiImage.h"
#include <algorithm>

namespace game {

namespace {

void show(engine::UiImage* image, bool shown) {
    if (image) image->object().setActive(shown);
}

}  // namespace

void PaidCheckpoint::setUp(bool offered, int coin, int dM) {
    if (parts_.checkButton) parts_.checkButton->setActive(offered);
    checkEnough(coin, dM);
    showChargeBar(false);
}

bool PaidCheckpoint::canPay(int coin, int dM) const { return coin >= parts_.checkCoin && dM >= parts_.checkDm; }

void PaidCheckpoint::checkEnough(int coin, int dM) {
    parts_.enoughToCheck = canPay(coin, dM);
    if (parts_.CheckCoolDown) parts_.CheckCoolDown->setFillAmount(parts_.enoughToCheck ? 0.0f : 1.0f);
}

bool PaidCheckpoint::pay(int& coin, int& dM) {
    if (!canPay(coin, dM)) return false;
    coin -= parts_.checkCoin;
    dM -= parts_.checkDm;
    return true;
}

void PaidCheckpoint::press(float t) {
    // Relies on the last checkEnough(), so that must follow a balance change.
    if (!parts_.enoughToCheck) return;
    showChargeBar(true);
    parts_.FiGAdd = 0;
    parts_.fiGTime = t;
    parts_.fiGing = true;
    setCharge(0.0f);
}

void PaidCheckpoint::release() {
    showChargeBar(false);
    parts_.fiGing = false;
    parts_.FiGAdd = 0;
}

void PaidCheckpoint::step(float dt) {
    if (!parts_.fiGing) return;
    parts_.FiGAdd += dt;
    // With fiGTime 3, 1.5 seconds give 0.5 and 4 seconds cap at 1; a time of zero or less fills
    // the bar without dividing.
    setCharge(parts_.fiGTime > 0 ? std::min(parts_.FiGAdd / parts_.fiGTime, 1.0f) : 1.0f);
}

void PaidCheckpoint::showChargeBar(bool shown) {
    show(parts_.fiGSlideBorder, shown);
    show(parts_.fiGSlide1, shown);
    show(parts_.fiGSlide2, shown);
}

void PaidCheckpoint::setCharge(float fill) {
    if (parts_.fiGSlide1) parts_.fiGSlide1->setFillAmount(fill);
    if (parts_.fiGSlide2) parts_.fiGSlide2->setFillAmount(fill);
}

}  // namespace game
