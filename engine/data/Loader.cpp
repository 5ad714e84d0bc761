/*
 * Turns scene and template JSON into staged objects. Each load runs one Build: buildRoot walks the
 * JSON depth first and makes objects, components and fields, while references to other objects are
 * queued. resolveReferences then binds them and checks the result, and takeStaged hands the
 * objects over. The members context_ and currentScope_ follow the walk; error messages and queued
 * references take their place from them, so they must match the value being read. Templates are
 * parsed once, test-built and kept in templates_. Bad data leaves as a DataError, except from
 * instantiate, which logs it and returns null.
 */
#include "engine/data/Loader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/TagList.h"
#include "engine/data/Codecs.h"
#include "engine/data/DataChecks.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Files.h"
#include "engine/physics/PhysicsConfig.h"
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

namespace engine {

using nlohmann::json;

namespace {
// The objects a file's reference paths can start from.
struct Scope {
    std::string file;
    // The name a path must start with, and its object. For a placed template this is the name
    // given by the placing file.
    std::vector<std::pair<std::string, Object*>> roots;
    // The file that placed this template: a path none of the template's own
    // objects answers is looked up there (a trigger naming a button of the HUD
    // it is placed beside).
    std::shared_ptr<const Scope> outer;

    Object* resolve(const std::string& path) const {
        // Own objects come first, so a name inside the template hides the same name in the file
        // around it. The search then goes outwards through each enclosing file.
        if (Object* own = resolveOwn(path)) return own;
        return outer ? outer->resolve(path) : nullptr;
    }

    Object* resolveOwn(const std::string& path) const {
        // With several roots "." would be ambiguous, so it works only for a single one.
        if (path == "." && roots.size() == 1) return roots[0].second;
        const size_t slash = path.find('/');
        const std::string first = path.substr(0, slash);
        // Roots may share a name: when the rest of the path is not found under one, the next is
        // tried.
        for (auto& [name, root] : roots) {
            if (name != first) continue;
            if (slash == std::string::npos) return root;
            if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->object();
        }
        // Inside a template, a path may leave out the root's own name.
        if (roots.size() == 1)
            if (Transform* t = roots[0].second->transform().find(path)) return &t->object();
        return nullptr;
    }
};

// Where the build is. Each queued reference keeps a copy, so a failure at binding time still names
// the field that asked.
struct Context {
    std::string file, object, className, field;
};
}  // namespace

// Serves one load. Reference callbacks point back to it and to the components it made, so
// resolveReferences must run while both exist.
class Loader::Build : public FieldReader {
public:
    // `whole`: the objects are built for use, so what their data must give is
    // checked; a template checked on its own leaves that to its instances.
    Build(Loader& loader, Scene& scene, bool whole = true) : loader_(loader), scene_(scene), whole_(whole) {}

    Engine& engine() override { return loader_.engine_; }

    [[noreturn]] void fail(const std::string& problem) override {
        // Class Door and field speed give "Door.speed"; for a key of the object itself, the field
        // stands alone.
        std::string where = context_.className.empty() ? "" : context_.className;
        if (!context_.field.empty()) where += (where.empty() ? "" : ".") + context_.field;
        // Names come from the data too: each is cut short like any quoted value.
        throw DataError(fmt::format("{}: object '{}'{}: {}", context_.file, data::cut(context_.object, 2 * data::kQuoteLength),
                                    where.empty() ? "" : ": " + data::cut(where), problem));
    }

    void deferReference(const std::string& path, std::function<void(Object&)> bind) override {
        // Holds the scope by shared pointer, because the walk may have left that template by the
        // time the path is resolved.
        deferred_.push_back({currentScope_, path, std::move(bind), context_, currentComponent_, currentField_});
    }

    Template loadTemplate(const std::string& name) override {
        Template t;
        try {
            t = loader_.loadTemplate(name);
        } catch (const DataError& e) {
            // Wraps the template's message in the place that named it, so nested templates give a
            // chain of places.
            fail(e.what());
        }
        return t;
    }

    // A file's top-level object (or one of a scene's); returns it.
    Object* buildRoot(const json& j, const std::string& file, std::shared_ptr<Scope> scope) {
        // A scene passes the same scope for each of its objects, which lets them refer to one
        // another in any order.
        currentScope_ = std::move(scope);
        rootFile_ = file;
        context_ = {file, "", "", ""};
        Object* root = nullptr;
        guarded([&] { root = buildTree(j, nullptr, file, true); });
        return root;
    }

