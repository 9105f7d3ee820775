#include "framework/intro/IntroGameTemplate.h"

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "framework/intro/IntroGameController.h"

namespace kibo {
namespace {
// Where the game stands in the phone layout (the tablet layout moves it to the origin).
constexpr engine::Vec3 kPhonePosition{0, 0.5f, 0};
// Sizes in world units and places in the game's local space.
// The background covers the whole picture at either layout (the phone layout's camera looks 2.5 right of the
// origin, the game 0.5 above it).
constexpr engine::Vec2 kBackgroundSize{24, 12};
constexpr engine::Vec2 kPictureSize{4, 4};
constexpr engine::Vec3 kPicturePosition{0, 1, 0};
constexpr engine::Vec3 kWordPosition{0, -2.4f, 0};
constexpr float kWordFontSize = 10;
// Dark ink: the backgrounds are pale.
constexpr engine::Color kWordColor = engine::Color::rgba8(40, 44, 70);
constexpr engine::Vec2 kRecordIconSize{0.8f, 0.8f};
constexpr engine::Vec3 kRecordIconPosition{3, 3, 0};
constexpr engine::Vec3 kFigurePosition{-4, -1.5f, 0};
// The figure's animations: at rest, and listening to the play-back (index 1).
constexpr float kFigureIdleSeconds = 1.0f;
constexpr float kFigureListenSeconds = 0.8f;
// Drawing order: background, picture, words and indicator.
constexpr int kBackgroundOrder = 0;
constexpr int kPictureOrder = 1;
constexpr int kFrontOrder = 2;

engine::TextRenderer* wordDisplay(engine::GameObject* root, const char* name) {
    engine::GameObject* obj = root->createChild(name);
    obj->transform().setLocalPosition(kWordPosition);
    auto* t = obj->addComponent<engine::TextRenderer>();
    t->setFontSize(kWordFontSize);
    t->setAlignment(engine::TextAlign::Center);
    t->setColor(kWordColor);
    t->setSortingOrder(kFrontOrder);
    obj->setActive(false);
    return t;
}

} // namespace

std::shared_ptr<engine::GameObject> buildIntroGameTemplate(const engine::Json& params,
                                                           const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("IntroGame");
    root->transform().setLocalPosition(kPhonePosition);
    auto* game = root->addComponent<IntroGameController>();
    game->CurAudioOutput = root->addComponent<engine::AudioSource>();
    game->data = templateLevels<IntroGameLevel>(params, assets);

    game->bg = addSizedSprite(root->createChild("bg"), nullptr, kBackgroundSize, kBackgroundOrder);
    engine::GameObject* picture = root->createChild("img");
    picture->transform().setLocalPosition(kPicturePosition);
    game->img = addSizedSprite(picture, nullptr, kPictureSize, kPictureOrder);
    game->textEng = wordDisplay(root.get(), "textEng");
    game->textVi = wordDisplay(root.get(), "textVi");

    engine::GameObject* record = root->createChild("goRecord");
    record->transform().setLocalPosition(kRecordIconPosition);
    addSizedSprite(record, spriteParam(params, "recordIcon", assets), kRecordIconSize, kFrontOrder);
    record->setActive(false);
    game->goRecord = record;

    engine::GameObject* figure = root->createChild("skele");
    figure->transform().setLocalPosition(kFigurePosition);
    auto* skeleton = figure->addComponent<engine::SkeletonAnimation>();
    skeleton->setAnimations({{"idle", kFigureIdleSeconds}, {"listen", kFigureListenSeconds}});
    figure->setActive(false);
    game->skele = skeleton;

    game->randomBackgroundSprites = spriteListParam(params, "backgrounds", assets);
    game->ClipPreRecordEng = clipListParam(params, "ClipPreRecordEng", assets);
    game->ClipPreRecordVi = clipListParam(params, "ClipPreRecordVi", assets);
    return root;
}

} // namespace kibo
