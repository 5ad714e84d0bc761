#pragma once
#include "engine/data/Loader.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;

// Builds a scene's objects off-scene; throws DataError on bad data.
using SceneBuilder = std::function<StagedObjects(Engine&)>;

// The game's scenes by name and build index. A load asked for during a frame
// happens at its end; a scene that fails to build is reported and the current
// scene stays.
class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Registers a scene; its build index is the order of registration.
    void add(const std::string& name, SceneBuilder builder);
    // Registers a scene built from a JSON scene file under the assets root.
    void addFile(const std::string& name, const std::string& assetPath);
    int count() const { return int(scenes_.size()); }
    // The index of a scene by name; falls back to a case-insensitive match.
    std::optional<int> indexOf(const std::string& name) const;
    const std::string& nameAt(int index) const { return scenes_.at(index).name; }

    // Loads at the end of the frame. An unknown name is logged and ignored.
    void load(const std::string& name);
    void load(int buildIndex);
    // Loads at once (start-up, tests); returns false with the reason logged.
    bool loadNow(const std::string& name);
    bool loadNow(int buildIndex);
    const std::string& lastError() const { return lastError_; }

    const std::string& activeName() const;
    int activeIndex() const;
    bool loadPending() const { return pending_.has_value(); }

    // Called by the main loop at the end of each frame.
    void applyPendingLoad();

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    Engine& engine_;
    std::vector<Entry> scenes_;
    std::optional<int> pending_;
    std::string lastError_;
};

}  // namespace engine
