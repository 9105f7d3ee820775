/*
 * Takes one cake of a shape-sorting game from growing into view to its drop and its hop into the
 * tray or back. Once isSpawn is set, update enlarges the cake frame by frame and clears the flag
 * at full size. onDrop asks overTheTray; a right drop sets isCorrect and two times, which update
 * then compares with the clock to sink and remove the cake. The sounds of a right drop run beside
 * the hop in their own routine, SoundPlay.
 */
#include "games/observation/b37/B37Cake.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b37/B37GameController.h"

namespace kibo {
namespace {
// Depth of a cake while it follows the finger.
constexpr float kDragDepth = -2.0f;
// A drop counts nearer than this to the tray (x and y), within the tray's vertical window.
constexpr float kTrayReach = 2.0f;
// The window's lower edge lies this much above tray y - offsetRo.
constexpr float kLowerEdgeRaise = 0.3f;
// The shape's name follows the right-answer sound by this much.
constexpr double kNameAfterSeconds = 0.75;
// A cake in the tray sinks this much further from the camera every frame.
constexpr float kSinkPerFrame = 0.5f;
constexpr int kHops = 1;
} // namespace

B37Cake::B37Cake() {
    follow = Follow::Centred;
    dragZ = kDragDepth;
}

void B37Cake::remapReferences(const engine::Remap& r) {
    DragItem::remapReferences(r);
    r(controller);
    r(ro);
}

void B37Cake::setColliderEnabled(bool on) {
    if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(on);
}

void B37Cake::setDrawSize(float factor) {
    // Scales the authored size and not the current one, so repeated calls do not multiply up.
    if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>())
        sprite->setSize(defaultSlace * factor);
}

void B37Cake::update() {
    const double now = world() ? world()->time() : 0;
    if (isCorrect) {
        if (now > timeToDeActive) {
            // Only the collider and the picture go; the object itself stays in the tree.
            setColliderEnabled(false);
            if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>()) sprite->clearSprite();
        }
        if (now > timetrue) {
            const engine::Vec3 at = transform().position();
            transform().setPosition({at.x, at.y, at.z + kSinkPerFrame});
        }
    }
    if (isSpawn) {
        if (!isPlaySound) {
            isPlaySound = true;
            if (controller && !controller->audios.empty())
                SoundManager::Instance()->PlaySound(controller->audios[0]);
        }
        if (!poped) {
            currentScale += speedScale;
            setDrawSize(currentScale);
            // The step that passes maxScale is taken back, so the cake rests at the last size
            // within the limit. At 0.01 a frame up to 0.35 the growth takes about 35 frames.
            if (currentScale > maxScale) {
                poped = true;
                isSpawn = false;
                currentScale -= speedScale;
                setDrawSize(currentScale);
            }
        }
    }
}

bool B37Cake::overTheTray() const {
    // A cake of a shape that is not asked for counts as a miss even right above the tray. The null
    // checks here also cover onDrop, which uses ro and controller unchecked after a hit.
    if (!ro || !controller || !controller->isTarget(typeOfShape)) return false;
    const engine::Vec3 at = transform().position();
    const engine::Vec3 tray = ro->transform().position();
    // For a tray at y = 0 and the default offsetRo of 0.8, the cake's y must lie between -0.5 and
    // 0.8.
    return std::hypot(at.x - tray.x, at.y - tray.y) < kTrayReach && at.y <= tray.y + offsetRo &&
           at.y >= tray.y - offsetRo + kLowerEdgeRaise;
}

// The drop's data is not used: the cake is judged by where it stands, so a mere tap away from the
// tray also counts as wrong.
void B37Cake::onDrop(const DragDrop&) {
    if (!overTheTray()) {
        SoundManager::Instance()->PlayInCorrectSound();
        engine::tween::jump(gameObject(), defautPos, jumpPowwer, kHops, duration).ease(engine::Ease::Flash);
        return;
    }
    startRoutine(SoundPlay());
    const double now = world() ? world()->time() : 0;
    engine::tween::jump(gameObject(), ro->transform().position(), jumpPowwer, kHops, duration)
        .ease(engine::Ease::Flash);
    // From here on acceptsPress refuses the cake, so it cannot be dropped and counted again.
    isCorrect = true;
    // With the default duration of 0.3, a drop at 10 s starts to sink after 10.15 s, halfway
    // through the hop, and vanishes after 10.3 s.
    timetrue = now + duration / 2;
    timeToDeActive = now + duration;
    controller->countRightCake(now, duration);
}

engine::Routine B37Cake::SoundPlay() {
    SoundManager::Instance()->PlayCorrectSound();
    // Checked after the right-answer sound, so a cake without a name clip still gets that sound.
    if (indexSound == -1 || !controller) co_return;
    co_await engine::wait(kNameAfterSeconds);
    const auto& sounds = controller->Sounds;
    if (indexSound < static_cast<int>(sounds.size()))
        SoundManager::Instance()->PlaySound(sounds[static_cast<size_t>(indexSound)]);
}

} // namespace kibo
