/*
 * Lays out a level of figure pairs and decides when it is finished. SetupGameData() loads the name
 * clips of the learning language and lets build() clone two figures per shape and colour at
 * shuffled places, scaled to zero. The opening grows them one after another and then sets
 * itemIsAble, which lets taps through. From there the figures drive play: they share pick1 and
 * itemIsAble with the controller, have it speak the shape's name and report a found pair through
 * Checking(), which schedules the end once numberShapes pairs are found.
 */
#include "games/math/d30/D30GameController.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/RandomOrder.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d30/D30Item.h"

namespace kibo {
namespace {
// Levels of fewer figures take the larger places of spawnPos2.
constexpr int kFewFigures = 10;
constexpr float kFewFiguresFactor = 1.5f;
constexpr double kWordDelay = 0.75;
constexpr double kEndSeconds = 2;

// Accepts null, so a figure without a "face" child is passed over.
void playFirstLooped(engine::GameObject* obj) {
    if (auto* s = obj ? obj->getComponent<engine::SkeletonAnimation>() : nullptr;
        s && s->animationCount() > 0)
        s->setAnimation(0, true);
}
} // namespace

void D30GameController::remapReferences(const engine::Remap& r) {
    r(pick1);
    r(items);
    r(partiSys);
    r(xuatHien);
    r(amClick);
}

engine::GameObject* D30GameController::gameZone() const {
    return gameObject()->findChild("GameZone");
}

void D30GameController::SetupVid(int level) {
    flow_.setupVideosFor(D30data.get(), level);
}

void D30GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const D30CustomData* record = levelRecord<D30CustomData>(D30data.get(), level);
    words.takeNamedClips(usesVietnameseContent(LanguageScript::current()) ? SoundVis : SoundEngs);
    if (!build(*record)) {
        flow_.cannotPlay("D30: a shape without its figure, no figures, too few places or no appear clip");
        return;
    }
    flow_.ready();
}

// Every check that can fail comes before the first clone, so a false result leaves no half-built
// board.
bool D30GameController::build(const D30CustomData& record) {
    engine::GameObject* zone = gameZone();
    const int figures = 2 * record.pairs();
    if (!zone || figures == 0 || xuathiens.empty() || !xuatHien) return false;
    for (const D30Shape& s : record.shapes)
        if (!s.colors.empty() && !zone->findChild(s.shapeName)) return false;
    xuatHien->setClip(xuathiens[static_cast<size_t>(flow_.ran.index(static_cast<int>(xuathiens.size())))]);
    // Shuffled even when spawnPos2 replaces it below: both shuffles use the same generator, so
    // dropping this one would change the layout a seed gives.
    std::vector<engine::Vec3> places = spawnPos1;
    randomKeyOrder(places, flow_.ran);
    offset = 1;
    if (figures < kFewFigures) {
        places = spawnPos2;
        randomKeyOrder(places, flow_.ran);
        offset = kFewFiguresFactor;
    }
    // With the template's 12 and 8 places, 6 pairs still fit and 7 pairs (14 figures) are turned
    // down.
    if (places.size() < static_cast<size_t>(figures)) return false;
    size_t k = 0;
    for (const D30Shape& s : record.shapes) {
        engine::GameObject* figureTemplate = zone->findChild(s.shapeName);
        for (const engine::Color& c : s.colors) {
            // k runs on across shapes and colours, so partners sit side by side in items: 0 with
            // 1, 2 with 3.
            for (int copy = 0; copy < 2; ++copy, ++k) {
                engine::GameObject* figure = engine::instantiate(*figureTemplate, zone);
                figure->transform().setLocalPosition(places[k]);
                figure->setActive(true);
                if (auto* skeleton = figure->getComponent<engine::SkeletonAnimation>()) skeleton->setColor(c);
                playFirstLooped(figure);
                playFirstLooped(figure->findChild("face"));
                auto* item = figure->getComponent<D30Item>();
                item->controller = this;
                item->shape = s.shapeName;
                item->color = c;
                // Saved before the scale is zeroed, since Pop() grows the figure back from this
                // value.
                item->localScale = figure->transform().localScale();
                figure->transform().setLocalScale({0, 0, 0});
                items.emplace_back(figure);
            }
            // Counts pairs, one per colour, not shapes.
            ++numberShapes;
        }
    }
    pick1 = nullptr;
    return true;
}

void D30GameController::SetupGame(int) {
    flow_.playOrEnd(*this, Openning());
}

engine::Routine D30GameController::Openning() {
    for (auto& figure : items) {
        if (xuatHien) xuatHien->play();
        // Pop() returns after 0.25 s while the growth lasts 0.5 s, so neighbours overlap; 8
        // figures take 2 s.
        if (auto* item = figure ? figure->getComponent<D30Item>() : nullptr) co_await item->Pop(offset);
    }
    itemIsAble = true;
}

void D30GameController::Checking() {
    if (++currentCorrect == numberShapes) startRoutine(flow_.endAfter(kEndSeconds));
}

engine::Routine D30GameController::PlaySound(std::string name) {
    co_await words.say(name, kWordDelay);
}

} // namespace kibo
