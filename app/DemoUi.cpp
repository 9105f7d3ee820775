// The demo scene's screen-space UI: a button, a toggle, a slider, a drop-down, a password field, a scroll
// view and a video display.
#include "app/DemoParts.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/video/StreamingVideoPlayer.h"

// LocalVideoPlayer.h needs the streaming player complete.
#include "engine/video/LocalVideoPlayer.h"

namespace app::demo {

namespace {

using engine::Vec2;
using engine::ui::Alignment;

// Bottom edge of the row of widgets, measured up from the canvas's lower border. The x positions
// are set by hand, each 20 past the end of the widget before: the button takes 20 to 170, so the
// toggle starts at 190. Widening one means moving those to its right.
constexpr float kRowY = 20;
constexpr float kWidgetHeight = 56;
constexpr float kLabelSize = 22;
constexpr int kListItems = 12;
// Step from one row to the next; the row itself is drawn 6 shorter, which leaves the gap.
constexpr float kListRow = 44;
constexpr double kIdleClipSeconds = 8;

constexpr engine::Color kInk = engine::Color::rgba8(30, 40, 60);

// A child rect pinned by one anchor point of its parent, with the pivot at the same fractions.
engine::GameObject* pinned(engine::GameObject& parent, std::string name, Vec2 anchor, Vec2 pos, Vec2 size) {
    engine::GameObject* o = engine::ui::createUiChild(parent, std::move(name));
    auto& rt = engine::ui::RectTransform::of(*o);
    // With pivot and anchor at the same fractions, `pos` runs from a point of the parent to the
    // same point of the child. For {1, 1}, a `pos` of {-20, -20} leaves 20 free at the top and at
    // the right.
    rt.setPivot(anchor);
    rt.setPlacement(anchor, anchor, pos, size);
    return o;
}

// A child filling its parent, inset by `inset` on every side.
engine::GameObject* filling(engine::GameObject& parent, std::string name, float inset = 0) {
    engine::GameObject* o = engine::ui::createUiChild(parent, std::move(name));
    auto& rt = engine::ui::RectTransform::of(*o);
    // Anchors in opposite corners make the child's size follow its parent's.
    rt.setAnchors({0, 0}, {1, 1});
    // The far corner needs a negative offset to move inwards. An inset of 8 in the 170 by 56
    // drop-down leaves 154 by 40.
    rt.setOffsets({inset, inset}, {-inset, -inset});
    return o;
}

// One white picture serves all these boxes: the tint gives the colour, and slicing keeps the
// corners in shape whatever the size.
engine::ui::Image* panel(engine::GameObject* o, const Pictures& pics, engine::Color c) {
    auto* img = o->addComponent<engine::ui::Image>();
    img->setSprite(pics.panel);
    img->setType(engine::ui::ImageType::Sliced);
    img->setColor(c);
    return img;
}

engine::ui::Text* label(engine::GameObject* o, std::string text, float size, engine::Color c,
                        Alignment a = Alignment::MiddleCenter) {
    auto* t = o->addComponent<engine::ui::Text>();
    t->setText(std::move(text));
    t->setFontSize(size);
    t->setColor(c);
    t->setAlignment(a);
    return t;
}

void addButton(engine::GameObject& canvas, Director& d, const Pictures& pics) {
    engine::GameObject* o = pinned(canvas, "Colour Button", {0, 0}, {20, kRowY}, {150, kWidgetHeight});
    panel(o, pics, engine::Color::rgba8(255, 140, 60));
    auto* b = o->addComponent<engine::ui::Button>();
    label(filling(*o, "Label"), "Colour", kLabelSize, engine::Color::white());
    // Holds a `Ref` that is tested at the click, not the bare address of `d`, so a click after the
    // director is gone does nothing.
    b->onClick().add([r = engine::Ref<Director>(&d)] {
        if (r) r->nextBallColour();
    });
}

void addToggle(engine::GameObject& canvas, Director& d, const Pictures& pics) {
    engine::GameObject* o = pinned(canvas, "Sparkles Toggle", {0, 0}, {190, kRowY}, {180, kWidgetHeight});
    panel(o, pics, engine::Color::rgba8(120, 90, 200));
    auto* t = o->addComponent<engine::ui::Toggle>();
    engine::GameObject* box = pinned(*o, "Box", {0, 0.5f}, {12, 0}, {34, 34});
    panel(box, pics, engine::Color::white());
    auto* mark = pinned(*box, "Mark", {0.5f, 0.5f}, {0, 0}, {28, 28})->addComponent<engine::ui::Image>();
    mark->setSprite(pics.star);
    mark->setColor(engine::Color::rgba8(255, 190, 30));
    t->setCheckmark(mark);
    // Pinned to the right side, it covers x 50 to 170 of the toggle's 180, clear of the box, which
    // ends at 12 + 34 = 46.
    label(pinned(*o, "Label", {1, 0.5f}, {-10, 0}, {120, 40}), "Sparkles", kLabelSize,
          engine::Color::white());
    // The scene stops the sparkles while building them, so they wait for a call with true from
    // here.
    t->onValueChanged().add([r = engine::Ref<Director>(&d)](bool on) {
        if (r) r->setSparkles(on);
    });
}

// Stacks two parts in one place of the row: the bar from y 24 to 50 and its label from 54 to 80.
void addSlider(engine::GameObject& canvas, Director& d, const Pictures& pics) {
    label(pinned(canvas, "Volume Label", {0, 0}, {390, kRowY + 34}, {200, 26}), "Volume", 18, kInk);
    engine::GameObject* o = pinned(canvas, "Volume Slider", {0, 0}, {390, kRowY + 4}, {200, 26});
    panel(o, pics, engine::Color::rgba8(200, 205, 215));
    auto* s = o->addComponent<engine::ui::Slider>();
    // The inset of 4 leaves a margin of track around the coloured fill. The handle's area has no
    // inset, so it spans the full width.
    engine::GameObject* fillArea = filling(*o, "Fill Area", 4);
    engine::GameObject* fill = filling(*fillArea, "Fill");
    panel(fill, pics, engine::Color::rgba8(60, 160, 240));
    engine::GameObject* handleArea = filling(*o, "Handle Slide Area");
    engine::GameObject* handle = engine::ui::createUiChild(*handleArea, "Handle");
    engine::ui::RectTransform::of(*handle).setSizeDelta({30, 4});
    auto* knob = handle->addComponent<engine::ui::Image>();
    knob->setSprite(pics.disc);
    knob->setColor(engine::Color::white());
    s->setFillRect(&engine::ui::RectTransform::of(*fill));
    s->setHandleRect(&engine::ui::RectTransform::of(*handle));
    // Repeats the starting volume the scene gives the audio source. It is set without a
    // notification, as the source already has this value.
    s->setValueWithoutNotify(0.7f);
    s->onValueChanged().add([r = engine::Ref<Director>(&d)](float v) {
        if (r) r->setVolume(v);
    });
}

void addDropdown(engine::GameObject& canvas, Director& d, const Pictures& pics) {
    engine::GameObject* o = pinned(canvas, "Sky Dropdown", {0, 0}, {610, kRowY}, {170, kWidgetHeight});
    panel(o, pics, engine::Color::white());
    auto* drop = o->addComponent<engine::ui::Dropdown>();
    drop->setCaptionText(label(filling(*o, "Label", 8), "", kLabelSize, kInk));
    // The order matters: the index goes unchanged to the director, which reads 0 as day, 1 as
    // evening and 2 as night.
    drop->addOptions(std::vector<std::string>{"Day", "Evening", "Night"});
    // Comes after the options, since before that there is no option to show in the empty caption.
    drop->refreshShownValue();
    drop->onValueChanged().add([r = engine::Ref<Director>(&d)](int i) {
        if (r) r->setSky(i);
    });
}

// Hint and typed text are separate children with the same inset and alignment, so typing starts
// where the hint stood.
void addPasswordField(engine::GameObject& canvas, const Pictures& pics) {
    engine::GameObject* o = pinned(canvas, "Password Field", {0, 0}, {800, kRowY}, {230, kWidgetHeight});
    panel(o, pics, engine::Color::white());
    auto* field = o->addComponent<engine::ui::InputField>();
    auto* hint = label(filling(*o, "Placeholder", 14), "password", kLabelSize,
                       engine::Color::rgba8(150, 155, 165), Alignment::MiddleLeft);
    auto* shown = label(filling(*o, "Text", 14), "", kLabelSize, kInk, Alignment::MiddleLeft);
    field->setTextComponent(shown);
    field->setPlaceholder(hint);
    field->setContentType(engine::ui::ContentType::Password);
    field->setCharacterLimit(16);
}

// The content is 12 x 44 + 8 = 536 high in a view of 260, so a little under half of the list is
// visible at once.
void addList(engine::GameObject& canvas, const Pictures& pics) {
    auto parts =
        engine::ui::createScrollView(canvas, "Lesson List", {210, 260}, {210, kListItems * kListRow + 8});
    auto& rt = engine::ui::RectTransform::of(*parts.view);
    // Pins the view to the lower right corner in the way `pinned` does for objects it creates
    // itself. At 100 up it stays clear of the widget row, whose panels end at 20 + 56 = 76.
    rt.setPivot({1, 0});
    rt.setPlacement({1, 0}, {1, 0}, {-20, 100}, {210, 260});
    if (auto* bg = parts.view->getComponent<engine::ui::Image>()) bg->setColor(engine::Color{1, 1, 1, 0.55f});
    parts.scroll->setHorizontal(false);
    for (int i = 0; i < kListItems; ++i) {
        // Rows hang from the content's top left corner, so y counts downwards from -6. The last
        // one, i = 11, starts at -490 and ends at -528, 8 short of the content's end.
        engine::GameObject* row = pinned(*parts.content->gameObject(), "Row " + std::to_string(i + 1), {0, 1},
                                         {6, -6 - static_cast<float>(i) * kListRow}, {198, kListRow - 6});
        panel(row, pics, i % 2 ? engine::Color::rgba8(255, 230, 180) : engine::Color::rgba8(190, 230, 255));
        row->addComponent<engine::ui::Button>();
        label(filling(*row, "Label", 6), "Lesson " + std::to_string(i + 1), 20, kInk);
    }
}

void addVideoDisplay(engine::GameObject& canvas) {
    engine::GameObject* o = pinned(canvas, "Teacher Video", {1, 1}, {-20, -20}, {300, 170});
    // The picture takes no pointer hits, so it does not block what lies beneath it.
    o->addComponent<engine::ui::RawImage>()->setRaycastTarget(false);
    auto* player = o->addComponent<engine::LocalVideoPlayer>();
    player->setClip(engine::makeVideoClip("Teacher idle loop", kIdleClipSeconds));
    player->setLoop(true);
    player->play();
}

} // namespace

// Widgets that act on the scene are given the director; the password field, the list and the video
// work without it. The row ends at x 800 + 230 = 1030, so on a narrower canvas the password field
// would run off the right side.
void buildUi(engine::World& world, Director& director, const Pictures& pics) {
    engine::GameObject* canvas = engine::ui::createCanvas(world, "Canvas");
    label(pinned(*canvas, "Hint", {0, 1}, {20, -16}, {760, 34}),
          "AppDemo: tap the ball, try the widgets; Esc quits", 22, engine::Color::white(),
          Alignment::UpperLeft);
    addButton(*canvas, director, pics);
    addToggle(*canvas, director, pics);
    addSlider(*canvas, director, pics);
    addDropdown(*canvas, director, pics);
    addPasswordField(*canvas, pics);
    addList(*canvas, pics);
    addVideoDisplay(*canvas);
}

} // namespace app::demo
