#include "game/player/FiTieuBase.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/play/EffectController.h"
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace game {

namespace {

// What a kind of shuriken does on striking an object of a tag.
enum class Strike : std::uint8_t {
    Stop,    // back to the pool, without moving this step
    FlyOn,   // the golden shuriken pierces it
    Blind,   // sees it as any other tag
};

// The effect spawned where: at the hit point, or at the struck object (a
// barrel's splinters burst from the barrel).
enum class At : std::uint8_t { Point, Struck };

// Whether the struck object is told of the hit, and whether before or after
// the effect shows.
enum class Tell : std::uint8_t { First, AfterEffect, No };

struct ShurikenHit {
    std::string_view tag;
    Tell tell;
    void (EffectController::*effect)(glm::vec2);
    At at;
    bool pushesBody;                 // a loose prop is knocked along the flight
    Strike by[2];                    // per Kind: Ordinary, Golden
};

// The tags are tried in this order; the last row is any other tag.
constexpr ShurikenHit kHits[] = {
    // tag       tell               effect                           at         push   ordinary       golden
    {"Wall",    Tell::AfterEffect, &EffectController::ToeDat,      At::Point,  false, {Strike::Stop, Strike::Stop}},
    {"Enemy",   Tell::First,       &EffectController::ToeMau,      At::Point,  false, {Strike::Stop, Strike::FlyOn}},
    {"Metal",   Tell::First,       &EffectController::ToeLua,      At::Point,  false, {Strike::Stop, Strike::FlyOn}},
    {"Wood",    Tell::First,       &EffectController::ToeGo,       At::Point,  false, {Strike::Stop, Strike::FlyOn}},
    {"ThungGo", Tell::First,       &EffectController::ToeThungGo,  At::Struck, false, {Strike::Stop, Strike::Blind}},
    {"Su",      Tell::First,       &EffectController::ToeSu,       At::Point,  false, {Strike::Stop, Strike::FlyOn}},
    {"Trap",    Tell::First,       &EffectController::ToeLua,      At::Point,  false, {Strike::Stop, Strike::FlyOn}},
    {"Ong",     Tell::First,       &EffectController::ToeMauXanh,  At::Point,  false, {Strike::Stop, Strike::FlyOn}},
    {"PL",      Tell::No,          &EffectController::ToeDat,      At::Point,  true,  {Strike::Stop, Strike::Stop}},
    {"",        Tell::No,          &EffectController::ToeDat,      At::Point,  false, {Strike::Stop, Strike::Stop}},
};

// The message each kind tells what it strikes, per Kind.
constexpr const char* kHitMessage[] = {"Hit", "Hit2"};

const ShurikenHit& hitFor(const std::string& tag, FiTieuBase::Kind kind) {
    const auto& anyOther = kHits[std::size(kHits) - 1];
    for (const ShurikenHit& h : kHits)
        if (h.tag == tag && h.by[int(kind)] != Strike::Blind) return h;
    return anyOther;
}

}  // namespace

void FiTieuBase::describe(engine::ClassBuilder<FiTieuBase>& b) {
    b.field("dirF", &FiTieuBase::dirF)
        .field("maxSpeed", &FiTieuBase::maxSpeed)
        .field("layer", &FiTieuBase::layer)
        .field("maxLifeTime", &FiTieuBase::maxLifeTime);
}

void FiTieuBase::awake() {
    if (engine::Object* cam = scene().findWithTag("Cam")) mainCam = &cam->transform();
    effectScript = EffectController::inScene(scene());
    dir = dirF == DirFly::Left ? glm::vec2(-1.0f, 0.0f) : glm::vec2(1.0f, 0.0f);
}

// Each throw activates it again; an object already flying keeps its old expiry.
void FiTieuBase::onEnable() { timeToLife = now() + maxLifeTime; }

void FiTieuBase::fixedUpdate() {
    const glm::vec2 from{transform().position()};
    const float travel = maxSpeed * deltaTime();
    const auto hit = scene().system<engine::PhysicsWorld>().raycast(from, dir, travel, layer);
    if (hit && hit->object && strike(*hit->object, hit->point)) {
        object().setActive(false);  // stops where it struck, without moving this step
        return;
    }
    const float sign = dirF == DirFly::Right ? 1.0f : (dirF == DirFly::Left ? -1.0f : 0.0f);
    const glm::vec2 along = transform().right() * sign * travel;
    transform().setPosition(transform().position() + glm::vec3(along, 0.0f));

    const bool outOfBand = mainCam && std::abs(transform().position().x - mainCam->position().x) > kCameraBand;
    if (outOfBand || now() > timeToLife) object().setActive(false);
}

bool FiTieuBase::strike(engine::Object& struck, glm::vec2 point) {
    const ShurikenHit& hit = hitFor(struck.tag(), kind_);
    const char* message = kHitMessage[int(kind_)];
    if (hit.tell == Tell::First) struck.sendMessage(message, point);
    const glm::vec2 at = hit.at == At::Struck ? glm::vec2(struck.transform().position()) : point;
    if (effectScript) (effectScript->*hit.effect)(at);
    if (hit.tell == Tell::AfterEffect) struck.sendMessage(message, point);
    if (hit.pushesBody) pushProp(struck, point);
    return hit.by[int(kind_)] == Strike::Stop;
}

void FiTieuBase::pushProp(engine::Object& prop, glm::vec2 point) const {
    if (auto* body = prop.getComponent<engine::Rigidbody2D>())
        body->addForceAtPosition({dirF == DirFly::Right ? 200000.0f : -200000.0f, 0.0f}, point);
}

}  // namespace game
