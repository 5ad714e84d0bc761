#include "engine/core/SceneManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include <algorithm>
#include <cctype>

namespace engine {

namespace {
bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

void SceneManager::add(const std::string& name, SceneBuilder builder) {
    for (auto& e : scenes_)
        if (e.name == name) {
            e.builder = std::move(builder);
            return;
        }
    scenes_.push_back({name, std::move(builder)});
}

void SceneManager::addFile(const std::string& name, const std::string& assetPath) {
    add(name, [assetPath](Engine& engine) { return engine.loader().buildSceneFile(engine.scene(), assetPath); });
}

std::optional<int> SceneManager::indexOf(const std::string& name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return int(i);
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (equalsIgnoringCase(scenes_[i].name, name)) return int(i);
    return std::nullopt;
}

void SceneManager::load(const std::string& name) {
    auto index = indexOf(name);
    if (!index) {
        log::error("scene '{}' is not in the game; staying in '{}'", name, activeName());
        return;
    }
    pending_ = *index;
}

void SceneManager::load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= count()) {
        log::error("no scene at build index {}; staying in '{}'", buildIndex, activeName());
        return;
    }
    pending_ = buildIndex;
}

bool SceneManager::loadNow(const std::string& name) {
    auto index = indexOf(name);
    if (!index) {
        lastError_ = "scene '" + name + "' is not in the game";
        log::error("{}", lastError_);
        return false;
    }
    return loadNow(*index);
}

bool SceneManager::loadNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= count()) {
        lastError_ = "no scene at build index " + std::to_string(buildIndex);
        log::error("{}", lastError_);
        return false;
    }
    const Entry& entry = scenes_[buildIndex];
    StagedObjects staged;
    try {
        // Build first: a broken scene must not cost the player the current one.
        staged = entry.builder(engine_);
    } catch (const std::exception& e) {
        lastError_ = e.what();
        log::error("scene '{}' refused: {}", entry.name, lastError_);
        return false;
    }
    Scene& scene = engine_.scene();
    scene.clear(entry.name, buildIndex);
    scene.adopt(std::move(staged));
    lastError_.clear();
    return true;
}

const std::string& SceneManager::activeName() const { return engine_.scene().name(); }
int SceneManager::activeIndex() const { return engine_.scene().buildIndex(); }

void SceneManager::applyPendingLoad() {
    if (!pending_) return;
    int index = *pending_;
    pending_.reset();
    loadNow(index);
}

}  // namespace engine
