// The content of a stroke template: its words, each word's strokes, and each stroke's guide dots.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
class PathComponent;
} // namespace engine

namespace kibo {

// A word: its strokes in order, each an object with a path, an ink line, guide dots and, as its first
// child, the holder of those dots.
class TracingWord : public engine::Cloneable<TracingWord> {
public:
    std::vector<engine::Ref<engine::GameObject>> paths;
    void remapReferences(const engine::Remap& r) override { r(paths); }
};

// A stroke template: its words in order (each object carries a TracingWord).
class TracingText : public engine::Cloneable<TracingText> {
public:
    std::vector<engine::Ref<engine::GameObject>> words;
    void remapReferences(const engine::Remap& r) override { r(words); }
    // The word components in order (objects without one are left out).
    std::vector<TracingWord*> wordScripts() const;
};

// The guide dots of one stroke: when the stroke is made, a hidden copy of `dotTemplate` every `spacing`
// along its path, under `holder`.
class GuideDots : public engine::Cloneable<GuideDots> {
public:
    std::shared_ptr<engine::GameObject> dotTemplate;
    engine::Ref<engine::GameObject> holder;
    // Distance between dots along the path; raised to kLeastSpacing when smaller.
    float spacing = 3;
    static constexpr float kLeastSpacing = 0.1f;
    // Whether the dots also set the stroke's ink width: `size` with isIgnoreScale, else 0.2 times the
    // object's local x scale (the literacy rule; numeral tracing keeps the authored width).
    bool setsLineWidth = false;
    bool isIgnoreScale = false;
    float size = 0.2f;

    void awake() override;
    void remapReferences(const engine::Remap& r) override { r(holder); }
};

// The pieces of a stroke object.
engine::PathComponent* strokePath(const engine::GameObject* stroke);
engine::LineRenderer* strokeInk(const engine::GameObject* stroke);
// Whether a template object holds a TracingText of at least one word, each of at least one stroke with a
// path (what the tracing needs to start and to go from word to word).
bool hasStrokes(const engine::GameObject& templateObject);

} // namespace kibo
