/*
 * Turns the level file into Level records and stops with a DataError at the first problem found.
 * game() reads the file and hands the document to parse(), which checks its structure and uses
 * find() to catch duplicates. Names of controller values are not checked there: a misspelt one
 * stays in the level's values until checkValues() compares them with the controller class.
 */
#include "game/level/LevelList.h"
#include "engine/core/Reflection.h"
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include <fmt/format.h>

namespace game {

using nlohmann::json;

namespace {
constexpr const char* kCurrentLevel = "currentLevel";
// What every level entry gives besides the controller's values.
constexpr const char* kName = "name";
constexpr const char* kWorld = "world";

// Joins the three parts with colons: a third play-order entry without a name gives
// "config/levels.json: levels 3: 'name' is missing".
[[noreturn]] void refuse(const std::string& file, const std::string& where, const std::string& problem) {
    throw engine::DataError(fmt::format("{}: {}: {}", file, where, problem));
}

std::string text(const json& entry, const char* key, const std::string& file, const std::string& where) {
    if (!entry.contains(key)) refuse(file, where, fmt::format("'{}' is missing", key));
    if (!entry[key].is_string() || entry[key].get<std::string>().empty())
        refuse(file, where, fmt::format("'{}' must be a name, found {}", key, entry[key].dump()));
    return entry[key].get<std::string>();
}
}  // namespace

const LevelList& LevelList::game() {
    // Initialised on the first call; if that throws, the list stays unset and the next call tries
    // again.
    static const LevelList list = [] {
        const auto content = engine::files::readAsset(kFile);
        if (!content) throw engine::DataError(std::string(kFile) + ": not found");
        // The last two arguments turn off exceptions, so bad syntax gives a discarded value tested
        // below, and allow comments in the file.
        const json doc = json::parse(*content, nullptr, false, true);
        if (doc.is_discarded()) throw engine::DataError(std::string(kFile) + ": not valid JSON");
        return parse(doc, kFile);
    }();
    return list;
}

LevelList LevelList::parse(const json& doc, const std::string& file) {
    LevelList list;
    list.file_ = file;
    if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array())
        refuse(file, "levels", "expected {\"standInMap\": ..., \"levels\": [{\"name\": ..., ...}], \"practice\": [...]}");
    // Keys starting with an underscore are skipped, here and in level entries, which leaves room
    // for notes; other unknown keys are refused so that a typo shows.
    for (auto& [key, value] : doc.items())
        if (!key.starts_with('_') && key != "standInMap" && key != "levels" && key != "practice")
            refuse(file, key, "unknown key");
    list.standInMap_ = text(doc, "standInMap", file, "standInMap");

    auto read = [&](const json& entries, bool inPlayOrder, const char* section) {
        if (!entries.is_array()) refuse(file, section, "must be a list of levels");
        for (size_t i = 0; i < entries.size(); ++i) {
            const json& e = entries[i];
            std::string where = fmt::format("{} {}", section, i + 1);
            if (!e.is_object()) refuse(file, where, "a level is an object");
            Level level;
            level.name = text(e, kName, file, where);
            where = fmt::format("level '{}'", level.name);
            // Searches the levels of both sections read so far, so a practice level cannot reuse a
            // play-order name.
            if (list.find(level.name)) refuse(file, where, "listed twice");
            level.world = text(e, kWorld, file, where);
            level.nextLevel = text(e, "nextLevel", file, where);
            level.inPlayOrder = inPlayOrder;
            level.values = json::object();
            for (auto& [key, value] : e.items()) {
                if (key == kName || key == kWorld || key.starts_with('_')) continue;
                if (key == kCurrentLevel) refuse(file, where, "'currentLevel' is the level's name; leave it out");
                // nextLevel is not skipped above, so it is stored both in its own member and among
                // the controller's values.
                level.values[key] = value;
            }
            level.values[kCurrentLevel] = level.name;
            list.levels_.push_back(std::move(level));
        }
    };
    read(doc["levels"], true, "levels");
    if (doc.contains("practice")) read(doc["practice"], false, "practice");
    return list;
}

// The pointer refers into levels_, so it holds only while that vector is unchanged.
const LevelList::Level* LevelList::find(const std::string& name) const {
    for (const Level& l : levels_)
        if (l.name == name) return &l;
    return nullptr;
}

void LevelList::checkValues(const engine::ClassInfo& controller) const {
    for (const Level& level : levels_) {
        const std::string where = fmt::format("level '{}'", level.name);
        for (auto& [key, value] : level.values.items())
            if (!controller.field(key)) refuse(file_, where, fmt::format("'{}' is no field of {}", key, controller.name));
        // The reverse check: a required field must have a value in every level, practice ones
        // included. currentLevel passes because parse() fills it in from the name.
        for (const engine::FieldInfo& f : controller.fields)
            if (f.required && !level.values.contains(f.name))
                refuse(file_, where, fmt::format("'{}' is missing ({} needs it for every level)", f.name, controller.name));
    }
}

}  // namespace game
