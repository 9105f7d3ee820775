/*
 * Registers three readers that turn JSON component descriptions into TracingText, TracingWord and
 * GuideDots components. Each reader checks its members first and adds the component only when all
 * of them are good, so a refused description leaves no half-filled component behind. Returning
 * false, directly or through context.fail, refuses the tree.
 */
#include "framework/tracing/TracingKinds.h"

#include <vector>

#include "framework/tracing/StrokeScripts.h"

namespace kibo {
namespace {
// The objects a list member names (each a reference from the root); false refuses the tree.
bool objectList(const engine::Json& d, const char* member, ObjectTreeReader::Context& context,
                std::vector<engine::Ref<engine::GameObject>>& out) {
    // A missing member is refused, but an empty array is accepted and gives an empty list.
    const engine::Json* list = engine::findMember(d, member);
    if (!list || !list->is_array()) return context.fail(std::string("\"") + member + "\" is not a list");
    for (const engine::Json& ref : *list) {
        // One bad reference refuses the whole list; entries already put in out are dropped by the
        // callers.
        engine::GameObject* obj = context.object(&ref, member);
        if (!obj) return false;
        out.emplace_back(obj);
    }
    return true;
}
} // namespace

void addTracingKinds(ObjectTreeReader& reader, const TracingKindNames& names) {
    reader.addComponent(names.text, [](const engine::Json& d, engine::GameObject& object, auto& context) {
        std::vector<engine::Ref<engine::GameObject>> words;
        if (!objectList(d, "words", context, words)) return false;
        object.addComponent<TracingText>()->words = std::move(words);
        return true;
    });
    reader.addComponent(names.word, [](const engine::Json& d, engine::GameObject& object, auto& context) {
        std::vector<engine::Ref<engine::GameObject>> paths;
        if (!objectList(d, "paths", context, paths)) return false;
        object.addComponent<TracingWord>()->paths = std::move(paths);
        return true;
    });
    // Copied out because the reader runs later, when names may no longer exist.
    const bool setsWidth = names.dotsSetLineWidth;
    reader.addComponent(names.dots, [setsWidth](const engine::Json& d, engine::GameObject& object,
                                                ObjectTreeReader::Context& context) {
        auto spacing = context.number(d, "spacing", 3.0f);
        auto size = context.number(d, "size", 0.2f);
        auto ignoreScale = context.flag(d, "isIgnoreScale", false);
        if (!spacing || !size || !ignoreScale) return false;
        // The default needs the object's children to exist before its components are read. A given
        // "holder" replaces it even when the reference fails, so a bad path is refused and does
        // not fall back to the first child.
        engine::GameObject* holder = object.child(0);
        if (const engine::Json* ref = engine::findMember(d, "holder")) holder = context.object(ref, "holder");
        if (!holder) return context.fail("no dot holder (the stroke's first child)");
        std::shared_ptr<engine::GameObject> dot;
        if (const engine::Json* tree = engine::findMember(d, "dotTemplate")) {
            // The dot template is optional: absent leaves dot null, while one that is present but
            // unreadable refuses the tree.
            dot = context.tree(tree, "dotTemplate");
            if (!dot) return false;
        }
        auto* dots = object.addComponent<GuideDots>();
        dots->dotTemplate = std::move(dot);
        dots->holder = holder;
        dots->spacing = *spacing;
        dots->size = *size;
        dots->isIgnoreScale = *ignoreScale;
        dots->setsLineWidth = setsWidth;
        return true;
    });
}

} // namespace kibo
