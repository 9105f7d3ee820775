/*
 * Exercises the object tree reader from end to end with JSON written inline. One test reads a full
 * tree and checks each part through the engine's own getters, one runs a table of malformed trees
 * against the reasons they must give, and one probes the depth and object limits. The first two
 * share a reader extended with a "word" component, which uses the reader context's path lookup,
 * nested tree and deferred link. No state passes from one test to the next.
 */
#include "framework/content/ObjectTree.h"

#include <gtest/gtest.h>

#include "engine/path/PathComponent.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace kibo {
namespace {

using engine::Json;

// Knows the single name "spot" and gives null for others. The sprite is a member so that a test
// can compare the tree's sprite with this very pointer.
struct Pictures : AssetResolver {
    SpritePtr spot = engine::makeSprite("spot", 100, 50);
    SpritePtr sprite(std::string_view name) const override { return name == "spot" ? spot : nullptr; }
};

// A game's own component: its strokes, referred to by path, linked once the tree is made.
struct Word : engine::Cloneable<Word> {
    // Point into the tree that holds this component and own nothing. The list stays empty until
    // the deferred link has run.
    std::vector<engine::PathComponent*> strokes;
    // Root of a separate tree, not a child of the word's object; null when the description has no
    // "dot".
    std::shared_ptr<engine::GameObject> dot;
};

ObjectTreeReader wordReader() {
    ObjectTreeReader reader;
    reader.addComponent("word", [](const Json& d, engine::GameObject& object, ObjectTreeReader::Context& c) {
        auto* word = object.addComponent<Word>();
        // A missing member and one of the wrong type give the same reason. An empty list passes
        // and makes a word without strokes.
        const Json* paths = engine::findMember(d, "paths");
        if (!paths || !paths->is_array()) return c.fail("\"paths\" is not a list");
        std::vector<engine::GameObject*> objects;
        // Only the objects are looked up here, since their components may not be made yet. A
        // failed lookup has already recorded its reason in the context, so a plain false is
        // enough.
        for (const Json& p : *paths)
            if (auto* o = c.object(&p, "paths"))
                objects.push_back(o);
            else
                return false;
        // Absent is fine, but present and unreadable refuses the tree: the null from the nested
        // read turns the condition true, with the reason already recorded.
        if (engine::findMember(d, "dot") && !(word->dot = c.tree(engine::findMember(d, "dot"), "dot")))
            return false;
        // The word may be read before the component it refers to, so fetching paths waits until
        // every component exists. The list of objects is captured by value because this lambda
        // runs after the reader has returned and its locals are gone.
        c.afterAll([word, objects](ObjectTreeReader::Context& c) {
            for (auto* o : objects) {
                auto* path = o->getComponent<engine::PathComponent>();
                // Reached when a reference names a real object that carries no path, such as ""
                // for a root without one.
                if (!path) return c.fail(o->name() + " has no path");
                word->strokes.push_back(path);
            }
            return true;
        });
        return true;
    });
    return reader;
}

TEST(ObjectTree, ReadsATreeBack) {
    // Mixes the accepted forms on purpose: points of two and three numbers, anchors as a bare
    // point and as an object, an inactive object, a disabled component, and a sprite without a
    // picture.
    const Json d = Json::parse(R"({
      "name": "Picture", "position": [1, 2, 3], "rotation": 90, "scale": [2, 3],
      "components": [ { "type": "box", "size": [4, 5], "trigger": true } ],
      "children": [
        { "name": "Spots", "children": [
          { "name": "Spot", "active": false,
            "components": [ { "type": "polygon", "points": [[0, 0], [1, 0], [0, 1]] },
                            { "type": "sprite", "picture": "spot", "size": [2, 1], "order": 4,
                              "color": [1, 0, 0, 0.5], "enabled": false } ],
            "children": [ { "name": "Mark" } ] },
          { "name": "Dot", "components": [ { "type": "circle", "radius": 0.25, "offset": [1, 1] },
                                           { "type": "text", "text": "1", "fontSize": 3 } ] } ] },
        { "name": "Stroke", "components": [
          { "type": "path", "anchors": [[0, 0], {"at": [3, 0], "in": [2, 1]}], "closed": false },
          { "type": "line", "points": [[0, 0], [1, 1, 2]], "width": 0.3 } ] },
        { "name": "Word", "components": [ { "type": "word", "paths": ["Stroke"],
                                            "dot": { "name": "dot", "components": [ { "type": "sprite" } ] } } ] }
      ]
    })");
    Pictures pictures;
    auto tree = wordReader().read(d, pictures);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->name(), "Picture");
    EXPECT_EQ(tree->transform().localPosition(), (engine::Vec3{1, 2, 3}));
    // The single "rotation" number is degrees about z. It is compared with a tolerance because the
    // angle is read back as Euler angles, which need not return exactly 90.
    EXPECT_NEAR(tree->transform().localEulerAngles().z, 90, 1e-3);
    // A scale of two numbers leaves z at 1, not 0, which would flatten the object.
    EXPECT_EQ(tree->transform().localScale(), (engine::Vec3{2, 3, 1}));
    auto* box = tree->getComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger());

    // The path starts below the root, so "Picture" is not part of it. Being inactive does not hide
    // an object from the lookup.
    engine::GameObject* spot = tree->findChild("Spots/Spot");
    ASSERT_TRUE(spot);
    EXPECT_FALSE(spot->activeSelf());
    EXPECT_TRUE(spot->getComponent<engine::PolygonCollider>());
    auto* sprite = spot->getComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite);
    // Pointer equality: the renderer must hold the resolver's own sprite, not an equal copy.
    EXPECT_EQ(sprite->sprite(), pictures.spot);
    EXPECT_EQ(sprite->size(), (engine::Vec2{2, 1}));
    EXPECT_EQ(sprite->sortingOrder(), 4);
    EXPECT_EQ(sprite->color(), (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_FALSE(sprite->isEnabled());
    EXPECT_EQ(spot->child(0)->name(), "Mark");

    engine::GameObject* dot = tree->findChild("Spots/Dot");
    ASSERT_TRUE(dot && dot->getComponent<engine::CircleCollider>());
    EXPECT_FLOAT_EQ(dot->getComponent<engine::CircleCollider>()->radius(), 0.25f);
    EXPECT_EQ(dot->getComponent<engine::TextRenderer>()->text(), "1");

    auto* path = tree->findChild("Stroke")->getComponent<engine::PathComponent>();
    ASSERT_TRUE(path);
    EXPECT_EQ(path->localPath().points().size(), 2u);
    // The control point is kept as written. Were it taken as an offset from "at", [3, 0] and [2,
    // 1] would give (5, 1).
    EXPECT_EQ(path->localPath().points()[1].controlIn, (engine::Vec2{2, 1}));
    auto* line = tree->findChild("Stroke")->getComponent<engine::LineRenderer>();
    // Must stop the test on a mismatch, because position 1 is read next.
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->position(1), (engine::Vec3{1, 1, 2}));
    // The description says nothing about space, so this pins the default: points are local to the
    // object.
    EXPECT_FALSE(line->useWorldSpace());

    auto* word = tree->findChild("Word")->getComponent<Word>();
    ASSERT_TRUE(word);
    ASSERT_EQ(word->strokes.size(), 1u);
    // The link must lead to the component inside this tree, the same one found by name above.
    EXPECT_EQ(word->strokes[0], path);
    ASSERT_TRUE(word->dot);
    EXPECT_EQ(word->dot->name(), "dot");
}

