/*
 * Builds PhysicsSettings from a JSON document, starting from the struct's defaults and replacing
 * just the values the document gives. load reads the asset, parses it and passes it to fromJson;
 * errors from either step leave as DataError with the asset path in front. Layer rules end up in
 * collisionRows, where bit b of row a says whether layers a and b collide. The lookups by name
 * differ in strictness: layer throws, layerFromName returns -1, and mask logs the name and goes
 * on.
 */
#include "engine/physics/PhysicsSettings.h"
#include "engine/core/Log.h"
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

namespace {
using nlohmann::json;

int requireLayer(const PhysicsSettings& s, const json& j) {
    // Stays -1 for any other JSON type, so a value such as 3.5 or true fails the range check
    // below.
    int layer = -1;
    if (j.is_number_integer()) layer = j.get<int>();
    else if (j.is_string()) layer = s.layerFromName(j.get<std::string>());
    if (layer < 0 || layer > 31) throw std::runtime_error("unknown layer " + j.dump());
    return layer;
}

void readLayers(PhysicsSettings& s, const json& layers) {
    if (!layers.is_object()) throw std::runtime_error("\"layers\" must map layer numbers to names");
    for (auto& [key, name] : layers.items()) {
        int layer = -1;
        auto [end, err] = std::from_chars(key.data(), key.data() + key.size(), layer);
        // The whole key must be digits of a number in range: "3x", an empty key and "32" are all
        // refused.
        if (err != std::errc{} || end != key.data() + key.size() || layer < 0 || layer > 31)
            throw std::runtime_error("layer number '" + key + "' is not 0-31");
        if (!name.is_string()) throw std::runtime_error("layer " + key + " needs a name");
        s.layerNames[layer] = name.get<std::string>();
    }
}

void readIgnore(PhysicsSettings& s, const json& pairs) {
    if (!pairs.is_array()) throw std::runtime_error("\"ignore\" must be a list of layer pairs");
    for (const json& pair : pairs) {
        if (!pair.is_array() || pair.size() != 2) throw std::runtime_error("an \"ignore\" entry is [layer, layer]");
        s.setCollision(requireLayer(s, pair[0]), requireLayer(s, pair[1]), false);
    }
}

void readOnlyWith(PhysicsSettings& s, const json& rules) {
    if (!rules.is_object()) throw std::runtime_error("\"onlyWith\" must map layers to lists of layers");
    for (auto& [key, list] : rules.items()) {
        // JSON object keys are strings, so a numeric key such as "8" is resolved by
        // layerFromName's digit fallback.
        const int layer = requireLayer(s, json(key));
        if (!list.is_array()) throw std::runtime_error("\"onlyWith\"." + key + " must be a list");
        std::uint32_t allowed = 0;
        for (const json& other : list) allowed |= 1u << requireLayer(s, other);
        // Clears each layer that is not listed, the layer itself included: 3 with [0] no longer
        // meets 1 to 31, not even another 3. Rules only take collisions away, so if 3 lists 4 but
        // 4 does not list 3, the two do not collide.
        for (int b = 0; b < 32; ++b)
            if (!((allowed >> b) & 1u)) s.setCollision(layer, b, false);
    }
}
}  // namespace

void PhysicsSettings::setCollision(int a, int b, bool collide) {
    // Shifting a 32-bit value by 32 or more is undefined, so layers out of range are ignored.
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
        // Both rows are written, which keeps the table symmetric and the answer independent of
        // argument order.
        collisionRows[a] |= 1u << b;
        collisionRows[b] |= 1u << a;
    } else {
        collisionRows[a] &= ~(1u << b);
        collisionRows[b] &= ~(1u << a);
    }
}

int PhysicsSettings::layerFromName(std::string_view name) const {
    for (int i = 0; i < 32; ++i)
        if (!layerNames[i].empty() && layerNames[i] == name) return i;
    int layer = -1;
    auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), layer);
    if (err == std::errc{} && end == name.data() + name.size() && layer >= 0 && layer < 32) return layer;
    return -1;
}

LayerMask PhysicsSettings::mask(std::initializer_list<std::string_view> names) const {
    LayerMask m;
    for (std::string_view n : names) {
        const int layer = layerFromName(n);
        // An unknown name adds no bit, and the remaining names still count.
        if (layer < 0) log::error("physics: no layer named '{}'", n);
        else m.bits |= 1u << layer;
    }
    return m;
}

PhysicsSettings PhysicsSettings::fromJson(const json& doc) {
    PhysicsSettings s;
    if (!doc.is_object()) throw std::runtime_error("the settings must be a JSON object");
    if (doc.contains("gravity")) {
        const json& g = doc["gravity"];
        if (!g.is_array() || g.size() != 2 || !g[0].is_number() || !g[1].is_number())
            throw std::runtime_error("\"gravity\" must be [x, y]");
        s.gravity = {g[0].get<float>(), g[1].get<float>()};
    }
    // An absent key leaves the default in place; both limits are inclusive.
    auto readInt = [&](const char* key, int& out, int lo, int hi) {
        if (!doc.contains(key)) return;
        if (!doc[key].is_number_integer() || doc[key].get<int>() < lo || doc[key].get<int>() > hi)
            throw std::runtime_error(std::string("\"") + key + "\" must be an integer " + std::to_string(lo) + "-" +
                                     std::to_string(hi));
        out = doc[key].get<int>();
    };
    auto readBool = [&](const char* key, bool& out) {
        if (!doc.contains(key)) return;
        if (!doc[key].is_boolean()) throw std::runtime_error(std::string("\"") + key + "\" must be true or false");
        out = doc[key].get<bool>();
    };
    readInt("velocityIterations", s.velocityIterations, 1, 100);
    readInt("positionIterations", s.positionIterations, 1, 100);
    readBool("queriesHitTriggers", s.queriesHitTriggers);
    readBool("queriesStartInColliders", s.queriesStartInColliders);
    // Layer names must be read before the two rule lists, which may refer to them.
    if (doc.contains("layers")) readLayers(s, doc["layers"]);
    if (doc.contains("ignore")) readIgnore(s, doc["ignore"]);
    if (doc.contains("onlyWith")) readOnlyWith(s, doc["onlyWith"]);
    // Rejecting unknown keys makes a misspelt setting fail loudly instead of leaving its default
    // in force. "_about" is accepted but not read.
    for (auto& [key, value] : doc.items()) {
        static const char* known[] = {"_about", "gravity", "velocityIterations", "positionIterations",
                                      "queriesHitTriggers", "queriesStartInColliders", "layers", "ignore", "onlyWith"};
        if (std::find(std::begin(known), std::end(known), key) == std::end(known))
            throw std::runtime_error("unknown setting \"" + key + "\"");
    }
    return s;
}

PhysicsSettings PhysicsSettings::load(const std::string& assetPath) {
    auto text = files::readAsset(assetPath);
    if (!text) throw DataError(assetPath + ": not found");
    try {
        return fromJson(json::parse(*text));
    } catch (const std::exception& e) {
        throw DataError(assetPath + ": " + e.what());
    }
}

// Matches names only, without the digit fallback of layerFromName, so "3" throws unless a layer
// has that name.
int PhysicsSettings::layer(std::string_view name) const {
    for (int i = 0; i < 32; ++i)
        if (layerNames[i] == name) return i;
    throw DataError(std::string(kFile) + ": layers: no layer named '" + std::string(name) + "'");
}

}  // namespace engine
