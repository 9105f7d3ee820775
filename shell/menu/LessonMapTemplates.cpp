/*
 * Builds in code the templates that a lesson map copies: a scroll view, one segment with its
 * points, and one background tile, plus a list of planet pictures. Each build function hangs child
 * nodes under a template root; the segment and the scroll view also record theirs in
 * ChoseLessonWave and ChoseLessonScroll, through which ChoseLessonScript::Setup finds the parts of
 * a copy. The widths come from the map's own segment spacing, so copies set side by side meet
 * without a gap.
 */
#include "shell/menu/LessonMapTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/ScrollRect.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/MenuBuild.h"

namespace kibo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace mb = menubuild;

// Map geometry in canvas units: the first segment's centre from the content's left edge, the points of a
// segment, the end marker, and the ship.
constexpr float kFirstSegmentCentre = ChoseLessonScript::kSegmentSpacing / 2;
// Measured from the segment's centre, which for the first segment is 475 from the left edge, so
// its points lie at 175, 475 and 775. The next segment starts its points at 1125. Raising
// kPointsPerSegment needs more entries here, or the added points get a default position.
constexpr Vec2 kPointPositions[ChoseLessonScript::kPointsPerSegment] = {{-300, -130}, {0, 80}, {300, -100}};
constexpr Vec2 kPointSize{120, 120};
constexpr Vec2 kStarPositions[3] = {{-42, 62}, {0, 80}, {42, 62}};
constexpr Vec2 kStarSize{44, 44};
// With the marker's width of 90 its right side is at 430 + 45 = 475, just on the segment's right
// edge.
constexpr Vec2 kEndMarkerPosition{430, 40};
constexpr Vec2 kShipSize{150, 110};
constexpr Vec2 kPlanetSize{120, 120};
constexpr int kPlanetPictures = 4;

constexpr Color kTileColor = Color::rgba8(120, 200, 240);
constexpr Color kRoadColor = Color::rgba8(240, 220, 160, 160);
constexpr Color kLockedColor = Color::rgba8(170, 170, 170);
constexpr Color kOpenColor = Color::rgba8(255, 160, 40);
constexpr Color kChosenColor = Color::rgba8(255, 255, 255, 200);
constexpr Color kStarColor = Color::rgba8(255, 215, 0);
constexpr Color kShipColor = Color::rgba8(200, 60, 60);
constexpr Color kEndColor = Color::rgba8(60, 160, 60);
constexpr Color kPlanetColor = Color::rgba8(150, 110, 220);

std::shared_ptr<GameObject> templateRoot(std::string name) {
    std::shared_ptr<GameObject> root(GameObject::makeTemplate(std::move(name)));
    engine::ui::RectTransform::of(*root);
    return root;
}

// A rect anchored on the left edge of its parent, full height, pivot on the left middle.
void leftStrip(GameObject& obj, float width) {
    auto& rt = engine::ui::RectTransform::of(obj);
    rt.setPlacement({0, 0}, {0, 1}, {0, 0}, {width, 0});
    // With the pivot on the left, a change of width grows the strip to the right and leaves its
    // left edge in place. Setup relies on this when it widens the content, to 2850 for three
    // segments.
    rt.setPivot({0, 0.5f});
}

ChoseLessonPoint* buildPoint(GameObject& segment, int k, const std::filesystem::path& dir) {
    GameObject* obj = mb::node(segment, "Point" + std::to_string(k + 1), kPointPositions[k], kPointSize);
    auto* base = mb::image(*obj, mb::picture(dir, "point-locked"), kLockedColor);
    obj->addComponent<engine::ui::Button>()->setTargetGraphic(base);
    auto* point = obj->addComponent<ChoseLessonPoint>();

    GameObject* open = mb::fill(*obj, "UnLocked");
    // The pictures laid over the button take no pointer input, so they do not keep taps from the
    // locked picture that the button uses as its target.
    mb::image(*open, mb::picture(dir, "point-open"), kOpenColor)->setRaycastTarget(false);
    open->setActive(false);
    GameObject* chosen = mb::node(*obj, "Chosen", {0, 0}, {kPointSize.x * 1.3f, kPointSize.y * 1.3f});
    mb::image(*chosen, mb::picture(dir, "point-chosen"), kChosenColor)->setRaycastTarget(false);
    chosen->setActive(false);
    // The three stars share one parent, so they are switched on together and Setup can move them
    // to its front layer as one object.
    GameObject* stars = mb::fill(*obj, "Stars");
    for (int i = 0; i < 3; ++i)
        mb::image(*mb::node(*stars, "Star" + std::to_string(i + 1), kStarPositions[i], kStarSize),
                  mb::picture(dir, "star"), kStarColor)
            ->setRaycastTarget(false);
    stars->setActive(false);
    GameObject* num = mb::fill(*obj, "Num");
    auto* label = mb::text(*num, "", 48, Color::white());

    point->unLocked = open;
    point->unLockedChosen = chosen;
    point->starReward = stars;
    point->text = label;
    point->num = num;
    return point;
}