TEST(ObjectTree, RefusesAMalformedTreeWithItsReason) {
    struct Case {
        const char* json;
        // Matched as a substring, so a case can pin the place alone ("a/b"), the message alone, or
        // both.
        const char* reason; // a part of the reason given
    };
    // A place is written as the object's path from its root, then the component's index from 0 and
    // its type. A nested tree starts a path of its own, hence "d" after "dot" in the last case.
    // The 1e300 case is a valid JSON number but far beyond the largest float, about 3.4e38. The
    // last case has empty "paths" so that only "dot" can refuse it.
    const Case cases[] = {
        {R"([1, 2])", "not a JSON object"},
        {R"({"name": 3})", "\"name\" is not a text"},
        {R"({"name": "a", "colour": 1})", "a: unknown member \"colour\""},
        {R"({"name": "a", "position": [1]})", "\"position\" is not [x, y] or [x, y, z]"},
        {R"({"name": "a", "position": [1, 1e300]})", "\"position\""},
        {R"({"name": "a", "children": {}})", "\"children\" is not a list"},
        {R"({"name": "a", "children": [{"name": "b", "scale": "big"}]})", "a/b: \"scale\""},
        {R"({"name": "a", "components": [{"type": "glow"}]})", "a: component 0: unknown type \"glow\""},
        {R"({"name": "a", "components": [{"size": [1, 1]}]})", "\"type\" is missing"},
        {R"({"name": "a", "components": [{"type": "circle", "radius": -1}]})", "(circle): negative radius"},
        {R"({"name": "a", "components": [{"type": "polygon", "points": [[0, 0], [1, 1]]}]})", "at least 3"},
        {R"({"name": "a", "components": [{"type": "sprite", "color": [2, 0, 0]}]})", "\"color\""},
        {R"({"name": "a", "components": [{"type": "path", "anchors": [[0, 0]]}]})", "at least 2 anchors"},
        {R"({"name": "a", "components": [{"type": "word", "paths": ["nowhere"]}]})",
         "names no object of the tree: \"nowhere\""},
        {R"({"name": "a", "components": [{"type": "word", "paths": [""]}]})", "a has no path"},
        {R"({"name": "a", "components": [{"type": "word", "paths": [], "dot": {"name": "d", "active": 1}}]})",
         "\"dot\": d: \"active\" is not true or false"},
    };
    const ObjectTreeReader reader = wordReader();
    for (const Case& c : cases) {
        // Fresh for each case, so text left by an earlier refusal cannot satisfy a later one.
        std::string reason;
        EXPECT_FALSE(reader.read(Json::parse(c.json), AssetResolver::none(), &reason)) << c.json;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.json << " gave: " << reason;
    }
}

