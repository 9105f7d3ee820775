/*
 * Builds the tree in one pass: the root with its controller and backdrop, the level data and clips
 * from the parameters, then six answer places linked both ways with the controller. Sprites start
 * empty, because the controller chooses the backdrop and fills the pictures at play.
 */
#include "games/observation/b57/B63Template.h"

#include <string>

#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b57/B63Controller.h"
#include "games/observation/b57/B63OnClick.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// Lower than the pictures' order, so the backdrop stays behind them.
constexpr int kBackdropOrder = -10;
// Two rows of three places, clear of the back button at the top left.
constexpr engine::Vec3 kAnswersPosition{0, -0.5f, 0};
// Relative to "Answers", whose offset of -0.5 puts the rows at y 1.4 and -2.8.
constexpr engine::Vec2 kPlaces[] = {{-4.2f, 1.9f},  {0, 1.9f},  {4.2f, 1.9f},
                                    {-4.2f, -2.3f}, {0, -2.3f}, {4.2f, -2.3f}};
// With columns 4.2 apart, this leaves a gap of 1.4 between neighbours.
constexpr engine::Vec2 kPictureSize{2.8f, 2.8f};
constexpr int kPictureOrder = 1;
} // namespace

std::shared_ptr<engine::GameObject> buildB63Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B63");
    auto* controller = root->addComponent<B63Controller>();
    controller->data = templateLevels<B63Level>(params, assets);
    controller->bg = spriteListParam(params, "backgrounds", assets);
    controller->AudioRandom = clipListParam(params, "appearSounds", assets);
    controller->ChonHinh = clipParam(params, "pick", assets);
    addSizedSprite(root.get(), nullptr, kBackdropSize, kBackdropOrder);
    engine::GameObject* answers = root->createChild("Answers");
    answers->transform().setLocalPosition(kAnswersPosition);
    for (size_t i = 0; i < std::size(kPlaces); ++i) {
        engine::GameObject* answer = answers->createChild("Answer" + std::to_string(i + 1));
        answer->transform().setLocalPosition({kPlaces[i].x, kPlaces[i].y, 0});
        // Hidden at zero scale until the pop-in grows it to 1.
        answer->transform().setLocalScale({0, 0, 0});
        addSizedSprite(answer, nullptr, kPictureSize, kPictureOrder);
        answer->addComponent<B63OnClick>()->B63 = root.get();
        // Six places hold the two twins and at most four other pictures.
        controller->Answers.emplace_back(answer);
    }
    return root;
}

} // namespace kibo
