#pragma once
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// Animator controllers by name (assets/anim/<name>.json) and the clips they
// share (assets/anim/clips/<name>.json), each parsed once for the whole game.
// A missing or bad controller is logged once and remembered as missing.
class AnimatorControllerCache : public EngineService {
public:
    explicit AnimatorControllerCache(Engine& engine) : engine_(engine) {}

    // The controller, or null when its file is missing or bad.
    std::shared_ptr<const AnimatorController> get(const std::string& name);
    // Defines (or replaces) a controller from JSON text as if it were the file
    // anim/<name>.json, for tests and tools; throws DataError on bad data.
    std::shared_ptr<const AnimatorController> define(const std::string& name, const std::string& jsonText);

private:
    std::shared_ptr<const AnimatorController> parse(const std::string& name, const std::string& file,
                                                    const std::string& text);
    std::shared_ptr<const AnimationClip> clipFile(const std::string& name);

    Engine& engine_;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;  // null: missing or bad
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace engine
