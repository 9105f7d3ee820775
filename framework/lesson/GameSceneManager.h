// The game scene's music, the volume of its video sound outputs, and its debug objects.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

namespace kibo {

// Starts the in-game music when the scene starts and shows the debug objects when the debug switch is on.
class GameSceneManager : public engine::Cloneable<GameSceneManager, Singleton<GameSceneManager>> {
public:
    // The sound outputs of the scene's video players.
    std::vector<engine::Ref<engine::AudioSource>> audioList;
    // The two debug objects (hidden unless the debug switch is on).
    engine::Ref<engine::GameObject> obj1, obj2;

    // Set every output of audioList to the effect volume (each time a video starts).
    void SetupSound();

    void start() override;
    void remapReferences(const engine::Remap& r) override;
};

} // namespace kibo
