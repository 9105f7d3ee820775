/*
 * Builds the game scene in code: camera, services, layout, teacher videos, controls and, last, the
 * controller that starts the lesson. Objects are created first and then wired together by
 * references, with the layout and the lesson controller kept inactive until their references are
 * set. Two sets of video players are made, one for the video manager and one for the preloader,
 * and their sound outputs are gathered for the scene manager. The builder is registered under the
 * scene's name and runs when the world loads that scene.
 */
#include "framework/lesson/GameScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/CustomToast.h"
#include "framework/core/LanguageScript.h"
#include "framework/lesson/GameSceneManager.h"
#include "framework/lesson/GamesController.h"
#include "framework/lesson/MiniGamesManager.h"
#include "framework/lesson/SceneInstance.h"
#include "framework/lesson/screenSizeController.h"
#include "framework/sound/GameSceneSoundManager.h"
#include "framework/video/CongratScript.h"
#include "framework/video/GameSceneVideoManager.h"
#include "framework/video/PreLoadNextGameScript.h"

namespace kibo {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The scene's canvases: the layout behind the game's own controls.
constexpr int kLayoutSortingOrder = 0;
// The back button stays over the congratulation, so the child can leave during it.
constexpr int kControlsSortingOrder = CongratScript::kSortingOrder + 10;
// Phone layout: the video panel keeps this width beside the game area.
constexpr float kVideoPanelWidth = 360;
// At the phone panel's width of 360 this gives a picture 202.5 high.
constexpr float kVideoAspect = 16.0f / 9.0f;
constexpr Vec2 kButtonSize{96, 96};
constexpr Vec2 kDebugControlSize{160, 64};
constexpr float kMargin = 16;
constexpr engine::Vec3 kCameraPosition{0, 0, -100};
// Placeholder idle clips and prompts.
constexpr double kPlaceholderIdleSeconds = 8.0;
constexpr double kPlaceholderPromptSeconds = 2.0;

GameObject* uiChild(GameObject* parent, std::string name) {
    return ui::createUiChild(*parent, std::move(name));
}

// A button in a corner of its canvas.
ui::Button* cornerButton(GameObject* parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size) {
    GameObject* obj = uiChild(parent, std::move(name));
    auto& rect = ui::RectTransform::of(*obj);
    rect.setPlacement(anchor, anchor, offset, size);
    // The pivot is the same corner as the anchor, so the offset runs from the canvas corner to the
    // button's matching corner: {1, 1} with {-16, -16} leaves a 16 unit gap at the top and the
    // right.
    rect.setPivot(anchor);
    obj->addComponent<ui::Image>();
    return obj->addComponent<ui::Button>();
}

// One set of players: three streams, each with its sound output, and the local player that displays the
// tutorial stream.
VideoPlayerSet buildPlayerSet(GameObject* parent, const std::string& name,
                              std::vector<engine::Ref<engine::AudioSource>>& outputs) {
    GameObject* root = parent->createChild(name);
    VideoPlayerSet set;
    // Each stream gets an audio source on its own object, and that source also joins the caller's
    // list, so two sets add six outputs.
    auto stream = [&](const char* role) {
        GameObject* obj = root->createChild(role);
        outputs.emplace_back(obj->addComponent<engine::AudioSource>());
        return obj->addComponent<engine::StreamingVideoPlayer>();
    };
    set.YTPTut = stream("Tutorial");
    set.YTPOP = stream("Intro");
    set.YTPED = stream("End");
    auto* display = root->createChild("TutorialDisplay")->addComponent<engine::LocalVideoPlayer>();
    display->setStream(set.YTPTut.get());
    display->setSource(engine::VideoSource::Stream);
    set.tutPlayer = display;
    return set;
}

} // namespace

GameSceneContent GameSceneContent::placeholder() {
    GameSceneContent c;
    for (const char* name : {"teacher_idle_eng_1", "teacher_idle_eng_2"})
        c.teacherIdleClipsEng.push_back(engine::makeVideoClip(name, kPlaceholderIdleSeconds));
    for (const char* name : {"teacher_idle_vi_1", "teacher_idle_vi_2"})
        c.teacherIdleClipsVi.push_back(engine::makeVideoClip(name, kPlaceholderIdleSeconds));
    c.idlePromptsVi.push_back(engine::makeClip("idle_prompt_vi", kPlaceholderPromptSeconds));
    c.idlePromptsEng.push_back(engine::makeClip("idle_prompt_eng", kPlaceholderPromptSeconds));
    return c;
}

