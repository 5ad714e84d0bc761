/*
 * Adds the gate, tutorial and scenery behaviours to the class registry, each under a string equal
 * to its C++ class name. The strings are literals, so renaming a class does not change the name it
 * is registered by.
 */
#include "game/level/GateClasses.h"
#include "engine/core/Reflection.h"
#include "game/level/AutoDestruc.h"
#include "game/level/AutoDestruct.h"
#include "game/level/AutoRotator.h"
#include "game/level/CloseKey.h"
#include "game/level/ConPortal.h"
#include "game/level/CongChao.h"
#include "game/level/DauBiNgo.h"
#include "game/level/Destroy.h"
#include "game/level/DestroySelf.h"
#include "game/level/DeviceText.h"
#include "game/level/Guid.h"
#include "game/level/GuideTrigger.h"
#include "game/level/HuongDan.h"
#include "game/level/LaunchDelayDestroy.h"
#include "game/level/NextPageButton.h"
#include "game/level/RotanteZ.h"
#include "game/level/Rotate.h"
#include "game/level/RotateObject.h"
#include "game/level/TranslateObject.h"
#include "game/level/Twist.h"
#include "game/level/WeatherLoop.h"

namespace game {

void registerGateClasses(engine::ClassRegistry& registry) {
    // Both gates can send the player "CongPortal", but `CongChao` shows its portal at once and
    // `ConPortal` only after a delay.
    registry.add<CongChao>("CongChao");
    registry.add<ConPortal>("ConPortal");

    // Tutorials and their cards.
    registry.add<GuideTrigger>("GuideTrigger");
    registry.add<HuongDan>("HuongDan");
    registry.add<Guid>("Guid");
    registry.add<NextPageButton>("NextPageButton");
    // On an object without an interface button it sends "OnPress_IE", the operation `Guid`
    // answers.
    registry.add<CloseKey>("CloseKey");
    registry.add<DeviceText>("DeviceText");

    // Scenery: weather, the pumpkin head, movers and timed removers.
    registry.add<WeatherLoop>("WeatherLoop");
    registry.add<DauBiNgo>("DauBiNgo");
    registry.add<Destroy>("Destroy");
    // Not a repeat of `AutoDestruct` below: the two are separate classes with their own headers.
    registry.add<AutoDestruc>("AutoDestruc");
    registry.add<LaunchDelayDestroy>("LaunchDelayDestroy");
    registry.add<AutoDestruct>("AutoDestruct");
    // Unlike `Destroy`, it only deactivates its object.
    registry.add<DestroySelf>("DestroySelf");
    registry.add<AutoRotator>("AutoRotator");
    registry.add<RotanteZ>("RotanteZ");
    registry.add<Twist>("Twist");
    registry.add<Rotate>("Rotate");
    registry.add<RotateObject>("RotateObject");
    registry.add<TranslateObject>("TranslateObject");
}

}  // namespace game
