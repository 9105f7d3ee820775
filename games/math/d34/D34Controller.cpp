/*
 * Sets up and opens one level: three copies of a picture get three colours and the level's shape,
 * and their pieces and outlines are scattered over the boxes at scale zero. SetupGameData has to
 * come first, since the opening routine that SetupGame hands over uses the three pictures without
 * checking them. That routine shows the outlines, grows the pieces one after another, then gives
 * each a collider and has it store its target and home. From there the pieces judge their own
 * drops and count down Win here.
 */
#include "games/math/d34/D34Controller.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d34/D34Drag.h"

namespace kibo {
namespace {
constexpr size_t kPictures = 3;
constexpr size_t kCorners = 12;
constexpr float kSizeStep = 0.25f;
constexpr engine::Vec3 kOutlineScale{0.95f, 0.95f, 0};
constexpr float kGrowSeconds = 0.75f;
constexpr double kNextPieceSeconds = 0.75;

engine::SpriteRenderer* rendererOf(engine::GameObject* obj) {
    return obj ? obj->getComponent<engine::SpriteRenderer>() : nullptr;
}
} // namespace

void D34Controller::remapReferences(const engine::Remap& r) {
    r(Picture);
    r(Pos1);
}

// Null for an index past the end or an empty entry. Once the check in SetupGameData has passed,
// callers use the result without testing it.
engine::GameObject* D34Controller::piece(size_t i) const {
    return i < Picture.size() && Picture[i] ? Picture[i]->child(0) : nullptr;
}

engine::GameObject* D34Controller::outline(size_t i) const {
    return i < Picture.size() && Picture[i] ? Picture[i]->child(1) : nullptr;
}

void D34Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void D34Controller::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const D34CustomData* record = levelRecord<D34CustomData>(data.get(), level);
    // The level's colours join the pool before the size check, so one authored colour and two from
    // the level are enough.
    colors.insert(colors.end(), data->colors.begin(), data->colors.end());
    audioShapes = usesVietnameseContent(LanguageScript::current()) ? audioShapeVis : audioShapeEngs;
    // Stays null when no clip bears the shape's name: no word is spoken then, and the end waits
    // 2.5 s alone.
    audioShape = nullptr;
    for (const ClipPtr& clip : audioShapes)
        if (clip && clip->name == record->name) {
            audioShape = clip;
            break;
        }
    // The child count is tested before piece(0) is used, because the component lookup goes
    // straight through that child.
    const bool pictureFits = Picture.size() == 1 && Picture[0] && Picture[0]->childCount() >= 2 &&
                             piece(0)->getComponent<D34Drag>() && rendererOf(piece(0)) &&
                             rendererOf(outline(0));
    // The two picture lists must be equally long, as one index picks from both further down.
    if (!pictureFits || Pos1.size() != kCorners || colors.size() < kPictures ||
        sprites1.size() != sprites2.size()) {
        flow_.cannotPlay(
            "D34: the picture, twelve box corners, three colours and parallel pictures are needed");
        return;
    }
    engine::Rng& shared = engine::Random::shared();
    for (size_t i = 1; i < kPictures; ++i)
        Picture.emplace_back(engine::instantiate(*Picture[0], gameObject()));
    // Each piece its own colour: the pool gives each entry once.
    Bag<engine::Color> pool(colors);
    for (size_t i = 0; i < kPictures; ++i) {
        rendererOf(piece(i))->setColor(pool.draw(shared));
        // Gives 1, 0.75 and 0.5 for i = 0, 1, 2. The scale sits on the picture, so a piece and its
        // outline share it.
        const float s = 1 - kSizeStep * static_cast<float>(i);
        Picture[i]->transform().setLocalScale({s, s, 1});
    }
    // Without a match Sprite and SpriteBlack keep the pictures they already had.
    for (size_t j = 0; j < sprites1.size(); ++j)
        if (sprites1[j] && sprites1[j]->name == record->name) {
            Sprite = sprites1[j];
            SpriteBlack = sprites2[j];
            break;
        }
    std::vector<engine::GameObject*> scatter;
    for (size_t i = 0; i < kPictures; ++i) {
        if (Sprite) rendererOf(piece(i))->setSprite(Sprite);
        if (SpriteBlack) rendererOf(outline(i))->setSprite(SpriteBlack);
        scatter.push_back(piece(i));
        scatter.push_back(outline(i));
    }
    // Six draws, each of an object not yet placed, into the next box.
    Bag<engine::GameObject*> unplaced(scatter);
    for (size_t box = 0; box < scatter.size(); ++box) {
        engine::GameObject* obj = unplaced.draw(shared);
        // The last box, 5, reads entries 10 and 11. The minimum and maximum below let the two
        // corners come in either order.
        const engine::Vec3 a = Pos1[2 * box]->transform().position();
        const engine::Vec3 b = Pos1[2 * box + 1]->transform().position();
        const float x = shared.rangeFloat(std::min(a.x, b.x), std::max(a.x, b.x));
        const float y = shared.rangeFloat(std::min(a.y, b.y), std::max(a.y, b.y));
        obj->transform().setPosition({x, y, 0});
        // Scale zero keeps the object out of sight until the opening sets or grows it.
        obj->transform().setLocalScale({0, 0, 1});
    }
    flow_.ready();
}

void D34Controller::SetupGame(int) {
    flow_.playOrEnd(*this, EffectGame());
}

engine::Routine D34Controller::EffectGame() {
    co_await engine::endOfFrame();
    for (size_t i = 0; i < kPictures; ++i)
        outline(i)->transform().setLocalScale(kOutlineScale);
    engine::Rng& shared = engine::Random::shared();
    for (size_t i = 0; i < kPictures; ++i) {
        SoundManager::Instance()->PlaySound(pickOne(audioRandom, shared));
        engine::tween::scale(piece(i), 1.0f, kGrowSeconds);
        co_await engine::wait(kNextPieceSeconds);
    }
    // Colliders come after the last piece has grown, so none can be grabbed during the opening.
    // SetPos reads where the scatter left the objects, so it must follow SetupGameData.
    for (size_t i = 0; i < kPictures; ++i) {
        engine::GameObject* p = piece(i);
        const engine::SpriteRenderer* r = rendererOf(p);
        auto* collider = p->addComponent<engine::PolygonCollider>();
        collider->fitToOutline(r->hasSprite() ? r->sprite()->outline : std::vector<engine::Vec2>{},
                               r->localRect());
        p->getComponent<D34Drag>()->SetPos();
    }
}

} // namespace kibo
