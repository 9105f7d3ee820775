/*
 * Builds the object tree of the pipe game from JSON parameters and wires it to the controller as
 * it goes. The helpers add the pipe layouts and the figure, and the containers follow in the order
 * the level records count them. Child names and animation order are a contract with the controller
 * and the answers, which look things up by them at play time.
 */
#include "games/observation/b62/B62Template.h"

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b62/B62Answer.h"
#include "games/observation/b62/B62GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr int kBackdropOrder = -10;
constexpr engine::Vec3 kFigurePlace{0, 3.0f, 0};
constexpr float kFigureSize = 2.4f;
constexpr float kDefaultCycleSeconds = 1.0f;
constexpr float kContainerY = -3.0f;
constexpr engine::Vec2 kContainerSize{2.4f, 2.4f};
constexpr engine::Vec3 kWaterPlace{0, -0.6f, 0};
constexpr engine::Vec2 kWaterSize{1.0f, 0.5f};
constexpr int kPipeOrder = -2;
// The water draws below the container's picture (1 against 2), so it shows through the glass
// rather than over it.
constexpr int kWaterOrder = 1;
constexpr int kContainerOrder = 2;
constexpr int kFigureOrder = 3;
constexpr float kPipeWidth = 0.35f;
constexpr engine::Color kPipeColour{0.45f, 0.55f, 0.65f, 1};
constexpr float kDefaultAnswers[] = {-5, 0, 5};

// A missing list or one that is not an array gives an empty result, and entries that are not text
// are dropped, so later ones move up.
std::vector<std::string> textsOf(const engine::Json* list) {
    std::vector<std::string> out;
    if (list && list->is_array())
        for (const auto& v : *list)
            if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

float numberOf(const engine::Json& json, std::string_view member, float fallback) {
    return engine::asFloat(engine::findMember(json, member)).value_or(fallback);
}

void addFigure(engine::GameObject* root, const engine::Json& params, B62GameController& controller) {
    engine::GameObject* figure = root->createChild("Ani");
    figure->transform().setLocalPosition(kFigurePlace);
    auto* skeleton = figure->addComponent<engine::SkeletonAnimation>();
    const engine::Json* spec = engine::findMember(params, "figure");
    // This empty object must outlive `s`, which may refer to it; a missing "figure" then reads as
    // two animations of one second without frames.
    const engine::Json none = engine::Json::object();
    const engine::Json& s = spec && spec->is_object() ? *spec : none;
    // The order is fixed: the answer plays index 0 as the action, and the controller loops index 1
    // as the idle.
    skeleton->setAnimations(
        {{"action", numberOf(s, "actionSeconds", kDefaultCycleSeconds),
          textsOf(engine::findMember(s, "action"))},
         {"idle", numberOf(s, "idleSeconds", kDefaultCycleSeconds), textsOf(engine::findMember(s, "idle"))}});
    skeleton->setPlaceholderSize({kFigureSize, kFigureSize});
    skeleton->setSortingOrder(kFigureOrder);
    controller.ani = figure;
}

void addPipes(engine::GameObject* root, const engine::Json& params, B62GameController& controller) {
    engine::GameObject* holder = root->createChild("Pipes");
    // Set before the early return, so the controller has a holder even when no layouts are given;
    // its lookup then finds nothing and the level is unplayable.
    controller.pipes = holder;
    const engine::Json* layouts = engine::findMember(params, "pipes");
    if (!layouts || !layouts->is_array()) return;
    for (const engine::Json& layout : *layouts) {
        // The name is the key by which a level's record finds its layout.
        engine::GameObject* obj = holder->createChild(engine::getText(layout, "name"));
        obj->setActive(false);
        const engine::Json* lines = engine::findMember(layout, "lines");
        if (!lines || !lines->is_array()) continue;
        int n = 0;
        for (const engine::Json& line : *lines) {
            std::vector<engine::Vec3> points;
            // Points with fewer than two entries are skipped, but a coordinate that is not a
            // number becomes 0.
            for (const engine::Json& p : line)
                if (p.is_array() && p.size() >= 2)
                    points.push_back(
                        {engine::asFloat(&p[0]).value_or(0), engine::asFloat(&p[1]).value_or(0), 0});
            auto* pipe = obj->createChild("Pipe" + std::to_string(++n))->addComponent<engine::LineRenderer>();
            pipe->setPositions(std::move(points));
            pipe->setWidth(kPipeWidth);
            pipe->setColor(kPipeColour);
            pipe->setSortingOrder(kPipeOrder);
        }
    }
}
} // namespace

std::shared_ptr<engine::GameObject> buildB62Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B62");
    auto* controller = root->addComponent<B62GameController>();
    controller->B62data = templateLevels<B62Level>(params, assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);
    addPipes(root.get(), params, *controller);
    addFigure(root.get(), params, *controller);

    // An "answers" array replaces these defaults completely, so an empty one leaves no container
    // and no correctIdx can pass the controller's range check.
    std::vector<float> places(std::begin(kDefaultAnswers), std::end(kDefaultAnswers));
    if (const engine::Json* xs = engine::findMember(params, "answers"); xs && xs->is_array()) {
        places.clear();
        // An entry that is not a number still makes a container, at x 0, so the numbers of those
        // after it do not shift.
        for (const engine::Json& x : *xs)
            places.push_back(engine::asFloat(&x).value_or(0));
    }
    engine::GameObject* answers = root->createChild("Answers");
    const SpritePtr container = spriteParam(params, "container", assets);
    const SpritePtr water = spriteParam(params, "water", assets);
    for (size_t i = 0; i < places.size(); ++i) {
        engine::GameObject* answer = answers->createChild("Answer" + std::to_string(i + 1));
        answer->transform().setLocalPosition({places[i], kContainerY, 0});
        addSizedSprite(answer, container, kContainerSize, kContainerOrder);
        // The right answer finds its water by this name. The place is relative to the container:
        // -0.6 under one at y -3 puts the water at -3.6.
        engine::GameObject* w = answer->createChild("water");
        w->transform().setLocalPosition(kWaterPlace);
        addSizedSprite(w, water, kWaterSize, kWaterOrder);
        answer->addComponent<engine::BoxCollider>(kContainerSize);
        answer->addComponent<B62Answer>()->controller = controller;
        // Appended in creation order, so "Answer1" is the container that correctIdx 1 means.
        controller->Answers.emplace_back(answer);
    }
    return root;
}

} // namespace kibo
