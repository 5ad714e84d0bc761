#pragma once
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

// The project's physics settings, read once from assets/config/physics.json;
// every scene's physics world starts from them, and code asks them for a layer
// by name (`engine.service<PhysicsConfig>().layer("Player")`) instead of
// repeating its number. Throws DataError when the file is missing or bad.
class PhysicsConfig : public EngineService {
public:
    explicit PhysicsConfig(Engine&) : settings_(PhysicsSettings::load()) {}
    const PhysicsSettings& settings() const { return settings_; }
    int layer(std::string_view name) const { return settings_.layer(name); }

private:
    PhysicsSettings settings_;
};

}  // namespace engine
