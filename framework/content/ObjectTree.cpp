/*
 * Turns a JSON description into a tree of template objects, or refuses the whole description with
 * one reason. A read creates a Context that works in three passes: objects with their transforms
 * and children, then the components queued in pending_, then the steps queued in links_. Component
 * readers are looked up by type name and take their fields through the Context's typed getters. A
 * getter that meets a bad value records the reason and returns nothing, the callers pass the
 * failure up, and the half-built tree is freed with its owner.
 */
#include "framework/content/ObjectTree.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/path/PathComponent.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateParams.h"

namespace kibo {
namespace {

using engine::Json;

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A JSON number that fits a float, or nullopt.
std::optional<float> floatOf(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    const double v = j.get<double>();
    // The range is checked before the cast because converting a double beyond the float range is
    // undefined; 1e39, for example, is refused here.
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return std::nullopt;
    return static_cast<float>(v);
}

// [x, y] or [x, y, z] numbers.
std::optional<engine::Vec3> vecOf(const Json& j) {
    // The size limit also protects the three-element array below. A missing third number leaves z
    // at 0.
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return std::nullopt;
    float c[3] = {0, 0, 0};
    for (size_t i = 0; i < j.size(); ++i) {
        auto v = floatOf(j[i]);
        if (!v) return std::nullopt;
        c[i] = *v;
    }
    return engine::Vec3{c[0], c[1], c[2]};
}

// Shared by the box, circle and polygon readers, which add their collider first. A failure here
// leaves that collider on the object, which does no harm because the whole tree is then dropped.
bool colliderFields(const Json& d, engine::Collider& collider, ObjectTreeReader::Context& context) {
    auto offset = context.vec2(d, "offset", engine::Vec2{});
    auto trigger = context.flag(d, "trigger", false);
    if (!offset || !trigger) return false;
    collider.setOffset(*offset);
    collider.setTrigger(*trigger);
    return true;
}

bool readSprite(const Json& d, engine::GameObject& object, ObjectTreeReader::Context& context) {
    auto picture = context.text(d, "picture", std::string());
    auto order = context.integer(d, "order", 0);
    auto color = context.color(d, "color", engine::Color{});
    // The fields are read first and checked together; if several are wrong, the reason kept is
    // that of the first one read.
    if (!picture || !order || !color) return false;
    SpritePtr sprite = context.assets().sprite(*picture);
    engine::SpriteRenderer* renderer = nullptr;
    // Without "size" the sprite goes on a plain renderer. With it, addSizedSprite makes the
    // renderer, and a malformed size is refused rather than ignored.
    if (engine::findMember(d, "size")) {
        auto size = context.vec2(d, "size", std::nullopt);
        if (!size) return false;
        renderer = addSizedSprite(&object, sprite, *size, *order);
    } else {
        renderer = object.addComponent<engine::SpriteRenderer>();
        renderer->setSprite(sprite);
        renderer->setSortingOrder(*order);
    }
    renderer->setColor(*color);
    return true;
}

bool readBox(const Json& d, engine::GameObject& object, ObjectTreeReader::Context& context) {
    auto size = context.vec2(d, "size", engine::Vec2{1, 1});
    if (!size) return false;
    // Zero is accepted; only a negative side is refused.
    if (size->x < 0 || size->y < 0) return context.fail("negative size");
    return colliderFields(d, *object.addComponent<engine::BoxCollider>(*size), context);
}

bool readCircle(const Json& d, engine::GameObject& object, ObjectTreeReader::Context& context) {
    auto radius = context.number(d, "radius", 0.5f);
    if (!radius) return false;
    if (*radius < 0) return context.fail("negative radius");
    return colliderFields(d, *object.addComponent<engine::CircleCollider>(*radius), context);
}

bool readPolygon(const Json& d, engine::GameObject& object, ObjectTreeReader::Context& context) {
    auto points = context.points(d, "points", 3);
    if (!points) return false;
    return colliderFields(d, *object.addComponent<engine::PolygonCollider>(std::move(*points)), context);
}

bool readText(const Json& d, engine::GameObject& object, ObjectTreeReader::Context& context) {
    auto text = context.text(d, "text", std::string());
    auto font = context.text(d, "font", std::string());
    auto size = context.number(d, "fontSize", 10.0f);
    auto order = context.integer(d, "order", 0);
    auto color = context.color(d, "color", engine::Color{});
    auto box = context.vec2(d, "box", engine::Vec2{});
    if (!text || !font || !size || !order || !color || !box) return false;
    if (*size <= 0) return context.fail("font size not positive");
    auto* renderer = object.addComponent<engine::TextRenderer>();
    renderer->setText(*text);
    renderer->setFont(*font);
    renderer->setFontSize(*size);
    renderer->setSortingOrder(*order);
    renderer->setColor(*color);
    // The default box of 0 by 0 means no box is set, and so does a box with just one positive
    // side, such as [5, 0].
    if (box->x > 0 && box->y > 0) renderer->setBoxSize(*box);
    return true;
}

bool readLine(const Json& d, engine::GameObject& object, ObjectTreeReader::Context& context) {
    std::vector<engine::Vec3> points;
    // "points" may be left out, which gives a line with no positions; once present, it must be a
    // list of valid points.
    if (const Json* list = engine::findMember(d, "points")) {
        if (!list->is_array()) return context.fail("\"points\" is not a list");
        for (const Json& p : *list) {
            auto v = vecOf(p);
            if (!v) return context.fail("a point of \"points\" is not [x, y] or [x, y, z]");
            points.push_back(*v);
        }
    }
    auto width = context.number(d, "width", 0.1f);
    auto loop = context.flag(d, "loop", false);
    auto world = context.flag(d, "worldSpace", false);
    auto order = context.integer(d, "order", 0);
    auto color = context.color(d, "color", engine::Color{});
    if (!width || !loop || !world || !order || !color) return false;
    if (*width < 0) return context.fail("negative width");
    auto* line = object.addComponent<engine::LineRenderer>();
    line->setPositions(std::move(points));
    line->setWidth(*width);
    line->setLoop(*loop);
    line->setUseWorldSpace(*world);
    line->setSortingOrder(*order);
    line->setColor(*color);
    return true;
}

// An anchor is either a bare point, which becomes a corner, or an object with "at" and optional
// handles. In both forms a third coordinate is accepted and dropped.
bool readPath(const Json& d, engine::GameObject& object, ObjectTreeReader::Context& context) {
    const Json* list = engine::findMember(d, "anchors");
    if (!list || !list->is_array() || list->size() < 2)
        return context.fail("\"anchors\" is not a list of at least 2 anchors");
    std::vector<engine::BezierPoint> anchors;
    for (const Json& a : *list) {
        if (auto corner = vecOf(a)) {
            anchors.push_back(engine::BezierPoint::corner(corner->xy()));
            continue;
        }
        if (!a.is_object()) return context.fail("an anchor is neither [x, y] nor {\"at\": [x, y], ...}");
        auto at = context.vec2(a, "at", std::nullopt);
        if (!at) return false;
        // A missing handle falls on the anchor itself: {"at": [1, 2], "out": [2, 2]} gets its "in"
        // handle at (1, 2).
        auto in = context.vec2(a, "in", *at);
        auto out = context.vec2(a, "out", *at);
        if (!in || !out) return false;
        anchors.push_back({*at, *in, *out});
    }
    auto closed = context.flag(d, "closed", false);
    if (!closed) return false;
    object.addComponent<engine::PathComponent>()->setLocalPath(
        engine::BezierPath(std::move(anchors), *closed));
    return true;
}

} // namespace

ObjectTreeReader::ObjectTreeReader() {
    addComponent("sprite", readSprite);
    addComponent("box", readBox);
    addComponent("circle", readCircle);
    addComponent("polygon", readPolygon);
    addComponent("text", readText);
    addComponent("line", readLine);
    addComponent("path", readPath);
}

// Adding a type name again replaces its reader, so a game can also override one of the built-in
// kinds.
void ObjectTreeReader::addComponent(std::string type, ComponentReader reader) {
    readers_[std::move(type)] = std::move(reader);
}

std::shared_ptr<engine::GameObject>
ObjectTreeReader::read(const Json& description, const AssetResolver& assets, std::string* reason) const {
    // The Context holds all the state of one read, so this method can be const and reads do not
    // affect each other.
    Context context(*this, assets);
    std::shared_ptr<engine::GameObject> tree = context.readTree(description, 0);
    if (tree) return tree;
    engine::Log::error("object tree refused: " + context.reason_);
    if (reason) *reason = context.reason_;
    return nullptr;
}

// Only the first reason is kept, as it lies closest to the cause; callers further up may call fail
// again without hiding it. A full reason reads like "crate/lid: component 0 (box): negative size".
// It returns false so that bool readers can return the call directly.
bool ObjectTreeReader::Context::fail(std::string reason) {
    if (reason_.empty()) reason_ = where_.empty() ? std::move(reason) : where_ + ": " + reason;
    return false;
}

// Components wait until the whole object tree exists, so a component can refer to an object that
// comes later in the description. Links run last, when the components they connect have been read.
std::shared_ptr<engine::GameObject> ObjectTreeReader::Context::readTree(const Json& description, int depth) {
    std::unique_ptr<engine::GameObject> root = build(description, depth);
    if (!root) return nullptr;
    // Set before the components are read, because object() resolves its paths from this root.
    root_ = root.get();
    if (!readComponents()) return nullptr;
    // Cleared so that a failing link is not blamed on the component that was read last.
    where_.clear();
    for (auto& link : links_)
        if (!link(*this)) return nullptr;
    return std::shared_ptr<engine::GameObject>(std::move(root));
}

std::unique_ptr<engine::GameObject> ObjectTreeReader::Context::build(const Json& description, int depth) {
    if (!description.is_object()) {
        fail("an object is not a JSON object");
        return nullptr;
    }
    auto name = text(description, "name", std::string("object"));
    if (!name) return nullptr;
    auto root = engine::GameObject::makeTemplate(*name);
    if (!buildInto(*root, description, depth, *name)) return nullptr;
    return root;
}

// Fills in one object and then calls itself for the children. The parameter where is the path of
// names down to this object, such as "crate/lid", and serves only the failure reasons.
bool ObjectTreeReader::Context::buildInto(engine::GameObject& object, const Json& description, int depth,
                                          const std::string& where) {
    where_ = where;
    // Checked before the children are visited, so a deeply nested document cannot exhaust the
    // stack. The outermost root has depth 0.
    if (depth > kMaxDepth) return fail("nested deeper than " + std::to_string(kMaxDepth));
    // Counted before the comparison, so exactly kMaxObjects objects pass and the next one is
    // refused.
    if (++objects_ > kMaxObjects) return fail("more than " + std::to_string(kMaxObjects) + " objects");
    // Unknown members are refused, so a misspelt "postion" is reported instead of quietly leaving
    // the object at the origin.
    for (const auto& [member, value] : description.items()) {
        static const char* const kKnown[] = {"name",  "active",     "position", "rotation",
                                             "scale", "components", "children"};
        bool known = false;
        for (const char* k : kKnown)
            known = known || member == k;
        if (!known) return fail("unknown member " + inQuotes(member));
    }
    auto active = flag(description, "active", true);
    auto position = vec3(description, "position", engine::Vec3{});
    if (!active || !position) return false;
    engine::Transform& t = object.transform();
    t.setLocalPosition(*position);
    if (const Json* r = engine::findMember(description, "rotation")) {
        // A single number turns the object about z: 90 becomes (0, 0, 90). A list gives the three
        // angles, with z 0 when only two are given.
        if (auto z = floatOf(*r))
            t.setLocalEulerAngles({0, 0, *z});
        else if (auto e = vecOf(*r))
            t.setLocalEulerAngles(*e);
        else
            return fail("\"rotation\" is neither degrees nor [x, y, z] degrees");
    }
    if (const Json* s = engine::findMember(description, "scale")) {
        if (auto k = floatOf(*s))
            t.setLocalScale({*k, *k, *k});
        else if (auto v = vecOf(*s))
            t.setLocalScale({v->x, v->y, s->size() == 3 ? v->z : 1.0f});
        else
            return fail("\"scale\" is neither a number nor [x, y] or [x, y, z]");
    }
    if (const Json* components = engine::findMember(description, "components")) {
        if (!components->is_array()) return fail("\"components\" is not a list");
        // The entry points at the object and into the JSON description, so both have to stay alive
        // until readComponents has run. Parents are queued before their children.
        pending_.push_back({&object, components, where, depth});
    }
    if (const Json* children = engine::findMember(description, "children")) {
        if (!children->is_array()) return fail("\"children\" is not a list");
        for (const Json& c : *children) {
            if (!c.is_object()) return fail("a child is not a JSON object");
            auto name = text(c, "name", std::string("object"));
            if (!name) return false;
            if (!buildInto(*object.createChild(*name), c, depth + 1, where + "/" + *name)) return false;
        }
    }
    if (!*active) object.setActive(false);
    return true;
}

bool ObjectTreeReader::Context::readComponents() {
    for (const Pending& p : pending_) {
        int index = 0;
        // Kept for tree(), which continues the depth count from the object whose component asks
        // for a nested tree.
        depth_ = p.depth;
        for (const Json& d : *p.components) {
            where_ = p.where + ": component " + std::to_string(index++);
            if (!d.is_object()) return fail("not a JSON object");
            auto type = text(d, "type", std::nullopt);
            auto enabled = flag(d, "enabled", true);
            if (!type || !enabled) return false;
            auto it = reader_.readers_.find(*type);
            if (it == reader_.readers_.end()) return fail("unknown type " + inQuotes(*type));
            where_ += " (" + *type + ")";
            // A component reader may add several components, so "enabled": false applies to those
            // added to this object since the count was taken: with 2 before and 4 after, indexes 2
            // and 3 are disabled.
            const size_t before = p.object->components().size();
            // "refused" is only a stand-by for a reader that returned false without giving a
            // reason; otherwise the earlier reason stays.
            if (!it->second(d, *p.object, *this)) return fail("refused");
            if (!*enabled)
                for (size_t i = before; i < p.object->components().size(); ++i)
                    p.object->components()[i]->setEnabled(false);
        }
    }
    return true;
}

engine::GameObject* ObjectTreeReader::Context::object(const Json* reference, std::string_view what) {
    if (!reference || !reference->is_string()) {
        fail(inQuotes(what) + " is not a path of object names");
        return nullptr;
    }
    const std::string path = reference->get<std::string>();
    // The path starts at the root of the tree, not at the object whose component holds the
    // reference; an empty path means the root itself. It needs root_, so it works from component
    // readers and links, not while objects are being built.
    engine::GameObject* found = path.empty() ? root_ : root_->findChild(path);
    if (!found) fail(inQuotes(what) + " names no object of the tree: " + inQuotes(path));
    return found;
}

std::shared_ptr<engine::GameObject> ObjectTreeReader::Context::tree(const Json* description,
                                                                    std::string_view what) {
    if (!description) {
        fail(inQuotes(what) + " is missing");
        return nullptr;
    }
    // A nested tree gets its own Context, so its object paths resolve within itself and its links
    // run before it is returned.
    Context nested(reader_, assets_);
    // The object count goes in and comes back out, so the limit covers the outer and nested trees
    // together: 10 objects so far and a nested tree of 5 continue at 15. The depth limit carries
    // on in the same way through depth_ + 1.
    nested.objects_ = objects_;
    nested.where_ = where_ + ": " + std::string(what);
    auto tree = nested.readTree(*description, depth_ + 1);
    objects_ = nested.objects_;
    if (!tree) {
        if (reason_.empty()) reason_ = where_ + ": " + inQuotes(what) + ": " + nested.reason_;
        return nullptr;
    }
    return tree;
}

// Only a required member counts as a failure when absent. The getters pass !fallback, so leaving
// out the fallback is what makes a member required.
const Json* ObjectTreeReader::Context::present(const Json& d, std::string_view member, bool required) {
    const Json* j = engine::findMember(d, member);
    if (!j && required) fail(inQuotes(member) + " is missing");
    return j;
}

// The typed getters share one contract: an absent member gives the fallback, a wrong one gives
// nullopt with the reason recorded. A bad value never turns into the fallback, so callers need
// only test for nullopt.
std::optional<float> ObjectTreeReader::Context::number(const Json& d, std::string_view member,
                                                       std::optional<float> fallback) {
    const Json* j = present(d, member, !fallback);
    if (!j) return fallback;
    auto v = floatOf(*j);
    if (!v) fail(inQuotes(member) + " is not a number in range");
    return v;
}

std::optional<int> ObjectTreeReader::Context::integer(const Json& d, std::string_view member,
                                                      std::optional<int> fallback) {
    const Json* j = present(d, member, !fallback);
    if (!j) return fallback;
    // Unsigned values are compared as unsigned, since one above the int64 range could turn
    // negative if read as signed. The second branch takes values stored as signed. A number
    // written as 3.0 is stored as floating point and matches neither, so it is refused.
    if (j->is_number_unsigned() && j->get<uint64_t>() <= static_cast<uint64_t>(INT_MAX))
        return static_cast<int>(j->get<uint64_t>());
    if (j->is_number_integer() && !j->is_number_unsigned()) {
        const int64_t v = j->get<int64_t>();
        if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
    }
    fail(inQuotes(member) + " is not a whole number in range");
    return std::nullopt;
}

std::optional<bool> ObjectTreeReader::Context::flag(const Json& d, std::string_view member,
                                                    std::optional<bool> fallback) {
    const Json* j = present(d, member, !fallback);
    if (!j) return fallback;
    if (!j->is_boolean()) {
        fail(inQuotes(member) + " is not true or false");
        return std::nullopt;
    }
    return j->get<bool>();
}

std::optional<std::string> ObjectTreeReader::Context::text(const Json& d, std::string_view member,
                                                           std::optional<std::string> fallback) {
    const Json* j = present(d, member, !fallback);
    if (!j) return fallback;
    if (!j->is_string()) {
        fail(inQuotes(member) + " is not a text");
        return std::nullopt;
    }
    return j->get<std::string>();
}

std::optional<engine::Vec2> ObjectTreeReader::Context::vec2(const Json& d, std::string_view member,
                                                            std::optional<engine::Vec2> fallback) {
    // Goes through vec3, so three numbers are accepted as well and z is dropped: [1, 2, 3] gives
    // (1, 2). The fallback is widened with z 0 for the trip.
    auto v = vec3(d, member,
                  fallback ? std::optional<engine::Vec3>(engine::Vec3{fallback->x, fallback->y, 0})
                           : std::nullopt);
    if (!v) return std::nullopt;
    return v->xy();
}

std::optional<engine::Vec3> ObjectTreeReader::Context::vec3(const Json& d, std::string_view member,
                                                            std::optional<engine::Vec3> fallback) {
    const Json* j = present(d, member, !fallback);
    if (!j) return fallback;
    auto v = vecOf(*j);
    if (!v) fail(inQuotes(member) + " is not [x, y] or [x, y, z]");
    return v;
}

std::optional<engine::Color> ObjectTreeReader::Context::color(const Json& d, std::string_view member,
                                                              std::optional<engine::Color> fallback) {
    const Json* j = present(d, member, !fallback);
    if (!j) return fallback;
    if (j->is_array() && (j->size() == 3 || j->size() == 4)) {
        // Alpha starts at 1, so [1, 0.5, 0] is opaque. Channels run from 0 to 1, and a value such
        // as 255 is refused instead of being clamped.
        float c[4] = {1, 1, 1, 1};
        bool ok = true;
        for (size_t i = 0; i < j->size() && ok; ++i) {
            auto v = floatOf((*j)[i]);
            ok = v && *v >= 0 && *v <= 1;
            if (ok) c[i] = *v;
        }
        if (ok) return engine::Color{c[0], c[1], c[2], c[3]};
    }
    fail(inQuotes(member) + " is not [r, g, b] or [r, g, b, a] with channels 0 to 1");
    return std::nullopt;
}

// Has no fallback, so the list is always required. A missing member, a wrong type, too few points
// and a bad point all end in the same message.
std::optional<std::vector<engine::Vec2>>
ObjectTreeReader::Context::points(const Json& d, std::string_view member, size_t least) {
    const Json* j = engine::findMember(d, member);
    std::vector<engine::Vec2> out;
    if (j && j->is_array() && j->size() >= least) {
        for (const Json& p : *j) {
            auto v = vecOf(p);
            if (!v) break;
            out.push_back(v->xy());
        }
        // A bad point stops the loop early and leaves out shorter than the list: if the third of
        // four points is bad, 2 is compared with 4 and the list is refused.
        if (out.size() == j->size()) return out;
    }
    fail(inQuotes(member) + " is not a list of at least " + std::to_string(least) + " [x, y] points");
    return std::nullopt;
}

} // namespace kibo
