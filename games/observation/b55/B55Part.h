// The root of a body-parts figure.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kibo {

// On a figure's root: its parts and the controller's object, taken when the figure is created.
class B55Part : public engine::Cloneable<B55Part, engine::Component> {
public:
    // The figure's children, in child order: the tappable parts.
    std::vector<engine::Ref<engine::GameObject>> Parts;
    // The figure's parent: the controller's object.
    engine::Ref<engine::GameObject> B55;

    // Collect the parts and the parent (before any part asks for the controller).
    void take();
    // The first part named `name`, or null.
    engine::GameObject* partNamed(std::string_view name) const;

    void remapReferences(const engine::Remap& r) override;
};

} // namespace kibo
