// An animator controller (any bytes) read; INKBLADE_FUZZ_STEPS > 0 then plays
// it on a small rig for that many fixed steps, its parameters nudged as it goes.
#include "FuzzWorld.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerCache.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include <nlohmann/json.hpp>
#include <vector>

namespace {

// The rig the clips' paths may name: Rig, Rig/Arm (with a sprite), Rig/Arm/Hand, Rig/Leg.
engine::StagedObjects rig(engine::Engine& e) {
    // The indices below follow this name order: 0 Rig, 1 Arm, 2 Hand, 3 Leg.
    engine::StagedObjects staged;
    for (const char* name : {"Rig", "Arm", "Hand", "Leg"}) staged.push_back(e.scene().makeStagedObject(name));
    staged[1]->transform().setParent(&staged[0]->transform(), false);
    staged[2]->transform().setParent(&staged[1]->transform(), false);
    staged[3]->transform().setParent(&staged[0]->transform(), false);
    staged[1]->addComponent<engine::SpriteRenderer>();
    // The same name the fuzz target defines in the controller cache, so define has to succeed
    // before this rig is built.
    staged[0]->addComponent<engine::Animator>().controller = "fuzz";
    return staged;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& e = fuzz::world();
    const std::string text = fuzz::text(data, size);
    // refusing swallows a DataError, so this flag is the way to tell a refused controller from an
    // accepted one.
    bool parsed = false;
    fuzz::refusing([&] {
        e.service<engine::AnimatorControllerCache>().define("fuzz", text);
        parsed = true;
    });
    if (!parsed || INKBLADE_FUZZ_STEPS <= 0) return 0;

    std::vector<std::string> parameters;
    // Read a second time just to collect the parameter names; comments are accepted and a syntax
    // error gives a discarded value instead of an exception.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false, true);
    for (const auto& p : doc.value("parameters", nlohmann::json::array()))
        if (p.is_object() && p.contains("name") && p["name"].is_string()) parameters.push_back(p["name"]);
    // One step brings the rig into the running scene, since zero steps would only build it. It is
    // kept so the loop below can drive the animator itself.
    fuzz::play(rig, 1, /*keep=*/true);
    auto* animator = e.scene().findComponent<engine::Animator>();
    // A refused rig leaves no animator, and the loop is then skipped.
    for (int step = 0; animator && step < INKBLADE_FUZZ_STEPS; ++step) {
        if (step % 10 == 0)
            for (size_t i = 0; i < parameters.size(); ++i) {
                // Cycles through -1.5, -0.5, 0.5, 1.5 and 2.5, offset by the parameter's index. At
                // step 10 the second parameter gets (1 + 1) % 5 - 1.5 = 0.5, which is 0 as an int
                // and true as a bool.
                const float v = float((step / 10 + int(i)) % 5) - 1.5f;
                // Every name goes through all four setters whatever type the controller declares,
                // so mismatched types are exercised too.
                animator->setFloat(parameters[i], v);
                animator->setInt(parameters[i], int(v));
                animator->setBool(parameters[i], v > 0);
                animator->setTrigger(parameters[i]);
            }
        e.step();
    }
    // The engine is shared between inputs, so the kept rig has to be removed before the next one.
    fuzz::clear();
    return 0;
}
