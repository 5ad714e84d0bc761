/*
 * Keeps a spray cycle going through two operations that schedule each other: `phun` starts the
 * particles and books `NgungPhun`, which stops them and books `phun` again. Each also books its
 * own switch of the lethal zone.
 */
#include "game/level/CotPhunDocSole.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"

namespace game {

void CotPhunDocSole::describe(engine::ClassBuilder<CotPhunDocSole>& b) {
    b.field("PhunPart", &CotPhunDocSole::PhunPart)
        .field("PhunSau", &CotPhunDocSole::PhunSau)
        .field("phunTime", &CotPhunDocSole::phunTime)
        .field("delayt", &CotPhunDocSole::delayt)
        .field("DocSat", &CotPhunDocSole::DocSat)
        .operation("phun", &CotPhunDocSole::phun)
        .operation("NgungPhun", &CotPhunDocSole::NgungPhun)
        .operation("DocSatOn", &CotPhunDocSole::DocSatOn)
        .operation("DocSatOff", &CotPhunDocSole::DocSatOff);
}

void CotPhunDocSole::start() {
    if (PhunSau) invoke("phun", phunTime);
    else phun();
}

void CotPhunDocSole::phun() {
    if (PhunPart) PhunPart->play();
    // With the defaults, spray starting at 0 s turns lethal at 0.5, stops at 2, turns harmless at
    // 2.5 and starts again at 4.
    invoke("DocSatOn", delayt);
    invoke("NgungPhun", phunTime);
}

void CotPhunDocSole::NgungPhun() {
    if (PhunPart) PhunPart->stop();
    invoke("DocSatOff", delayt);
    invoke("phun", phunTime);
}

void CotPhunDocSole::DocSatOn() {
    if (DocSat) DocSat->setActive(true);
}

void CotPhunDocSole::DocSatOff() {
    if (DocSat) DocSat->setActive(false);
}

}  // namespace game