std::shared_ptr<GameObject> buildWave(const std::filesystem::path& dir) {
    auto root = templateRoot("Wave");
    engine::ui::RectTransform::of(*root).setSizeDelta({ChoseLessonScript::kSegmentSpacing, 600});
    auto* wave = root->addComponent<ChoseLessonWave>();
    mb::image(*mb::node(*root, "Road", {0, -20}, {ChoseLessonScript::kSegmentSpacing, 320}),
              mb::picture(dir, "map-road"), kRoadColor)
        ->setRaycastTarget(false);
    GameObject* star = mb::node(*root, "Star", {0, 0}, kPlanetSize);
    auto* animator = star->addComponent<engine::Animator>();
    std::vector<std::string> states;
    for (int i = 0; i < ChoseLessonPlanet::kStateCount; ++i)
        states.push_back(std::to_string(i));
    animator->setStates(states);
    star->addComponent<ChoseLessonPlanet>();
    // Must stay the star's first child: Setup puts the planet's picture on child 0.
    mb::image(*mb::fill(*star, "Picture"), nullptr, kPlanetColor)->setRaycastTarget(false);
    // The order from left to right counts, as Setup numbers the lessons in the order of this list.
    for (int k = 0; k < ChoseLessonScript::kPointsPerSegment; ++k)
        wave->points.emplace_back(buildPoint(*root, k, dir));
    GameObject* end = mb::node(*root, "End", kEndMarkerPosition, {90, 140});
    mb::image(*end, mb::picture(dir, "map-end"), kEndColor)->setRaycastTarget(false);
    // Starts off; Setup switches it on in the last segment.
    end->setActive(false);
    wave->endPos = end;
    wave->star = star;
    return root;
}

std::shared_ptr<GameObject> buildScrollView(const std::filesystem::path& dir) {
    auto root = templateRoot("MapScroll");
    engine::ui::RectTransform::of(*root).stretchToParent();
    root->addComponent<engine::ui::Image>()->setColor(Color::clear());
    auto* scroll = root->addComponent<engine::ui::ScrollRect>();
    scroll->setVertical(false);
    GameObject* viewport = mb::fill(*root, "Viewport");
    viewport->addComponent<engine::ui::RectMask>();
    GameObject* content = engine::ui::createUiChild(*viewport, "Content");
    leftStrip(*content, 0);
    // Beside the content and not in it, so at first it does not scroll. Both strips start at the
    // same left edge, which keeps segments and tiles in line once the map joins them.
    GameObject* progress = engine::ui::createUiChild(*viewport, "Progress");
    leftStrip(*progress, 0);
    // A node without size at 475: a segment copied to local x 0 is centred there and covers 0 to
    // 950, the same stretch as the first tile.
    GameObject* waves = mb::node(*progress, "Waves", {kFirstSegmentCentre, 0}, {0, 0});
    // Made after the waves so that it is drawn over them; the star layer Setup adds later comes
    // after the ship in turn.
    GameObject* ship = mb::node(
        *progress, "Ship", {ChoseLessonScript::kShipStart.x, ChoseLessonScript::kShipStart.y}, kShipSize);
    mb::image(*ship, mb::picture(dir, "ship"), kShipColor)->setRaycastTarget(false);
    scroll->setViewport(&engine::ui::RectTransform::of(*viewport));
    scroll->setContent(&engine::ui::RectTransform::of(*content));

    auto* parts = root->addComponent<ChoseLessonScroll>();
    parts->content = content;
    parts->progress = progress;
    parts->waveContainer = waves;
    parts->skele = ship;
    return root;
}

std::shared_ptr<GameObject> buildTile(const std::filesystem::path& dir) {
    auto root = templateRoot("Tile");
    // The pivot is on the left edge, so Setup's 950 * i is where a tile begins, while for a
    // segment it is the shift of its centre.
    leftStrip(*root, ChoseLessonScript::kSegmentSpacing);
    mb::image(*root, mb::picture(dir, "map-bg"), kTileColor)->setPreserveAspect(false);
    return root;
}

} // namespace

void buildLessonMapTemplates(ChoseLessonScript& map, const std::filesystem::path& pictureDir) {
    map.scrollViewTemplate = buildScrollView(pictureDir);
    map.wave = buildWave(pictureDir);
    map.bg = buildTile(pictureDir);
    // Emptied first, so a second call does not double the pictures. Pictures that cannot be had
    // are skipped, and the list may end up empty.
    map.planetList.clear();
    for (int i = 0; i < kPlanetPictures; ++i)
        if (auto sprite = menubuild::picture(pictureDir, "planet-" + std::to_string(i)))
            map.planetList.push_back(sprite);
}

} // namespace kibo
