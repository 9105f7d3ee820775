#include "games/observation/b57/B63Controller.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b57/B63OnClick.h"
#include "games/observation/b57/PictureChoice.h"

namespace kibo {
namespace {
// The twin picture fills this many places.
constexpr size_t kTwins = 2;
// Pop-in: each place grows to full size over this long, one place per step.
constexpr float kPopSeconds = 0.5f;
constexpr double kPopStepSeconds = 0.55;
// Taps open this long after the last step.
constexpr double kOpenAfterSeconds = 1.0;
// A pick grows the answer to this scale; a reset shrinks it back.
constexpr float kPickedScale = 1.2f;
constexpr float kPickSeconds = 0.5f;
// A failed try resets this long after its second pick; the win ends the level this long after.
constexpr double kResetAfterSeconds = 0.5;
constexpr double kEndAfterWinSeconds = 2.0;

// The collider of a shown answer, fitted to its picture: the sprite's outline at the drawn size, or the
// drawn rectangle when the sprite ships none.
void fitCollider(engine::GameObject* answer) {
    auto* renderer = answer->getComponent<engine::SpriteRenderer>();
    const engine::Rect drawn = renderer ? renderer->localRect() : engine::Rect{};
    std::vector<engine::Vec2> outline;
    if (const auto& sprite = renderer ? renderer->sprite() : nullptr) {
        const engine::Rect own = sprite->localRect();
        if (own.width > 0 && own.height > 0)
            for (engine::Vec2 p : sprite->outline)
                outline.push_back({p.x * drawn.width / own.width, p.y * drawn.height / own.height});
    }
    auto* collider = answer->getComponent<engine::PolygonCollider>();
    if (!collider) collider = answer->addComponent<engine::PolygonCollider>();
    collider->fitToOutline(outline, drawn);
}
} // namespace

void B63Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void B63Controller::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    showRandomBackdrop(gameObject(), bg);
    Shuffle();
    const B63CustomData* record = levelRecord<B63CustomData>(data.get(), level);
    NameTrue = record->PhotoTrue;
    for (const auto& answer : Answers)
        if (answer) {
            answer->setActive(false);
            answer->transform().setLocalScale({0, 0, 0});
        }
    if (Answers.size() < kTwins + record->PhotoFalse.size()) {
        flow_.cannotPlay("B63: the template has fewer answer places than the level needs");
        return;
    }
    std::vector<std::string> keys{record->PhotoTrue};
    keys.insert(keys.end(), record->PhotoFalse.begin(), record->PhotoFalse.end());
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        std::move(keys), [this](std::vector<LibraryItemPtr> a) { OnDownloadDone(a); }));
}

void B63Controller::Shuffle() {
    std::vector<engine::Ref<engine::GameObject>> copy = Answers;
    engine::swapShuffle(copy, engine::Random::shared());
    Answers = std::move(copy);
}

void B63Controller::OnDownloadDone(const std::vector<LibraryItemPtr>& a) {
    if (!takePictures(a, sprites, flow_)) return;
    const auto fill = [&](size_t place, const SpritePtr& picture, bool twin) {
        engine::GameObject* answer = Answers[place].get();
        if (!answer) return;
        setSpriteOf(answer, picture);
        answer->setName(picture->name);
        // Marked here, not told by name: keys are looked up without regard to case, sprite names are not.
        if (auto* click = answer->getComponent<B63OnClick>()) click->isTwin = twin;
        answer->setActive(true);
    };
    for (size_t i = 0; i < kTwins; ++i)
        fill(i, sprites[0], true);
    for (size_t i = kTwins; i <= sprites.size(); ++i)
        fill(i, sprites[i - 1], false);
    flow_.ready();
}

void B63Controller::SetupGame(int) {
    flow_.playOrEnd(*this, setUpPos());
}

engine::Routine B63Controller::setUpPos() {
    engine::Rng& ran = engine::Random::shared();
    std::vector<engine::Ref<engine::GameObject>> places = Answers;
    while (!places.empty()) {
        SoundManager::Instance()->PlaySound(pickOne(AudioRandom, ran));
        const size_t k = static_cast<size_t>(ran.index(static_cast<int>(places.size())));
        if (places[k]) engine::tween::scale(places[k], 1.0f, kPopSeconds);
        places.erase(places.begin() + static_cast<std::ptrdiff_t>(k));
        co_await engine::wait(kPopStepSeconds);
    }
    co_await engine::wait(kOpenAfterSeconds);
    for (const auto& answer : Answers)
        if (answer) fitCollider(answer.get());
    open_ = true;
}

engine::Routine B63Controller::CheckWin(engine::GameObject* obj) {
    auto* click = obj ? obj->getComponent<B63OnClick>() : nullptr;
    if (!click || won_) co_return;
    SoundManager::Instance()->PlaySound(ChonHinh);
    engine::tween::scale(obj, kPickedScale, kPickSeconds);
    ++indexCount;
    if (click->isTwin) ++indexCheckWin;
    if (auto* collider = obj->getComponent<engine::Collider>()) collider->setEnabled(false);
    if (indexCheckWin == static_cast<int>(kTwins)) {
        won_ = true;
        SoundManager::Instance()->PlayCorrectSound();
        setColliders(Answers, false);
        co_await flow_.endAfter(kEndAfterWinSeconds);
        co_return;
    }
    if (indexCount != static_cast<int>(kTwins)) co_return;
    co_await engine::wait(kResetAfterSeconds);
    if (won_) co_return;
    indexCount = 0;
    indexCheckWin = 0;
    for (const auto& answer : Answers)
        if (answer) engine::tween::scale(answer, 1.0f, kPickSeconds);
    setColliders(Answers, true);
    SoundManager::Instance()->PlayInCorrectSound();
}

} // namespace kibo
