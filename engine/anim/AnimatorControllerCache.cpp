/*
 * Loads animator controllers from JSON on first request and hands out shared pointers to the
 * parsed result. A lookup that misses reads the text, and parse turns it into JSON and gives
 * AnimatorController::parse two callbacks, one for clips kept in their own files and one for
 * sprites. Bad data travels as DataError: get catches and logs it, while define lets it reach the
 * caller.
 */
#include "engine/anim/AnimatorControllerCache.h"
#include "engine/anim/AnimDataReader.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/render/SpriteCache.h"
#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<const AnimatorController> AnimatorControllerCache::get(const std::string& name) {
    // A stored null counts as a hit, so a name that failed before returns null here without
    // another read or log line.
    if (auto it = controllers_.find(name); it != controllers_.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    const std::string file = "anim/" + name + ".json";
    if (auto text = files::readAsset(file)) {
        try {
            controller = parse(name, file, *text);
        } catch (const DataError& e) {
            log::error("animator controller: {}", e.what());
        }
    } else {
        log::error("animator controller '{}': no file {}", name, files::assetPath(file));
    }
    controllers_[name] = controller;
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorControllerCache::define(const std::string& name,
                                                                          const std::string& jsonText) {
    // Parsing comes before the store, so bad text throws with any earlier controller of this name
    // still in place.
    auto controller = parse(name, "anim/" + name + ".json", jsonText);
    controllers_[name] = controller;
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorControllerCache::parse(const std::string& name, const std::string& file,
                                                                         const std::string& text) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Rethrown as DataError because that is the type get catches; a raw JSON exception would
        // pass straight through it.
        throw DataError(file + ": not valid JSON: " + e.what());
    }
    auto sprites = [this](const std::string& sprite) { return engine_.service<SpriteCache>().get(sprite); };
    return AnimatorController::parse(j, name, file, [this](const std::string& clip) { return clipFile(clip); }, sprites);
}

std::shared_ptr<const AnimationClip> AnimatorControllerCache::clipFile(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const std::string file = "anim/clips/" + name + ".json";
    auto text = files::readAsset(file);
    if (!text) throw DataError("no clip named '" + name + "' in the controller and no file " + file);
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        throw DataError(file + ": not valid JSON: " + e.what());
    }
    AnimDataReader reader(file);
    auto sprites = [this](const std::string& sprite) { return engine_.service<SpriteCache>().get(sprite); };
    auto clip = std::make_shared<const AnimationClip>(AnimationClip::parse(j, name, reader, sprites));
    // Reached only after a full parse: a clip that throws leaves no entry, and the next request
    // reads its file again.
    clips_.emplace(name, clip);
    return clip;
}

}  // namespace engine