    // Call once, after the last buildRoot: only then does every object a path may name exist.
    void resolveReferences() {
        guarded([&] {
            for (auto& d : deferred_) {
                // Puts back the place of the read, because both a missing target and a failing
                // bind report through fail.
                context_ = d.context;
                Object* target = d.scope->resolve(d.path);
                // A template checked on its own may name an object of the file that
                // places it; its instances resolve that.
                if (!target && !whole_) continue;
                if (!target) fail("no object at path '" + data::cut(d.path) + "' in " + d.scope->file);
                d.bind(*target);
            }
            deferred_.clear();
            // Comes after binding, so dataProblem sees components with their references set.
            if (whole_) checkBuilt();
        });
    }

    // Must come last, since checkBuilt goes through the list this empties.
    StagedObjects takeStaged() { return std::move(staged_); }
    std::shared_ptr<Scope> newScope(const std::string& file) {
        auto s = std::make_shared<Scope>();
        s->file = file;
        return s;
    }

private:
    // A reading the checks above missed still names the place it happened.
    template <class Fn>
    void guarded(Fn&& fn) {
        // Turns the JSON library's own exceptions into a DataError at the current place. A
        // DataError passes through unchanged.
        try {
            fn();
        } catch (const json::exception& e) {
            fail(std::string("unreadable value (") + e.what() + ")");
        }
    }

    // Every required field given and every component content with its object.
    void checkBuilt() {
        for (auto& o : staged_)
            for (auto& c : o->components()) {
                // Named in the file being built: where the missing value belongs.
                context_ = {rootFile_, o->path(), c->className(), ""};
                // A component whose data set no field gets an empty set here, so all its required
                // fields count as missing.
                const auto& given = given_[c.get()];
                for (const FieldInfo& f : c->classInfo()->fields)
                    if (f.required && !given.contains(f.name)) {
                        context_.field = f.name;
                        // Compared as strings, not as pointers, to choose the wording for
                        // references.
                        fail(f.typeName == std::string("object") || f.typeName == std::string("component") ||
                                     f.typeName == std::string("transform")
                                 ? "required: it must refer to an object, and nothing sets it"
                                 : "required: nothing sets it");
                    }
                // Asked only once the required fields are known to be given.
                if (std::string problem = c->dataProblem(); !problem.empty()) fail(problem);
            }
    }

    // A reference waiting for its target, with all it needs to be resolved or reported after the
    // walk has moved on.
    struct Deferred {
        std::shared_ptr<Scope> scope;
        std::string path;
        std::function<void(Object&)> bind;
        Context context;
        // The field the reference is for: a later read of the same field (an
        // instance's override) replaces its value, so its earlier references go.
        const Component* owner = nullptr;
        std::string field;
    };

    // `scopeRoot`: the object is a top-level object of its file, which reference paths start from.
    Object* buildTree(const json& j, Object* parent, const std::string& file, bool scopeRoot) {
        const std::string parentPath = parent ? parent->path() : "";
        // A name for messages, worked out before anything is checked: the name key, else the
        // quoted template, else "?".
        const std::string shownName = j.is_object() && j.contains("name") && j["name"].is_string()
                                          ? j["name"].get<std::string>()
                                          : (j.is_object() && j.contains("template") ? data::quote(j["template"]) : "?");
        context_ = {file, parentPath.empty() ? shownName : parentPath + "/" + shownName, "", ""};
        if (!j.is_object()) fail("an object must be a JSON object");
        // The template branch does its own staging and scope entry, so it leaves before an object
        // is made here.
        if (j.contains("template")) return buildInstance(j, parent, file, scopeRoot);

        // The object is staged before its children, so the root of a build is the first in
        // staged_. instantiate relies on this.
        Object* o = stage(nameOf(j, "Object"), parent);
        // Only top-level objects are entered; children are reached through their root's path.
        if (scopeRoot) currentScope_->roots.push_back({o->name(), o});
        applyObjectKeys(*o, j, /*instance=*/false);
        if (j.contains("components")) {
            if (!j["components"].is_array()) fail("'components' must be an array");
            for (auto& c : j["components"]) addComponent(*o, c);
        }
        buildChildren(*o, j, file);
        return o;
    }

