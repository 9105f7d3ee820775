/*
 * Ties the scene to the sound manager and the lesson runner: music and debug objects are settled
 * at start, while SetupSound reapplies the video outputs' volume on request.
 */
#include "framework/lesson/GameSceneManager.h"

#include "framework/lesson/KiboGameManager.h"
#include "framework/lesson/SceneInstance.h"
#include "framework/sound/SoundManager.h"

namespace kibo {

void GameSceneManager::SetupSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->ChangeEffectVolume(audioList);
}

void GameSceneManager::start() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayInGameMusic();
    KiboGameManager* runner = sceneInstance<KiboGameManager>();
    // Without a runner this is false, so the debug objects are hidden.
    bool debug = runner && runner->isDebugModeEnable;
    for (auto* o : {obj1.get(), obj2.get()})
        if (o) o->setActive(debug);
}

void GameSceneManager::remapReferences(const engine::Remap& r) {
    r(audioList);
    r(obj1);
    r(obj2);
}

} // namespace kibo
