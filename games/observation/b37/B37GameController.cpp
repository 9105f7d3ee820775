/*
 * Runs one level of the sorting game, from choosing the cakes to announcing the end. SetupVid
 * stores the level number and picks the clips of the learning language; SetupGame reads both, so
 * SetupVid has to come first. SetupGame finds the target shapes, puts their icons on the tray,
 * lays out a shuffled set of cakes and then hooks Checking to the frame event that update invokes.
 * Checking releases the cakes one by one and later ends the level, once countRightCake has counted
 * the last target cake and set the time. Each placed cake holds a pointer back to the controller.
 */
#include "games/observation/b37/B37GameController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/RandomOrder.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b37/B37Cake.h"

namespace kibo {
namespace {
// The icons on the tray: one at the centre, two this far to each side, a little nearer the camera.
constexpr engine::Vec3 kIconOffset{0, -0.05f, -0.5f};
constexpr float kTwoIconsHalfGap = 0.5f;
// Depth of a placed cake.
constexpr float kCakeZ = -1.15f;
// A placed cake is drawn this small until it grows; its collider takes this share of its authored size.
constexpr float kHiddenDrawFactor = 0.0001f;
constexpr float kColliderShare = 0.35f;
// The end follows the last right cake's hop by this much.
constexpr double kEndAfterLastHopSeconds = 2.0;
} // namespace

std::string trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Only one closing character is dropped: "cake_circle1" gives "circle", but "cake_circle12" would
// give "circle1". A name without "_" is taken whole, and the empty check covers a name that ends
// in "_".
std::string shapeOfCake(std::string_view name) {
    const size_t cut = name.rfind('_');
    std::string_view last = cut == std::string_view::npos ? name : name.substr(cut + 1);
    if (!last.empty()) last.remove_suffix(1);
    return trimmed(last);
}

// The shape is read from nameCake, since name has been moved from by then; this relies on nameCake
// being declared before typeOfCake.
B37GameController::Cake::Cake(std::string name, engine::GameObject* templ)
    : nameCake(std::move(name)), typeOfCake(shapeOfCake(nameCake)), data(templ) {}

void B37GameController::remapReferences(const engine::Remap& r) {
    r(items);
    r(table);
    r(ro);
    r(objCakes);
    r(objShapes);
}

bool B37GameController::isTarget(const std::string& shape) const {
    const std::string t = trimmed(shape);
    return std::any_of(resultShape.begin(), resultShape.end(),
                       [&](const std::string& s) { return trimmed(s) == t; });
}

void B37GameController::SetupVid(int level) {
    level_ = level;
    if (!flow_.setupVideosFor(B37data.get(), level)) return;
    Sounds = usesVietnameseContent(LanguageScript::current()) ? SoundsShapes : SoundsShapeEngs;
}

void B37GameController::SetupGameData(int) {
    flow_.ready();
}

void B37GameController::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    if (!table || !ro) {
        flow_.markCannotPlay("B37: the template lacks the table or the tray");
        flow_.end();
        return;
    }
    // A null clip still adds an empty name, so an index in nameShapes is also the index of its
    // clip in Sounds.
    for (const ClipPtr& clip : Sounds)
        nameShapes.push_back(clip ? clip->name : std::string());
    resultShape = levelRecord<B37CustomData>(B37data.get(), level_)->nameOfSpape();
    if (resultShape.empty()) {
        flow_.markCannotPlay("B37: the level names no shape");
        flow_.end();
        return;
    }
    // resultShape has to be filled by now: both calls pick by isTarget, which reads it.
    LoadShapeIcons();
    Load10Cakes();
    if (currentCorrectLeft == 0) {
        flow_.markCannotPlay("B37: no cake of a shown shape is on the table");
        flow_.end();
        return;
    }
    if (!audios.empty()) SoundManager::Instance()->PlaySound(pickOne(audios, flow_.ran));
    if (!frameEvent) frameEvent.emplace();
    // Checking is hooked up last, so a level ended by a return above pops up no cakes.
    frameEvent->add([this] { Checking(); });
}

void B37GameController::update() {
    if (frameEvent) frameEvent->invoke();
}

void B37GameController::LoadShapeIcons() {
    std::vector<engine::GameObject*> icons;
    for (const auto& shape : objShapes)
        if (shape && isTarget(shape->name())) icons.push_back(shape.get());
    engine::World* w = world();
    // With more than two matching icons, or none, the tray stays bare and the level goes on.
    if (!w || icons.empty() || icons.size() > 2) return;
    const engine::Vec3 at = ro->transform().position();
    for (size_t i = 0; i < icons.size(); ++i) {
        const float dx = icons.size() == 1 ? 0 : (i == 0 ? -kTwoIconsHalfGap : kTwoIconsHalfGap);
        engine::GameObject* icon = w->instantiate(
            *icons[i], ro.get(), at + kIconOffset + engine::Vec3{dx, 0, 0}, ro->transform().rotation());
        icon->setActive(true);
    }
}

