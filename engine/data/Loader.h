#pragma once
#include "engine/data/DataError.h"
#include "engine/data/Template.h"
#include <glm/vec3.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;
class Object;
class Scene;
class Transform;

using StagedObjects = std::vector<std::unique_ptr<Object>>;

// Builds objects from data: scene files, templates and template instances with
// overridden fields. Refuses unknown classes and fields, wrong types and
// dangling references with one DataError naming the file, object and field;
// nothing enters the scene when anything is wrong.
//
// An object is {"name", "tag", "layer", "active", "position", "rotation",
// "scale", "components": [{"class": ..., "enabled": ..., <fields>}], "children"}
// or a template instance {"template": name, <the same keys>, "overrides":
// {"Class.field": v, "Child/Path:Class.field": v}}. A scene file is {"objects": [...]}.
// Keys starting with "_" (objects and components) are notes for the people
// editing the data and are skipped.
class Loader {
public:
    explicit Loader(Engine& engine);
    ~Loader();

    // The objects of a scene file under the assets root, off-scene.
    StagedObjects buildSceneFile(Scene& scene, const std::string& assetPath);
    StagedObjects buildScene(Scene& scene, const nlohmann::json& document, const std::string& fileName);
    // One object tree (a template instance or a plain object) off-scene, with
    // its references resolved among its own objects.
    StagedObjects buildObject(Scene& scene, const nlohmann::json& object, const std::string& fileName);
    // A template by name from assets/prefabs, parsed once.
    Template loadTemplate(const std::string& name);
    // Builds a template into the scene at a world position: its objects wake at once.
    Object* instantiate(Scene& scene, const Template& source, glm::vec3 position, float rotation, Transform* parent);

private:
    class Build;
    Engine& engine_;
    std::unordered_map<std::string, Template> templates_;
};

}  // namespace engine
