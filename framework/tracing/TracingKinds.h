// The stroke-template scripts as object-tree component kinds, so that stroke templates can be written as
// data (level records, library items).
#pragma once

#include <string>

#include "framework/content/ObjectTree.h"

namespace kibo {

// Names of the three kinds a tracing game reads.
struct TracingKindNames {
    // {"words": ["Word 1", ...]}: references to the word objects, in order.
    std::string text;
    // {"paths": ["Word 1/Stroke 1", ...]}: references to the stroke objects, in order.
    std::string word;
    // {"dotTemplate": {tree}, "holder": "path" (default the object's first child), "spacing": 3,
    //  "size": 0.2, "isIgnoreScale": false}.
    std::string dots;
    // Whether the dots set the ink's width (the literacy rule).
    bool dotsSetLineWidth = false;
};

// Add the kinds to `reader` (again is harmless: a later add replaces the readers).
void addTracingKinds(ObjectTreeReader& reader, const TracingKindNames& names);

} // namespace kibo
