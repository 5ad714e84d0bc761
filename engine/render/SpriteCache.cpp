/*
 * Resolves sprite names to shared assets, reading just enough of each file to learn its size. get
 * answers from the map or calls load, which takes pivot and detail from sprites.json (read on
 * first use), then tries the candidate files in order. Failures become placeholders and are stored
 * under the name like real sprites, so a missing file is neither searched for nor logged again
 * while its entry stays.
 */
#include "engine/render/SpriteCache.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include <charconv>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The value of attribute `name` inside one tag's text, if present.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    // The search resumes after every rejected match. In <svg stroke-width="2" width="38"> the
    // first "width" follows a hyphen, so it is passed over and the second one gives 38.
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                                          tag[at - 1] == '\r');
        size_t p = at + name.size();
        at = p;
        if (!wordStart) continue;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        const char quote = tag[p];
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const size_t end = tag.find(quote, p + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(p + 1, end - p - 1);
    }
    return std::nullopt;
}

// A length in px ("38", "38.5px"); other units and percentages count as absent.
std::optional<float> pixels(std::string_view text) {
    float v = 0.0f;
    // from_chars ignores the locale and skips no leading space, so " 38" counts as absent. For
    // "38em" it stops after 38 and the unit check rejects the rest.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || v <= 0.0f) return std::nullopt;
    std::string_view unit(end, size_t(text.data() + text.size() - end));
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

}  // namespace

SpriteCache::SpriteCache(Engine& engine) : engine_(engine) {}

// Explicit width and height win only when both are usable. With width="100%" the code falls
// through to the viewBox, where "0 0 200 100" gives 200x100: the last two numbers are the size,
// the first two the origin.
std::optional<glm::vec2> SpriteCache::svgSize(std::string_view svgText) {
    size_t open = svgText.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    size_t close = svgText.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = svgText.substr(open, close - open);
    auto w = attribute(tag, "width");
    auto h = attribute(tag, "height");
    if (w && h) {
        auto pw = pixels(*w), ph = pixels(*h);
        if (pw && ph) return glm::vec2(*pw, *ph);
    }
    if (auto box = attribute(tag, "viewBox")) {
        float v[4];
        const char* p = box->data();
        const char* end = box->data() + box->size();
        for (float& x : v) {
            while (p < end && (*p == ' ' || *p == ',')) ++p;
            auto [next, ec] = std::from_chars(p, end, x);
            if (ec != std::errc()) return std::nullopt;
            p = next;
        }
        if (v[2] > 0.0f && v[3] > 0.0f) return glm::vec2(v[2], v[3]);
    }
    return std::nullopt;
}

std::optional<glm::vec2> SpriteCache::pngSize(std::string_view bytes) {
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height. The check must come before be32, which indexes without
    // testing bounds.
    if (bytes.size() < 24 || bytes.compare(0, 8, std::string_view(reinterpret_cast<const char*>(signature), 8)) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    auto be32 = [&](size_t at) {
        // PNG stores integers with the high byte first. Each byte goes through uint8_t so that one
        // of 0x80 or more is not sign-extended into the higher bits.
        return (std::uint32_t(std::uint8_t(bytes[at])) << 24) | (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint32_t(std::uint8_t(bytes[at + 3]));
    };
    const std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0) return std::nullopt;
    return glm::vec2(float(w), float(h));
}

// The key is the name as given, so "bow" and "bow.png" are separate entries with separate assets.
Sprite SpriteCache::get(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    Sprite sprite = load(name);
    sprites_.emplace(name, sprite);
    return sprite;
}

int SpriteCache::releaseUnused() {
    // A count of 1 is the map's own reference. Anyone still holding a Sprite raises it and keeps
    // the entry.
    return int(std::erase_if(sprites_, [](const auto& entry) { return entry.second.shared().use_count() == 1; }));
}

// The asset keeps the default size of 1x1 unit and the centre pivot, whatever sprites.json says
// for the name.
Sprite SpriteCache::placeholder(const std::string& name) {
    auto asset = std::make_shared<SpriteAsset>();
    asset->name = name;
    asset->missing = true;
    return Sprite(std::move(asset));
}

Sprite SpriteCache::load(const std::string& name) {
    loadPivots();
    std::string base = name;
    // sprites.json is looked up without the extension, so "bow.png" and "bow" share one pivot and
    // detail.
    if (endsWith(base, ".svg") || endsWith(base, ".png")) base.resize(base.size() - 4);

    auto asset = std::make_shared<SpriteAsset>();
    asset->name = name;
    if (auto it = pivots_.find(base); it != pivots_.end()) asset->pivot = it->second;
    if (auto it = details_.find(base); it != details_.end()) asset->detail = it->second;

    const bool wantsPng = endsWith(name, ".png");
    for (const char* ext : {".svg", ".png"}) {
        // An explicit .png skips the vector file, while a name ending in .svg still falls back to
        // the .png.
        if (wantsPng && std::string_view(ext) == ".svg") continue;
        const std::string relative = "sprites/" + base + ext;
        auto bytes = files::readAsset(relative);
        if (!bytes) continue;
        auto px = std::string_view(ext) == ".svg" ? svgSize(*bytes) : pngSize(*bytes);
        // A file that exists but has no readable size ends the search: a broken .svg does not fall
        // through to a .png beside it.
        if (!px) {
            log::error("sprite '{}': {} has no readable size; drawing a placeholder", name, relative);
            return placeholder(name);
        }
        asset->file = files::assetPath(relative);
        // A 250x100 px image becomes 2.5x1 units.
        asset->size = *px / kPixelsPerUnit;
        return Sprite(std::move(asset));
    }
    log::error("sprite '{}' not found under {}; drawing a placeholder", name, files::assetPath("sprites"));
    return placeholder(name);
}

void SpriteCache::loadPivots() {
    if (pivotsLoaded_) return;
    // Set before reading, so an absent or malformed file is not tried again for every sprite.
    pivotsLoaded_ = true;
    auto text = files::readAsset("sprites/sprites.json");
    if (!text) return;
    // The flags turn exceptions off and allow comments. A syntax error yields a discarded value,
    // which the object test below catches.
    auto doc = nlohmann::json::parse(*text, nullptr, false, true);
    if (!doc.is_object()) {
        log::error("sprites/sprites.json is not a JSON object; every pivot is the centre");
        return;
    }
    for (auto& [name, entry] : doc.items()) {
        if (!entry.is_object()) continue;
        if (entry.contains("detail")) {
            // Detail multiplies the pixel size a sprite is rasterised at, so zero or less is
            // refused. The entry's pivot is still read after a bad detail.
            if (entry["detail"].is_number() && entry["detail"].get<float>() > 0.0f)
                details_[name] = entry["detail"].get<float>();
            else
                log::error("sprites/sprites.json: '{}' has a detail that is not a positive number", name);
        }
        if (!entry.contains("pivot")) continue;
        const auto& p = entry["pivot"];
        if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
            pivots_[name] = {p[0].get<float>(), p[1].get<float>()};
        else
            log::error("sprites/sprites.json: '{}' has a pivot that is not [x, y]", name);
    }
}

}  // namespace engine
