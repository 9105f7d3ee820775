/*
 * Builds the whole object tree in code and hands the controller its level set, spots, buttons,
 * face pairs, sparkle and sound sources. Spots and buttons join the controller's lists in creation
 * order, so index i starts out as the child numbered i + 1. Pictures start without a sprite at
 * scale 0, and button faces and numbers start inactive, so nothing of a level shows before the
 * controller has filled it in and opened it.
 */
#include "games/math/d28/D28Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d28/D28Button.h"
#include "games/math/d28/D28GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{24, 12};
// Twenty spots, five to a row, filled row by row; a picture is drawn kPictureArt at scale 1 and grows to
// 0.25..0.4 of it.
constexpr engine::Vec3 kSpotsCentre{-1.6f, 0.0f, 0};
// Five columns by four rows set the largest playable count, 20; a record asking for 21 pictures
// ends at SetupGame.
constexpr int kSpotColumns = 5;
constexpr int kSpotRows = 4;
// Just above the largest drawn picture: 3.9 at scale 0.4 is 1.56, so neighbours do not overlap.
// Raising the scale or the art size needs a wider pitch.
constexpr float kSpotPitch = 1.6f;
constexpr engine::Vec2 kPictureArt{3.9f, 3.9f};
// The buttons stand in a column on the right.
constexpr float kButtonX = 4.75f;
// One entry for each of the three buttons. They stand 2.4 apart and are 1.9 high, which leaves a
// gap of 0.5 between tap areas.
constexpr float kButtonYs[] = {2.4f, 0.0f, -2.4f};
constexpr engine::Vec2 kButtonSize{2.4f, 1.9f};
constexpr float kNumberFont = 10.0f;
constexpr engine::Color kNumberColour{1, 1, 1, 1};
constexpr float kSparkleSeconds = 0.6f;
// The orders rise from back to front: the number must stay above the button face it is printed on,
// and the sparkle above everything else.
constexpr int kBackdropOrder = -10;
constexpr int kPictureOrder = 1;
constexpr int kButtonOrder = 2;
constexpr int kTextOrder = 3;
constexpr int kSparkleOrder = 5;
} // namespace

std::shared_ptr<engine::GameObject> buildD28Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D28");
    auto* controller = root->addComponent<D28GameController>();
    controller->D28data = templateLevels<D28Level>(params, assets);
    engine::GameObject* backdrop = root->createChild("BackGround");
    backdrop->transform().setLocalPosition({0, 0, 1});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    engine::GameObject* spots = root->createChild("Spots");
    spots->transform().setLocalPosition(kSpotsCentre);
    int n = 0;
    for (int row = 0; row < kSpotRows; ++row)
        for (int column = 0; column < kSpotColumns; ++column) {
            engine::GameObject* spot = spots->createChild("Spot" + std::to_string(++n));
            // Centres the grid on "Spots": columns 0 and 4 land at x -3.2 and 3.2, rows 0 and 3 at
            // y 2.4 and -2.4, so the first spot is top left. Dividing by 2.0f matters for the
            // rows, as 3 / 2 in integers would give 1 and shift the grid.
            spot->transform().setLocalPosition({(column - (kSpotColumns - 1) / 2.0f) * kSpotPitch,
                                                ((kSpotRows - 1) / 2.0f - row) * kSpotPitch, 0});
            spot->transform().setLocalScale({0, 0, 1});
            addSizedSprite(spot, nullptr, kPictureArt, kPictureOrder);
            controller->spawnPos.emplace_back(spot);
        }

    engine::GameObject* buttons = root->createChild("Buttons");
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* button = buttons->createChild("Button" + std::to_string(i + 1));
        button->transform().setLocalPosition({kButtonX, kButtonYs[i], 0});
        // The collider sits on the button and not on a face, so the tap area stays the same while
        // "Up" and "Down" are switched.
        button->addComponent<engine::BoxCollider>(kButtonSize);
        button->addComponent<D28Button>()->controller = controller;
        for (const char* face : {"Up", "Down"}) {
            engine::GameObject* f = button->createChild(face);
            addSizedSprite(f, nullptr, kButtonSize, kButtonOrder);
            // With both faces hidden a button cannot be seen, yet its collider is already there;
            // it is the controller's answerIsAble that holds back early taps.
            f->setActive(false);
        }
        engine::GameObject* num = button->createChild("Num");
        num->transform().setLocalPosition({0, 0, -0.1f});
        auto* text = num->addComponent<engine::TextRenderer>();
        text->setFontSize(kNumberFont);
        text->setAlignment(engine::TextAlign::Center);
        text->setColor(kNumberColour);
        text->setSortingOrder(kTextOrder);
        num->setActive(false);
        controller->buttons.emplace_back(button);
    }
    // Pairs are kept in authored order, and a missing or non-array list leaves butImgs empty.
    // Three are needed, since button i takes pair i.
    if (const engine::Json* faces = engine::findMember(params, "butImgs"); faces && faces->is_array())
        for (const auto& face : *faces)
            controller->butImgs.push_back(
                {spriteParam(face, "nonPress", assets), spriteParam(face, "press", assets)});

    engine::GameObject* sparkle = root->createChild("Sparkle");
    sparkle->transform().setLocalPosition({0, 0, -1});
    auto* effect = sparkle->addComponent<engine::ParticleEffect>();
    // The sparkle object is active from the start, so it would otherwise play as soon as the game
    // appears instead of on a right tap.
    effect->setPlayOnEnable(false);
    effect->setDuration(kSparkleSeconds);
    effect->setParticleLifetime(kSparkleSeconds);
    effect->setSortingOrder(kSparkleOrder);
    controller->partiSys = sparkle;

    controller->bam = root->createChild("Bam")->addComponent<engine::AudioSource>();
    controller->bam->setClip(clipParam(params, "bam", assets));
    controller->nha = root->createChild("Nha")->addComponent<engine::AudioSource>();
    controller->nha->setClip(clipParam(params, "nha", assets));
    return root;
}

} // namespace kibo
