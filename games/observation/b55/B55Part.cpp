/*
 * Collects a figure's children and parent once as references, which later give the parts by name
 * and the way back to the controller; partNamed finds nothing until take has run.
 */
#include "games/observation/b55/B55Part.h"

namespace kibo {

void B55Part::take() {
    Parts.clear();
    for (int i = 0; i < gameObject()->childCount(); ++i)
        Parts.emplace_back(gameObject()->child(i));
    B55 = gameObject()->parent();
}

engine::GameObject* B55Part::partNamed(std::string_view name) const {
    for (const auto& part : Parts)
        if (part && part->name() == name) return part.get();
    return nullptr;
}

void B55Part::remapReferences(const engine::Remap& r) {
    r(Parts);
    r(B55);
}

} // namespace kibo