    // Builds the template's tree in place, then lays the instance's own keys, components,
    // overrides and children over it. The template's root may itself be an instance, in which case
    // buildTree comes back here.
    Object* buildInstance(const json& j, Object* parent, const std::string& file, bool scopeRoot) {
        if (!j["template"].is_string()) fail("'template' must be a template name");
        Template t = loadTemplate(j["template"].get<std::string>());
        const Context outer = context_;
        auto outerScope = currentScope_;

        // The template's own references resolve among its own objects.
        currentScope_ = newScope(t.file);
        // Lets a path the template cannot answer be looked up in the placing file.
        currentScope_->outer = outerScope;
        context_ = {t.file, "", "", ""};
        Object* root = buildTree(*t.root, parent, t.file, true);
        // Put back before the overrides are read, so a path in an override starts from the placing
        // file's objects and not from the template's.
        currentScope_ = outerScope;
        context_ = outer;

        // A template root Door placed as Gate is Gate to this file, while the template's own paths
        // still say Door.
        if (scopeRoot) currentScope_->roots.push_back({nameOf(j, root->name()), root});
        // Only the keys present here replace the template's values.
        applyObjectKeys(*root, j, /*instance=*/true);
        // The instance may have renamed the root, so its path is taken again for the messages that
        // follow.
        context_.object = root->path();
        if (j.contains("components")) {
            if (!j["components"].is_array()) fail("'components' must be an array");
            // Added beside the template's own components, not in place of them.
            for (auto& c : j["components"]) addComponent(*root, c);
        }
        // Before the instance's children are built, so an override path finds only what the
        // template made, though it can reach the components just added.
        if (j.contains("overrides")) applyOverrides(*root, j["overrides"]);
        buildChildren(*root, j, file);
        return root;
    }

    void buildChildren(Object& o, const json& j, const std::string& file) {
        if (!j.contains("children")) return;
        if (!j["children"].is_array()) fail("'children' must be an array");
        for (auto& child : j["children"]) buildTree(child, &o, file, false);
    }

    std::string nameOf(const json& j, const std::string& fallback) {
        if (!j.contains("name")) return fallback;
        // Set only for the read, so a wrong type is reported against the name key.
        context_.field = "name";
        std::string name = readAs<std::string>(j["name"]);
        context_.field.clear();
        return name;
    }

    Object* stage(const std::string& name, Object* parent) {
        staged_.push_back(scene_.makeStagedObject(name));
        Object* o = staged_.back().get();
        // Local values are kept because positions in the data are relative to the parent.
        if (parent) o->transform().setParent(&parent->transform(), false);
        return o;
    }

    // Runs over the keys present, so absent ones keep the object's defaults, or the template's
    // values on an instance.
    void applyObjectKeys(Object& o, const json& j, bool instance) {
        static const char* known[] = {"name", "tag", "layer", "active", "persistent", "position", "rotation",
                                      "scale", "components", "children", "template", "overrides"};
        for (auto& [key, value] : j.items()) {
            if (key.starts_with('_')) continue;  // a note for the people editing the data
            if (std::find(std::begin(known), std::end(known), key) == std::end(known))
                fail("unknown object key '" + data::cut(key) + "'");
            if (!instance && (key == "template" || key == "overrides")) continue;
            context_.field = key;
            if (key == "name") o.setName(readAs<std::string>(value));
            else if (key == "tag") {
                o.setTag(readAs<std::string>(value));
                // Checked against the declared tags, so a misspelt one stops the load.
                if (!engine().service<TagList>().declared(o.tag())) fail("'" + data::cut(o.tag()) + "' is no tag of " + TagList::kFile);
            }
            else if (key == "layer") {
                // By number or by its name in the physics settings.
                int layer = -1;
                if (value.is_string()) {
                    layer = engine().service<PhysicsConfig>().settings().layerFromName(value.get<std::string>());
                    if (layer < 0) fail("no layer named '" + data::cut(value.get<std::string>()) + "' in " + PhysicsSettings::kFile);
                } else {
                    layer = readAs<int>(value);
                }
                // Covers layers given by number, which were not yet checked for range.
                if (layer < 0 || layer > 31) fail("layers are 0-31");
                o.setLayer(layer);
            } else if (key == "active") o.setActive(readAs<bool>(value));
            else if (key == "persistent") o.setPersistent(readAs<bool>(value));
            else if (key == "position") o.transform().setLocalPosition(bounded<glm::vec3>(value, data::kMaxCoordinate));
            else if (key == "rotation") o.transform().setLocalRotation(codec::number(value, *this, data::kMaxRotation));
            else if (key == "scale") {
                glm::vec3 s = bounded<glm::vec3>(value, data::kMaxScale);
                // The vector codec fills a missing z with 0, which would flatten the object: [2,
                // 2] becomes (2, 2, 1).
                if (value.size() == 2) s.z = 1.0f;
                o.transform().setLocalScale(s);
            }
        }
        context_.field.clear();
    }

