/*
 * Swaps the sprite of one part of a figure, once, when the object starts. The rig file is read as
 * text, findAttachment turns the attachment path into a sprite name, findSlot finds the part, and
 * the sprite cache supplies the picture. Each step needs the one before it, so the first failure
 * logs a warning naming the field concerned and leaves the figure as it was.
 */
#include "game/bosses/Chimera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/data/Files.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include <deque>
#include <nlohmann/json.hpp>

namespace game {

void Chimera::describe(engine::ClassBuilder<Chimera>& b) {
    b.field("skeletonDataSource", &Chimera::skeletonDataSource)
        .field("attachmentPath", &Chimera::attachmentPath)
        .field("targetSlot", &Chimera::targetSlot);
}

void Chimera::start() {
    const std::string file = "sprites/rigs/" + skeletonDataSource + ".json";
    const auto rig = engine::files::readAsset(file);
    if (!rig) {
        engine::log::warn("{}: Chimera.skeletonDataSource: no rig {}", object().name(), file);
        return;
    }
    const std::string sprite = findAttachment(*rig, attachmentPath);
    if (sprite.empty()) {
        engine::log::warn("{}: Chimera.attachmentPath: {} has no attachment '{}'", object().name(), file, attachmentPath);
        return;
    }
    engine::Transform* slot = findSlot(transform(), targetSlot);
    auto* renderer = slot ? slot->object().getComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) {
        engine::log::warn("{}: Chimera.targetSlot: no part '{}' with a sprite", object().name(), targetSlot);
        return;
    }
    renderer->setSprite(engine().service<engine::SpriteCache>().get(sprite));
}

// Named attachments are searched first, so they win over a kind's swap with the same path.
std::string Chimera::findAttachment(const std::string& rigText, const std::string& attachmentPath) {
    // With exceptions turned off, broken JSON yields a discarded value, which fails the object
    // test and ends as an empty name.
    const nlohmann::json rig = nlohmann::json::parse(rigText, nullptr, false);
    if (!rig.is_object()) return {};
    if (const auto it = rig.find("attachments"); it != rig.end() && it->is_array())
        for (const auto& a : *it)
            if (a.is_object() && a.value("name", "") == attachmentPath && a.contains("sprite") && a["sprite"].is_string())
                return a["sprite"].get<std::string>();
    // The path splits at its first slash: "fire/head" looks up "head" under kind "fire", and
    // "fire/head/left" looks up "head/left". Without a slash there is no kind to look in.
    const auto cut = attachmentPath.find('/');
    const auto kinds = rig.find("kinds");
    if (cut == std::string::npos || kinds == rig.end() || !kinds->is_object()) return {};
    const auto kind = kinds->find(attachmentPath.substr(0, cut));
    if (kind == kinds->end() || !kind->is_object()) return {};
    const auto part = kind->find(attachmentPath.substr(cut + 1));
    return part != kind->end() && part->is_string() ? part->get<std::string>() : std::string{};
}

engine::Transform* Chimera::findSlot(engine::Transform& root, const std::string& name) {
    // The queue starts with the children, so the root itself is never matched.
    std::deque<engine::Transform*> open(root.children().begin(), root.children().end());
    while (!open.empty()) {
        engine::Transform* t = open.front();
        open.pop_front();
        if (t->object().name() == name) return t;
        // Children join at the back, so nearer levels are searched first.
        open.insert(open.end(), t->children().begin(), t->children().end());
    }
    return nullptr;
}

}  // namespace game