// The order matters: a component that looks up or refers to another needs it to exist, so shared
// services come first and the lesson controller is activated at the very end.
void buildGameScene(engine::World& world, const GameSceneContent& content) {
    GameObject* cameraObj = world.createObject("Main Camera");
    cameraObj->transform().setPosition(kCameraPosition);
    auto* mainCamera = cameraObj->addComponent<engine::Camera>();
    GameObject* videoCamera = world.createObject("VideoCamera");
    videoCamera->addComponent<engine::Camera>()->setEnabled(false); // the desktop draws the panel itself

    world.createObject("LanguageScript")->addComponent<LanguageScript>();
    CustomToast::create(world);
    world.createObject("LibraryManager")->addComponent<LibraryManager>(content.libraryIndex);
    // Creates the congratulation only when there is no instance yet, so building the scene again
    // does not add a second one.
    if (!sceneInstance<CongratScript>()) CongratScript::create(world);

    // The layout: game area and video panel side by side (phone), or the game filling the screen with the
    // video over its corner (tablet).
    GameObject* layout = ui::createCanvas(world, "GameLayout", kLayoutSortingOrder);
    layout->setActive(false); // the layout starts once its references are set
    auto* row = layout->addComponent<ui::HorizontalLayoutGroup>();
    row->setControlChildWidth(true);
    row->setControlChildHeight(true);
    row->setExpandChildHeight(true);
    GameObject* gameArea = uiChild(layout, "GameArea");
    // The game area takes the width the panel leaves: in a row 1280 wide without spacing, 1280 -
    // 360 = 920.
    gameArea->addComponent<ui::LayoutElement>()->setFlexibleWidth(1);
    gameArea->addComponent<ui::AspectRatioFitter>()->setEnabled(false);
    GameObject* videoPanel = uiChild(layout, "VideoPanel");
    auto* panelSize = videoPanel->addComponent<ui::LayoutElement>();
    panelSize->setPreferredWidth(kVideoPanelWidth);
    // Without a flexible share the panel stays at its preferred width however wide the screen is.
    panelSize->setFlexibleWidth(0);
    auto* panelKeeper = videoPanel->addComponent<ui::AspectRatioFitter>();
    panelKeeper->setAspectMode(ui::AspectMode::WidthControlsHeight);
    panelKeeper->setAspectRatio(kVideoAspect);
    // Off at the start because the row already sets the panel's width and height; an active fitter
    // would compete with it for the height.
    panelKeeper->setEnabled(false);
    GameObject* vid = uiChild(videoPanel, "Video");
    ui::RectTransform::of(*vid).stretchToParent();
    // The three pictures fill the same rect on top of each other, so which one is seen depends on
    // which object is active; at first that is the tutorial.
    auto display = [&](const char* name) {
        GameObject* obj = uiChild(vid, name);
        ui::RectTransform::of(*obj).stretchToParent();
        // The picture only displays, so touches pass through it to whatever lies beneath.
        obj->addComponent<ui::RawImage>()->setRaycastTarget(false);
        return obj;
    };
    GameObject* goTut = display("TutorialVideo");
    GameObject* goOP = display("IntroVideo");
    GameObject* goED = display("EndVideo");
    goOP->setActive(false);
    goED->setActive(false);
    auto* sizes = layout->addComponent<screenSizeController>();
    // Both buttons sit in the same corner because they are two states of one control, closing and
    // opening the video; they start hidden.
    ui::Button* closeVid = cornerButton(layout, "BtnCloseVid", {1, 1}, {-kMargin, -kMargin}, kButtonSize);
    ui::Button* openVid = cornerButton(layout, "BtnOpenVid", {1, 1}, {-kMargin, -kMargin}, kButtonSize);
    for (ui::Button* b : {closeVid, openVid}) {
        // Without this the row would treat the buttons as further columns and move them out of
        // their corner.
        b->gameObject()->addComponent<ui::LayoutElement>()->setIgnoreLayout(true);
        b->gameObject()->setActive(false);
    }
    // The handlers hold a checked reference rather than the raw pointer, so a click after the
    // controller is gone does nothing.
    engine::Ref<screenSizeController> sizesRef(sizes);
    closeVid->onClick().add([sizesRef] {
        if (sizesRef) sizesRef->OnButtonCloseVidClick();
    });
    openVid->onClick().add([sizesRef] {
        if (sizesRef) sizesRef->OnButtonOpengVidClick();
    });
    sizes->screenWidh = content.screenWidh;
    sizes->screenHeight = content.screenHeight;
    sizes->gameField = gameArea;
    sizes->vidField = videoPanel;
    sizes->gameLayout = layout;
    sizes->mainCam = mainCamera;
    sizes->btnCloseVid = closeVid->gameObject();
    sizes->btnOpenVid = openVid->gameObject();
    sizes->vid = vid;
    sizes->cam = videoCamera;
    // Every reference of the size controller is set by now, so its start-up code can rely on them.
    layout->setActive(true);

    // The teacher videos: the current set and the spare one.
    GameObject* videos = world.createObject("Videos");
    // Filled by both buildPlayerSet calls below and handed to the scene manager as its audioList,
    // so it must not be read before both sets are built.
    std::vector<engine::Ref<engine::AudioSource>> videoOutputs;
    VideoPlayerSet current = buildPlayerSet(videos, "PlayersA", videoOutputs);
    VideoPlayerSet spare = buildPlayerSet(videos, "PlayersB", videoOutputs);
    auto* videoManager = videos->addComponent<GameSceneVideoManager>();
    videoManager->teacherIdleClipsEng = content.teacherIdleClipsEng;
    videoManager->teacherIdleClipsVi = content.teacherIdleClipsVi;
    videoManager->goTut = goTut;
    videoManager->goOP = goOP;
    videoManager->goED = goED;
    videoManager->setPlayers(current);
    // The preloader owns no display objects of its own; it gets the spare players and a link to
    // the manager that uses the current ones.
    auto* preloader = videos->addComponent<PreLoadNextGameScript>();
    preloader->mainVidManager = videoManager;
    preloader->setPlayers(spare);

    auto* prompt = world.createObject("GameSceneSoundManager")->addComponent<GameSceneSoundManager>();
    prompt->clipCherringViAudioList = content.idlePromptsVi;
    prompt->clipCherringEngAudioList = content.idlePromptsEng;

    // The back button and the debug controls, in front of the layout.
    GameObject* controls = ui::createCanvas(world, "GameControls", kControlsSortingOrder);
    // Top left corner of the canvas. GameFieldArea finds this button by the path
    // "GameControls/BtnBack", so renaming either object would make it treat the corner as free.
    ui::Button* back = cornerButton(controls, "BtnBack", {0, 1}, {kMargin, -kMargin}, kButtonSize);
    ui::Button* next = cornerButton(controls, "DebugNext", {0, 0}, {kMargin, kMargin}, kDebugControlSize);
    GameObject* addNext = uiChild(controls, "DebugAddNext");
    // Starts at x = 2 * 16 + 160 = 192, one margin to the right of DebugNext, which ends at 176,
    // and is 320 wide.
    ui::RectTransform::of(*addNext).setPlacement({0, 0}, {0, 0}, {2 * kMargin + kDebugControlSize.x, kMargin},
                                                 {2 * kDebugControlSize.x, kDebugControlSize.y});
    ui::RectTransform::of(*addNext).setPivot({0, 0});
    GameObject* inputObj = uiChild(addNext, "Input");
    // The anchors stretch the input over the left half, 160 of 320 units; the 160 wide button
    // anchored at the right fills the other half.
    ui::RectTransform::of(*inputObj).setPlacement({0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    inputObj->addComponent<ui::Image>();
    auto* input = inputObj->addComponent<ui::InputField>();
    input->setContentType(ui::ContentType::IntegerNumber);
    ui::Button* addNextButton = cornerButton(addNext, "Button", {1, 0}, {0, 0}, kDebugControlSize);

    GameObject* scene = world.createObject("GameSceneManager");
    auto* sceneManager = scene->addComponent<GameSceneManager>();
    sceneManager->audioList = videoOutputs;
    sceneManager->obj1 = next->gameObject();
    sceneManager->obj2 = addNext;
    // The debug controls start hidden, but the scene manager holds references to both and can
    // still reach them.
    next->gameObject()->setActive(false);
    addNext->setActive(false);

    world.createObject("MiniGamesManager")->addComponent<MiniGamesManager>();

    GameObject* field = world.createObject("GameField");
    GameObject* controllerObj = world.createObject("GamesController");
    controllerObj->setActive(false); // it starts the lesson: last, once its references are set
    auto* controller = controllerObj->addComponent<GamesController>();
    controller->gameField = field;
    controller->input = input;
    // As with the video buttons, the three handlers check that the controller still exists before
    // calling it.
    engine::Ref<GamesController> controllerRef(controller);
    back->onClick().add([controllerRef] {
        if (controllerRef) controllerRef->Back();
    });
    next->onClick().add([controllerRef] {
        if (controllerRef) controllerRef->Next();
    });
    addNextButton->onClick().add([controllerRef] {
        if (controllerRef) controllerRef->AddNext();
    });
    // Activation comes after the managers, the field and the button handlers exist, because the
    // lesson may use them as soon as it starts.
    controllerObj->setActive(true);
}

// The content is moved into the stored builder and passed on by const reference, so each load of
// the scene builds from the same unchanged content and the caller need not keep its copy.
void registerGameScene(engine::World& world, GameSceneContent content) {
    world.registerScene(kGameScene,
                        [content = std::move(content)](engine::World& w) { buildGameScene(w, content); });
}

} // namespace kibo
