// Components with a tintable colour (sprites, UI images, texts, skeletons) expose it through this interface.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// Something whose colour a fade tween can read and write.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    // The current colour.
    virtual Color color() const = 0;
    // Replace the colour.
    virtual void setColor(Color c) = 0;
};

} // namespace engine