    // A vector whose every number is within `bound`.
    template <class T>
    T bounded(const json& value, double bound) {
        // Reading first proves that the value is an array of numbers, which the loop below relies
        // on. The codec's own bound is wider than the ones passed here.
        T out = readAs<T>(value);
        for (const json& n : value)
            if (!data::within(n.get<double>(), bound)) fail(data::outOfRange(n, bound));
        return out;
    }

    template <class T>
    T readAs(const json& value) {
        // Not for reference types: their callback would keep the address of this local, which is
        // gone by the time it runs.
        T out{};
        FieldCodec<T>::read(out, value, *this);
        return out;
    }

    void addComponent(Object& o, const json& c) {
        context_.object = o.path();
        if (!c.is_object() || !c.contains("class") || !c["class"].is_string())
            fail("a component needs a \"class\" name");
        const std::string cls = c["class"].get<std::string>();
        const ClassInfo* info = classRegistry().find(cls);
        // Set before the check so that the message carries the class.
        context_.className = cls;
        if (!info) fail("unknown class '" + data::cut(cls) + "'");
        // Attached before its fields are read, so references are queued against the component that
        // stays on the object.
        Component& component = o.addComponent(info->create());
        for (auto& [key, value] : c.items()) {
            if (key == "class" || key.starts_with('_')) continue;
            readField(component, *info, key, value);
        }
        context_.className.clear();
    }

    // Shared by a component's own data and by overrides, so both get the same checks, and a later
    // read of a field replaces the earlier one.
    void readField(Component& component, const ClassInfo& info, const std::string& key, const json& value) {
        context_.className = info.name;
        context_.field = key;
        // The enabled flag is a property of Behaviour, set by its setter instead of through the
        // class's field list.
        if (key == "enabled" && component.isBehaviour()) {
            static_cast<Behaviour&>(component).setEnabled(readAs<bool>(value));
        } else {
            const FieldInfo* field = info.field(key);
            if (!field) fail("unknown field");
            // Earlier references of this field point into the value being replaced.
            std::erase_if(deferred_, [&](const Deferred& d) { return d.owner == &component && d.field == key; });
            // References queued during the read are marked with this component and field, which is
            // how a later override finds and drops them.
            currentComponent_ = &component;
            currentField_ = key;
            field->read(component, value, *this);
            // Null counts as not given, so an override can empty a required field and checkBuilt
            // will then refuse it.
            if (value.is_null()) given_[&component].erase(key);
            else given_[&component].insert(key);
            currentComponent_ = nullptr;
            currentField_.clear();
        }
        context_.field.clear();
    }

    // "Class.field" on the instance root, "Child/Path:Class.field" on a descendant.
    void applyOverrides(Object& root, const json& overrides) {
        if (!overrides.is_object()) fail("'overrides' must be an object");
        for (auto& [key, value] : overrides.items()) {
            // Keeps the placing file and names the whole key as the field until the component is
            // found.
            context_ = {context_.file, root.path(), "", key};
            const size_t colon = key.find(':');
            // For "Visual/Head:Sprite.color" the target becomes the child Visual/Head and rest
            // becomes Sprite.color; without a colon the root stays the target.
            Object* target = &root;
            std::string rest = key;
            if (colon != std::string::npos) {
                Transform* t = root.transform().find(key.substr(0, colon));
                if (!t) fail("override names no child '" + data::cut(key.substr(0, colon)) + "'");
                target = &t->object();
                rest = key.substr(colon + 1);
            }
            const size_t dot = rest.find('.');
            if (dot == std::string::npos) fail("an override is \"Class.field\" or \"Child/Path:Class.field\"");
            const std::string cls = rest.substr(0, dot);
            Component* component = nullptr;
            // Takes the first component with exactly this class name; a base class name does not
            // match.
            for (auto& c : target->components())
                if (c->className() == cls) { component = c.get(); break; }
            context_.object = target->path();
            if (!component) fail("no " + data::cut(cls) + " component to override");
            // Also marks the field as given, so an instance can supply a required field its
            // template leaves open.
            readField(*component, *component->classInfo(), rest.substr(dot + 1), value);
        }
    }

