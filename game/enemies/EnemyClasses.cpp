/*
 * Binds the enemy behaviour classes to the names by which data refers to them, in one function
 * that fills the registry it is given. The strings are the contract with that data: renaming a C++
 * class is harmless while its string stays, but changing a string breaks the data that uses it.
 */
#include "engine/core/Reflection.h"
#include "game/enemies/BanTen.h"
#include "game/enemies/Boom.h"
#include "game/enemies/EnemyOnGround.h"
#include "game/enemies/Enemy_FlyA.h"
#include "game/enemies/Enemy_FlyingA.h"
#include "game/enemies/LinhCamKiem.h"
#include "game/enemies/LinhCamKiemAnimation.h"
#include "game/enemies/LinhDash.h"
#include "game/enemies/LinhDashAnimator.h"
#include "game/enemies/LinhGacKG.h"
#include "game/enemies/LinhGacKGAnimator.h"
#include "game/enemies/LinhGacKK.h"
#include "game/enemies/LinhGacSung.h"
#include "game/enemies/LinhGacSungAnimation.h"
#include "game/enemies/LinhGai.h"
#include "game/enemies/LinhGaiShield.h"
#include "game/enemies/LinhNemBom.h"
#include "game/enemies/LinhNemBomAnimator.h"
#include "game/enemies/LuuDan.h"
#include "game/enemies/OngDan.h"
#include "game/enemies/Sniper.h"

namespace game {

// The shared bases LinhBo, FlyingInsect and Explosive are not added here. Their fields and
// operations reach data through the derived classes, whose describe can call inherit, as Boom and
// Enemy_FlyA do. A new enemy needs both its include above and a line here before data can name it.
void registerEnemyClasses(engine::ClassRegistry& registry) {
    // The soldiers.
    registry.add<LinhGai>("LinhGai");
    registry.add<LinhGaiShield>("LinhGaiShield");
    registry.add<LinhGacKK>("LinhGacKK");
    registry.add<LinhGacKG>("LinhGacKG");
    registry.add<LinhCamKiem>("LinhCamKiem");
    registry.add<LinhDash>("LinhDash");
    registry.add<LinhGacSung>("LinhGacSung");
    registry.add<LinhNemBom>("LinhNemBom");
    // Their figures' attack events.
    registry.add<LinhGacKGAnimator>("LinhGacKGAnimator");
    registry.add<LinhCamKiemAnimation>("LinhCamKiemAnimation");
    registry.add<LinhDashAnimator>("LinhDashAnimator");
    registry.add<LinhGacSungAnimation>("LinhGacSungAnimation");
    registry.add<LinhNemBomAnimator>("LinhNemBomAnimator");
    // The watchers, the fliers and the walker.
    registry.add<Sniper>("Sniper");
    registry.add<BanTen>("BanTen");
    registry.add<Enemy_FlyA>("Enemy_FlyA");
    registry.add<Enemy_FlyingA>("Enemy_FlyingA");
    registry.add<OngDan>("OngDan");
    registry.add<EnemyOnGround>("EnemyOnGround");
    // What they throw.
    registry.add<Boom>("Boom");
    registry.add<LuuDan>("LuuDan");
}

}  // namespace game
