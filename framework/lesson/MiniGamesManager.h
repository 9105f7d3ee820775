// An authored component of the game scene with no behaviour.
#pragma once

#include "engine/core/Component.h"

namespace kibo {

// Carries nothing; kept so the scene's objects match their authored set.
class MiniGamesManager : public engine::Cloneable<MiniGamesManager> {};

} // namespace kibo
