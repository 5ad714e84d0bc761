#pragma once
#include "engine/core/LayerMask.h"
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// The project's physics settings: gravity, solver passes, what queries see, the
// physics layers' names and which layers collide. Read from
// assets/config/physics.json, the one place they are set.
struct PhysicsSettings {
    glm::vec2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    // Ray casts, line casts and overlaps see trigger colliders.
    bool queriesHitTriggers = true;
    // A ray or line that starts inside a collider hits it at distance 0.
    bool queriesStartInColliders = true;
    std::array<std::string, 32> layerNames{};
    // Bit b of row a: layers a and b collide. Always symmetric.
    std::array<std::uint32_t, 32> collisionRows = allRows();

    bool collides(int a, int b) const { return (collisionRows[a & 31] >> (b & 31)) & 1u; }
    void setCollision(int a, int b, bool collide);
    // The layer of a name, or of a number written as text; -1 when unknown.
    int layerFromName(std::string_view name) const;
    // The layer of a name; throws DataError naming the settings file when there is none.
    int layer(std::string_view name) const;
    // The layers of the given names (unknown names are logged and left out).
    LayerMask mask(std::initializer_list<std::string_view> names) const;

    // Throws std::runtime_error naming the problem.
    static PhysicsSettings fromJson(const nlohmann::json& document);
    static constexpr const char* kFile = "config/physics.json";
    // The project's file; throws DataError naming the file and the problem
    // when it is missing or bad (a renamed setting is refused, not defaulted).
    static PhysicsSettings load(const std::string& assetPath = kFile);

private:
    static std::array<std::uint32_t, 32> allRows() {
        std::array<std::uint32_t, 32> rows{};
        rows.fill(0xffffffffu);
        return rows;
    }
};

}  // namespace engine
