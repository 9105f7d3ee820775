/*
 * Sets up a level with the same number of big and small balloons, answers their drops with the
 * animals' sounds and animations, and ends the level when none is left. SetupGameData checks the
 * level, shows random hands and makes the balloons. These call Right or Wrong when let go, and
 * Right counts down corectLeft. A check run from update watches for zero and starts the delayed
 * end. A level that fails the check gets no balloons and is ended in SetupGame.
 */
#include "games/observation/b46/B46GameController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/ResourcePictures.h"
#include "framework/games/Sprites.h"
#include "games/observation/b46/B46Balloon.h"

namespace kibo {
namespace {
// The deer's and the mouse's animations by index.
constexpr int kDeerIdle = 0, kDeerWrong = 1, kDeerRight = 2;
// The two animals order their animations differently: index 0 is idle for the deer but the right
// answer for the mouse, so one animal's constants must not be used for the other.
constexpr int kMouseRight = 0, kMouseIdle = 1, kMouseWrong = 2;
// Balloons given the pictures of their list in order; later ones take a random picture.
constexpr int kPicturesInOrder = 3;
// A new balloon's depth, the small balloon's held scale and its knot's lift.
constexpr float kBalloonZ = -0.1f;
constexpr engine::Vec3 kSmallHeldScale{0.7f, 0.7f, 1};
constexpr float kSmallKnotLift = 0.25f;
// The end report follows the last right animation by this much.
constexpr double kEndAfterAnimationSeconds = 2.0;

std::string nameOf(const SpritePtr& sprite) {
    return sprite ? sprite->name : std::string();
}

void play(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->play();
}
} // namespace

void B46GameController::remapReferences(const engine::Remap& r) {
    r(bongTo);
    r(bongNho);
    r(balloon);
    r(huou);
    r(chuot);
    r(huoudung);
    r(huousai);
    r(chuotdung);
    r(chuotsai);
}

void B46GameController::SetupVid(int level) {
    flow_.setupVideosFor(B46data.get(), level);
}

// Gives the reason as text, or an empty string when the level can be played. SetupGameData and
// makeBalloon index the lists without further checks, so the sizes they rely on are settled here.
std::string B46GameController::unplayableBecause(int n) const {
    if (n < 1) return "numberofBalloon " + std::to_string(n) + " is below 1";
    if (!balloon || !huou || !chuot) return "the template lacks the balloon or an animal";
    if (n > static_cast<int>(bongTo.size()) || n > static_cast<int>(bongNho.size()))
        return std::to_string(n) + " balloons of a kind but fewer hand places";
    // With n = 2 the first two pictures are needed. With n = 5 the first three are, and balloons
    // four and five draw from the whole list, so every entry then has to be usable.
    const size_t inOrder = static_cast<size_t>(std::min(n, kPicturesInOrder));
    if (SpriteBongTo.size() < inOrder || SpriteBongNho.size() < inOrder)
        return "fewer balloon pictures than the first balloons need";
    // Every small picture a balloon may show needs its held picture.
    const size_t used = n > kPicturesInOrder ? SpriteBongNho.size() : inOrder;
    for (size_t i = 0; i < used; ++i) {
        const std::string name = nameOf(SpriteBongNho[i]);
        // The null test comes first because a missing picture has an empty name, which would match
        // a missing entry in SpriteBong.
        if (!SpriteBongNho[i] || std::none_of(SpriteBong.begin(), SpriteBong.end(),
                                              [&](const SpritePtr& s) { return nameOf(s) == name; }))
            return "the small balloon picture \"" + name + "\" has no held picture";
    }
    if (n > kPicturesInOrder &&
        std::find(SpriteBongTo.begin(), SpriteBongTo.end(), nullptr) != SpriteBongTo.end())
        return "a big balloon picture is missing";
    return {};
}

void B46GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const B46CustomData* record = levelRecord<B46CustomData>(B46data.get(), level);
    const int n = record ? record->numberofBalloon : 0;
    if (std::string why = unplayableBecause(n); !why.empty()) {
        flow_.cannotPlay("B46: the level cannot be played: " + why);
        return;
    }
    // NameBong runs parallel to SpriteBong, so an index found by name in one picks the held
    // picture in the other.
    for (const SpritePtr& s : SpriteBong)
        NameBong.push_back(nameOf(s));
    huou->setAnimation(kDeerIdle, true);
    chuot->setAnimation(kMouseIdle, true);
    // Has to be set before the check is added below, which takes 0 as the end of the level. Three
    // of a kind make 6 balloons to place.
    corectLeft = 2 * n;
    // Shuffling before the first n hands are shown makes the choice of hands random. The balloons
    // must be made afterwards, as they take over these lists.
    randomKeyOrder(bongTo, flow_.ran);
    randomKeyOrder(bongNho, flow_.ran);
    for (int i = 0; i < n; ++i) {
        bongTo[static_cast<size_t>(i)]->setActive(true);
        bongNho[static_cast<size_t>(i)]->setActive(true);
    }
    for (int i = 0; i < n; ++i)
        makeBalloon(i, true);
    for (int i = 0; i < n; ++i)
        makeBalloon(i, false);
    checkId_ = frameEvent.add([this] { Checking(); });
    flow_.ready();
}