void B37GameController::Load10Cakes() {
    std::vector<Cake> candidates;
    for (const auto& cake : objCakes)
        if (cake) candidates.emplace_back(cake->name(), cake.get());
    randomKeyOrder(candidates, flow_.ran);
    numCorrect = flow_.ran.rangeIncl(minCorrect, maxCorrect);
    // Logged before the walk, which counts numCorrect down as it takes target cakes.
    engine::Log::info("number of correct: " + std::to_string(numCorrect));
    std::vector<std::string> missing;
    // Trimmed, so that these can equal typeOfCake, which shapeOfCake has trimmed too. A shape
    // listed twice stays missing until two of its cakes are taken.
    for (const std::string& s : resultShape)
        missing.push_back(trimmed(s));
    int places = numCakes;
    std::vector<Cake> chosen;
    for (const Cake& c : candidates) {
        if (places <= 0) break;
        const std::string& t = c.typeOfCake;
        const bool target = isTarget(t);
        const auto inMissing = std::find(missing.begin(), missing.end(), t);
        bool take;
        // Once the places left only just cover the shapes not yet shown, nothing but those is
        // taken. While there are more places than targets still to draw, other cakes pass, and
        // targets pass until the count is used up. Otherwise the rest must be targets. With circle
        // and heart and a draw of 2, two circles use up the count, seven other cakes bring places
        // down to 1, and then only a heart is taken, which makes three targets.
        if (places <= static_cast<int>(missing.size()) && !missing.empty())
            take = inMissing != missing.end();
        else if (places > numCorrect)
            take = numCorrect >= 1 || !target;
        else
            take = target;
        if (!take) continue;
        if (target) {
            --numCorrect;
            if (inMissing != missing.end()) missing.erase(inMissing);
        }
        chosen.push_back(c);
        --places;
    }
    // The level ends when every cake of a shown shape on the table is in the tray (with two shapes the walk
    // may put one more there than it drew; a short table may hold fewer).
    currentCorrectLeft = static_cast<int>(
        std::count_if(chosen.begin(), chosen.end(), [&](const Cake& c) { return isTarget(c.typeOfCake); }));
    ShuffleAndDisplay(std::move(chosen));
}

void B37GameController::ShuffleAndDisplay(std::vector<Cake> cakes) {
    // This order decides the places and the one at the end the pop-up order, so neither shows how
    // the walk picked.
    randomKeyOrder(cakes, flow_.ran);
    engine::World* w = world();
    if (!w) return;
    const engine::Vec3 t = table->transform().position();
    for (size_t i = 0; i < cakes.size() && i < indexCakes.size(); ++i) {
        const engine::Vec3 place{t.x + indexCakes[i].posX, t.y + indexCakes[i].posY, kCakeZ};
        engine::GameObject* copy =
            w->instantiate(*cakes[i].data, table.get(), place, table->transform().rotation());
        copy->setActive(true);
        auto* cake = copy->getComponent<B37Cake>();
        if (!cake) continue;
        cake->controller = this;
        cake->SetTargetRo(ro.get());
        cake->typeOfShape = cakes[i].typeOfCake;
        cake->defautPos = copy->transform().position();
        cake->home = cake->defautPos;
        if (auto* sprite = copy->getComponent<engine::SpriteRenderer>()) {
            // The authored size has to be stored before the sprite is shrunk, or it would be lost.
            cake->defaultSlace = sprite->size();
            sprite->setSize(cake->defaultSlace * kHiddenDrawFactor);
        }
        if (auto* box = copy->getComponent<engine::BoxCollider>()) box->multiplySize(kColliderShare);
        cake->currentScale = 0;
        const auto found = std::find(nameShapes.begin(), nameShapes.end(), cakes[i].typeOfCake);
        cake->indexSound = found == nameShapes.end() ? -1 : static_cast<int>(found - nameShapes.begin());
        items.emplace_back(cake);
    }
    randomKeyOrder(items, flow_.ran);
}

void B37GameController::Checking() {
    const double now = world() ? world()->time() : 0;
    // Every cake there is pops up: the first in the first frame, then one every waitTime.
    if (idx < static_cast<int>(items.size()) && now >= nextspawnTime) {
        if (B37Cake* cake = items[static_cast<size_t>(idx)].get()) cake->isSpawn = true;
        ++idx;
        nextspawnTime = now + waitTime;
    }
    // Clearing gamedone keeps flow_.end() from running again, as Checking is still called in later
    // frames.
    if (gamedone && now > TimeDoneGame) {
        gamedone = false;
        flow_.end();
    }
}

void B37GameController::countRightCake(double now, float hopSeconds) {
    --currentCorrectLeft;
    if (currentCorrectLeft != 0) return;
    TimeDoneGame = now + kEndAfterLastHopSeconds + hopSeconds;
    gamedone = true;
    for (const auto& cake : items)
        if (cake) cake->setColliderEnabled(false);
}

} // namespace kibo