    Loader& loader_;
    Scene& scene_;
    StagedObjects staged_;
    // Changes on entering and leaving a template; paths queued in between resolve from there.
    std::shared_ptr<Scope> currentScope_;
    std::vector<Deferred> deferred_;
    Context context_;
    bool whole_ = true;
    // The outermost file, kept apart because context_.file changes while a template is being
    // built.
    std::string rootFile_;
    // The fields set by data for each component, filled by readField and read by checkBuilt.
    std::unordered_map<const Component*, std::set<std::string>> given_;
    const Component* currentComponent_ = nullptr;
    std::string currentField_;
};

Loader::Loader(Engine& engine) : engine_(engine) {}
Loader::~Loader() = default;

// Returns the kept template, or reads, lists and test-builds it. Copies share one parsed document,
// which is const because many instances are built from it.
Template Loader::loadTemplate(const std::string& name) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    const std::string file = "prefabs/" + name + ".json";
    auto text = files::readAsset(file);
    if (!text) throw DataError(file + ": template '" + name + "' not found");
    // Syntax errors come back as a discarded value instead of an exception, and comments in the
    // JSON are skipped.
    json parsed = json::parse(*text, nullptr, false, true);
    if (parsed.is_discarded()) throw DataError(file + ": not valid JSON");
    Template t{name, file, std::make_shared<const json>(std::move(parsed))};
    // Checked when first loaded, so a template only built later (a pool's, a
    // drop's) is refused with the scene that names it rather than failing then.
    // Listed first: a template may name itself.
    templates_[name] = t;
    try {
        // A trial build: its staged objects are never taken and go away with it. Unresolved paths
        // and missing required fields are let through, while other bad data throws.
        Build check(*this, engine_.scene(), /*whole=*/false);
        check.buildRoot(*t.root, file, check.newScope(file));
        check.resolveReferences();
    } catch (const DataError&) {
        // Taken off the list again, so a later request reads the file anew instead of getting the
        // refused template.
        templates_.erase(name);
        throw;
    }
    return t;
}

StagedObjects Loader::buildSceneFile(Scene& scene, const std::string& assetPath) {
    auto text = files::readAsset(assetPath);
    if (!text) throw DataError(assetPath + ": file not found");
    json parsed = json::parse(*text, nullptr, false, true);
    if (parsed.is_discarded()) throw DataError(assetPath + ": not valid JSON");
    return buildScene(scene, parsed, assetPath);
}

StagedObjects Loader::buildScene(Scene& scene, const json& document, const std::string& fileName) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        throw DataError(fileName + ": a scene is {\"objects\": [...]}");
    Build build(*this, scene);
    auto scope = build.newScope(fileName);
    for (auto& o : document["objects"]) build.buildRoot(o, fileName, scope);
    // After the loop, so an object may refer to one further down the file.
    build.resolveReferences();
    return build.takeStaged();
}

StagedObjects Loader::buildObject(Scene& scene, const json& object, const std::string& fileName) {
    Build build(*this, scene);
    // The scope has no outer one, so every path must resolve inside this object's own tree.
    build.buildRoot(object, fileName, build.newScope(fileName));
    build.resolveReferences();
    return build.takeStaged();
}

Object* Loader::instantiate(Scene& scene, const Template& source, glm::vec3 position, float rotation, Transform* parent) {
    if (!source) {
        log::error("instantiate: empty template");
        return nullptr;
    }
    StagedObjects staged;
    // Called while the game runs, so bad data costs this one object and does not stop the caller.
    // Callers must expect null.
    try {
        staged = buildObject(scene, *source.root, source.file);
    } catch (const DataError& e) {
        log::error("{}", e.what());
        return nullptr;
    }
    Object* root = staged.front().get();
    // Attached first, with local values kept, so that the world position and rotation set next are
    // converted for this parent. They replace the template's own, while its scale remains.
    if (parent) root->transform().setParent(parent, false);
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
    // The scene gets the objects once they are in place. It takes over the list, so the returned
    // pointer does not own the object.
    scene.adopt(std::move(staged));
    return root;
}

}  // namespace engine