void B46GameController::makeBalloon(int i, bool big) {
    engine::World* w = world();
    if (!w) return;
    engine::GameObject* copy = w->instantiate(*balloon, gameObject(), gameObject()->transform().position(),
                                              gameObject()->transform().rotation());
    const float x = static_cast<float>(flow_.ran.rangeExcl(am, duong) / 10);
    const float y = static_cast<float>(flow_.ran.rangeExcl(duoi, tren) / 10);
    copy->transform().setLocalPosition({x, y, kBalloonZ});
    copy->setActive(true);
    auto* b = copy->getComponent<B46Balloon>();
    b->controller = this;
    // The balloon gets the whole list, hidden hands included, and skips the inactive ones itself
    // when it is let go.
    b->correctPos = big ? bongTo : bongNho;
    b->type = big ? "to" : "nho";
    // Clearing first leaves exactly one handler on the copy, whatever it brought along from its
    // template. The handler may keep the plain pointer because the event belongs to the balloon it
    // points to.
    b->frameEvent.clear();
    b->frameEvent.add([b] { b->updateOffset(); });
    const std::vector<SpritePtr>& pictures = big ? SpriteBongTo : SpriteBongNho;
    const SpritePtr picture =
        i < kPicturesInOrder
            ? pictures[static_cast<size_t>(i)]
            : pictures[static_cast<size_t>(flow_.ran.index(static_cast<int>(pictures.size())))];
    engine::GameObject* img = copy->findChild("img");
    engine::GameObject* held = copy->findChild("imgCorrect");
    setSpriteOf(img, picture);
    // The held picture of a big balloon is loaded by the floating picture's name, while a small
    // one's comes from SpriteBong by the same name. That is why the level check compares names for
    // the small pictures.
    if (big) {
        setSpriteOf(held, resourcePicture(w, kHeldPicturePath + nameOf(picture)));
        return;
    }
    if (img) img->transform().setLocalScale({1, 1, 1});
    const auto at = std::find(NameBong.begin(), NameBong.end(), nameOf(picture));
    if (at != NameBong.end()) setSpriteOf(held, SpriteBong[static_cast<size_t>(at - NameBong.begin())]);
    if (held) held->transform().setLocalScale(kSmallHeldScale);
    if (engine::GameObject* nut = copy->findChild("nut")) {
        engine::Vec3 p = nut->transform().localPosition();
        nut->transform().setLocalPosition({p.x, p.y + kSmallKnotLift, p.z});
    }
}

void B46GameController::SetupGame(int) {
    flow_.endIfCannotPlay();
}

void B46GameController::update() {
    frameEvent.invoke();
}

void B46GameController::Checking() {
    if (corectLeft != 0) return;
    // Without the removal corectLeft would still be 0 on the next frame, and another end routine
    // would start each time.
    frameEvent.remove(checkId_);
    startRoutine(DoneGame());
}

engine::Routine B46GameController::DoneGame() {
    // Counted from the last balloon placed: a right animation of 1.5 s ends the level after 3.5 s,
    // so the animation is seen to its end.
    return flow_.endAfter(lastAni + kEndAfterAnimationSeconds);
}

// A balloon calls this once, since a held one takes no more presses; that keeps the countdown
// exact. Any type other than "to" goes to the mouse. The idle animation is queued behind the right
// one, and lastAni is overwritten each time, so at the end it belongs to the last balloon placed.
void B46GameController::Right(const std::string& type) {
    --corectLeft;
    if (type == "to") {
        play(huoudung);
        huou->setAnimation(kDeerRight, false);
        huou->addAnimation(kDeerIdle, true);
        lastAni = huou->duration(kDeerRight);
    } else {
        play(chuotdung);
        chuot->setAnimation(kMouseRight, false);
        chuot->addAnimation(kMouseIdle, true);
        lastAni = chuot->duration(kMouseRight);
    }
}

// Leaves corectLeft and lastAni alone, so a wrong drop neither brings the end nearer nor changes
// its delay.
void B46GameController::Wrong(const std::string& type) {
    if (type == "to") {
        play(huousai);
        huou->setAnimation(kDeerWrong, false);
        huou->addAnimation(kDeerIdle, true);
    } else {
        play(chuotsai);
        chuot->setAnimation(kMouseWrong, false);
        chuot->addAnimation(kMouseIdle, true);
    }
}

} // namespace kibo