TEST(ObjectTree, BoundsDepthAndSize) {
    Json deep = Json::object({{"name", "leaf"}});
    // With a limit of 32 this wraps the leaf 33 times, a chain of 34 objects. That is too deep
    // whether the root counts as level 0 or 1.
    for (int i = 0; i < ObjectTreeReader::kMaxDepth + 1; ++i)
        deep = Json::object({{"name", "n"}, {"children", Json::array({deep})}});
    std::string reason;
    EXPECT_FALSE(ObjectTreeReader().read(deep, AssetResolver::none(), &reason));
    EXPECT_NE(reason.find("nested deeper"), std::string::npos) << reason;

    Json wide = Json::object({{"name", "root"}, {"children", Json::array()}});
    // The root counts too: 4096 children make 4097 objects, one over the limit, while the nesting
    // stays shallow.
    for (int i = 0; i < ObjectTreeReader::kMaxObjects; ++i)
        wide["children"].push_back(Json::object({{"name", "c"}}));
    EXPECT_FALSE(ObjectTreeReader().read(wide, AssetResolver::none(), &reason));
    EXPECT_NE(reason.find("more than"), std::string::npos) << reason;
    // Dropping one child leaves exactly 4096 objects, which must be accepted: the limit is
    // inclusive.
    wide["children"].erase(wide["children"].size() - 1);
    EXPECT_TRUE(ObjectTreeReader().read(wide, AssetResolver::none()));
}

} // namespace
} // namespace kibo
