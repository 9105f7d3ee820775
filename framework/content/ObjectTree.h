// Object trees described as data (framework/content/README.md, "Object trees"): read into template trees.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// Reads object trees into templates (GameObject::makeTemplate). The engine's common components are known
// from the start; a game adds its own kinds with addComponent. A malformed tree is refused as a whole.
class ObjectTreeReader {
public:
    // Deepest nesting and most objects a tree (with the trees nested in its components) may have.
    static constexpr int kMaxDepth = 32;
    static constexpr int kMaxObjects = 4096;

    class Context;
    // Puts a component described by `description` on `object`; false refuses the tree (through
    // Context::fail, which gives the reason).
    using ComponentReader =
        std::function<bool(const engine::Json& description, engine::GameObject& object, Context& context)>;

    ObjectTreeReader();

    // Read components whose "type" is `type` with `reader` (a later add of a type replaces it).
    void addComponent(std::string type, ComponentReader reader);
    // Whether components of `type` can be read.
    bool knows(const std::string& type) const { return readers_.count(type) != 0; }

    // The template tree `description` describes, or null for a malformed one: the reason is logged and,
    // when asked, given in `reason`.
    std::shared_ptr<engine::GameObject> read(const engine::Json& description, const AssetResolver& assets,
                                             std::string* reason = nullptr) const;

private:
    std::map<std::string, ComponentReader> readers_;
};

// What a component reader may use while a tree is read.
class ObjectTreeReader::Context {
public:
    const AssetResolver& assets() const { return assets_; }
    // The root of the tree being read.
    engine::GameObject& root() const { return *root_; }

    // Refuse the tree for `reason`; always false, for `return context.fail(...)`.
    bool fail(std::string reason);

    // The object a reference names: a text path of child names from the root ("" is the root itself).
    // Refuses the tree (null) when the reference is no text or names no object.
    engine::GameObject* object(const engine::Json* reference, std::string_view what);
    // A separate template tree described inline (a "dotTemplate", say), read by the same reader and
    // counting towards the same limits; null refuses the tree.
    std::shared_ptr<engine::GameObject> tree(const engine::Json* description, std::string_view what);
    // Run `link` once every component of the tree is made, in the order given (for references to
    // components of other objects); false refuses the tree.
    void afterAll(std::function<bool(Context&)> link) { links_.push_back(std::move(link)); }

    // Members of a component description, each refusing the tree when present with a wrong type.
    // `fallback` is the value when absent; a required member passes std::nullopt.
    std::optional<float> number(const engine::Json& d, std::string_view member,
                                std::optional<float> fallback);
    std::optional<int> integer(const engine::Json& d, std::string_view member, std::optional<int> fallback);
    std::optional<bool> flag(const engine::Json& d, std::string_view member, std::optional<bool> fallback);
    std::optional<std::string> text(const engine::Json& d, std::string_view member,
                                    std::optional<std::string> fallback);
    // [x, y] (or [x, y, z] where z is dropped).
    std::optional<engine::Vec2> vec2(const engine::Json& d, std::string_view member,
                                     std::optional<engine::Vec2> fallback);
    // [x, y] or [x, y, z] (z 0 when left out).
    std::optional<engine::Vec3> vec3(const engine::Json& d, std::string_view member,
                                     std::optional<engine::Vec3> fallback);
    // [r, g, b] or [r, g, b, a], channels 0 to 1.
    std::optional<engine::Color> color(const engine::Json& d, std::string_view member,
                                       std::optional<engine::Color> fallback);
    // A list of [x, y] points, at least `least` of them.
    std::optional<std::vector<engine::Vec2>> points(const engine::Json& d, std::string_view member,
                                                    size_t least);

private:
    friend class ObjectTreeReader;
    struct Pending {
        engine::GameObject* object;
        const engine::Json* components;
        std::string where;
        int depth;
    };
    Context(const ObjectTreeReader& reader, const AssetResolver& assets) : reader_(reader), assets_(assets) {}
    // Build the objects of one tree (components left pending); null on a refusal.
    std::unique_ptr<engine::GameObject> build(const engine::Json& description, int depth);
    bool buildInto(engine::GameObject& object, const engine::Json& description, int depth,
                   const std::string& where);
    bool readComponents();
    std::shared_ptr<engine::GameObject> readTree(const engine::Json& description, int depth);
    // The member of `d`, or null when absent (refusing the tree when it is required).
    const engine::Json* present(const engine::Json& d, std::string_view member, bool required);

    const ObjectTreeReader& reader_;
    const AssetResolver& assets_;
    engine::GameObject* root_ = nullptr;
    std::vector<Pending> pending_;
    std::vector<std::function<bool(Context&)>> links_;
    std::string where_; // the object and component being read, for the reason
    std::string reason_;
    int objects_ = 0;
    int depth_ = 0;
};

} // namespace kibo
