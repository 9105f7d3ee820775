/*
 * Builds the first-run screens and popups in code: the age and gender picker, the language picker,
 * the parent gate and the parent's form. Each builder creates its nodes, adds the component that
 * runs the screen and stores pointers to the parts in that component's fields, so the behaviour
 * lives in those components and only layout, colours and texts are here. The terms have to be in
 * the localization table before anything is built, because labels are translated while they are
 * created.
 */
#include "shell/firstrun/FirstRunBuild.h"

#include <string>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "framework/core/Services.h"
#include "shell/firstrun/SelectAgeScript.h"
#include "shell/firstrun/SelectLangScript.h"
#include "shell/firstrun/popupStack.h"
#include "shell/menu/MenuBuild.h"
#include "shell/menu/MenuTerms.h"

namespace kibo {
namespace {
// The Next button's label stands left of the arrow drawn in its picture.
constexpr engine::Vec2 kNextLabelSpan{0.06f, 0.82f};

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace mb = menubuild;
namespace ui = engine::ui;

// The age strip: the ages, their spacing (well over twice the pointer's reach, so one item is in reach at
// a time) and where the strip starts, a little off the pointer so the first snap shows.
constexpr int kFirstAge = 3, kLastAge = 6;
constexpr float kAgeSpacing = 220;
constexpr float kStripStartX = -30;
constexpr Vec2 kAgeItemSize{180, 180};
constexpr float kAgeFontSize = 130;
constexpr Vec2 kStripArea{1280, 260};
constexpr float kStripY = 40;
constexpr Vec2 kPointerPos{0, -120};
// Where clouds start (right of the screen) and their size.
constexpr float kCloudStartX = 760;
// Each height becomes one CloudPos node in the age picker.
constexpr float kCloudHeights[] = {260, 150, -260};
constexpr Vec2 kCloudSize{240, 130};

constexpr Color kSky = Color::rgba8(170, 225, 250);
constexpr Color kText = Color::rgba8(60, 40, 90);
constexpr Color kButton = Color::rgba8(250, 140, 40);
constexpr Color kNextColor = Color::rgba8(60, 180, 75);
constexpr Color kBoyColor = Color::rgba8(90, 150, 240);
constexpr Color kGirlColor = Color::rgba8(240, 120, 170);
constexpr Color kMarkColor = Color::rgba8(60, 180, 75);
constexpr Color kCloudColor = Color::rgba8(255, 255, 255, 230);
constexpr Color kDim = Color::rgba8(20, 10, 40, 170);
constexpr Color kPanel = Color::rgba8(255, 250, 235);
constexpr Color kField = Color::rgba8(255, 255, 255);
constexpr Color kPlaceholder = Color::rgba8(150, 150, 150);

// The first column is the key, which also serves as its own text in the second; the third is
// Vietnamese. Both public builders call this, so either one can be used without the other.
void addFirstRunTerms(engine::Localization& table) {
    static constexpr TermTexts kEntries[] = {
        {FirstRunTerms::kAgeTitle, FirstRunTerms::kAgeTitle, "Bé nhà mình bao nhiêu tuổi?"},
        {FirstRunTerms::kBoy, FirstRunTerms::kBoy, "Bé trai"},
        {FirstRunTerms::kGirl, FirstRunTerms::kGirl, "Bé gái"},
        {FirstRunTerms::kNext, FirstRunTerms::kNext, "Tiếp"},
        {FirstRunTerms::kLanguageTitle, FirstRunTerms::kLanguageTitle, "Chọn ngôn ngữ học"},
        {FirstRunTerms::kGateTitle, FirstRunTerms::kGateTitle, "Dành cho phụ huynh: chọn đáp án"},
        {FirstRunTerms::kFormTitle, FirstRunTerms::kFormTitle, "Thông tin phụ huynh"},
        {FirstRunTerms::kPhone, FirstRunTerms::kPhone, "Số điện thoại"},
        {FirstRunTerms::kName, FirstRunTerms::kName, "Tên của bạn"},
        {FirstRunTerms::kContinue, FirstRunTerms::kContinue, "Tiếp tục"},
        {popupStack::kTermPhoneTooShort, popupStack::kTermPhoneTooShort, "Số điện thoại quá ngắn"},
        {popupStack::kTermNameTooShort, popupStack::kTermNameTooShort, "Tên tài khoản quá ngắn"},
        {popupStack::kTermNoBirthYear, popupStack::kTermNoBirthYear, "Bạn chưa chọn năm sinh"},
    };
    addTerms(table, kEntries);
}

void background(GameObject& obj) {
    obj.addComponent<ui::Image>()->setColor(kSky);
}

GameObject* title(GameObject& parent, const char* term) {
    GameObject* obj = mb::node(parent, "Title", {0, 290}, {1000, 90});
    mb::text(*obj, translate(term), 56, kText);
    return obj;
}

ui::Button* nextButton(GameObject& parent, const std::filesystem::path& dir) {
    return mb::button(parent, "BtnNext", {500, -280}, {220, 110}, mb::picture(dir, "btn-next"), kNextColor,
                      translate(FirstRunTerms::kNext), kNextLabelSpan);
}

// A toggle button: child 0 its label, child 1 its selection mark.
ui::Button* genderButton(GameObject& parent, const char* name, Vec2 pos, const std::filesystem::path& dir,
                         const char* picture, Color color, const char* term) {
    // The button is made without a label of its own, so that the label and mark added next become
    // children 0 and 1. Swapping the two steps would swap their places.
    ui::Button* button = mb::button(parent, name, pos, {150, 150}, mb::picture(dir, picture), color);
    GameObject* obj = button->gameObject();
    mb::text(*mb::node(*obj, "Label", {0, -100}, {220, 50}), translate(term), 36, kText);
    GameObject* mark = mb::node(*obj, "Mark", {0, 0}, {190, 190});
    // At 190 across, the mark covers the whole 150 button. It must not take pointer hits, or it
    // would keep taps from the button beneath.
    mb::image(*mark, mb::picture(dir, "mark"), kMarkColor)->setRaycastTarget(false);
    return button;
}

// The drag area holds a slider, which holds the content with the ages. The moving parts are thus
// separate from the area that receives the drag, which stays in place.
SelectAgeScript* buildAgePicker(GameObject& screens, const std::filesystem::path& dir) {
    GameObject* obj = mb::fill(screens, "SelectAge");
    auto* picker = obj->addComponent<SelectAgeScript>();
    background(*obj);

    GameObject* clouds = mb::fill(*obj, "Clouds");
    // These nodes have no size and only mark places. A 240-wide cloud centred on x 760 has its
    // left edge at 640, which is half the strip area's width of 1280.
    for (float y : kCloudHeights)
        picker->CloudPosList.emplace_back(mb::node(*clouds, "CloudPos", {kCloudStartX, y}, {0, 0}));
    // Two cloud templates are made, the first 240 by 130 and the second at 0.7 of that, 168 by 91.
    // They are not placed under the screen; CloudList keeps them alive through shared pointers.
    for (int i = 0; i < 2; ++i) {
        auto cloud = std::shared_ptr<GameObject>(GameObject::makeTemplate("Cloud"));
        ui::RectTransform::of(*cloud).setSizeDelta(i == 0 ? kCloudSize
                                                          : Vec2{kCloudSize.x * 0.7f, kCloudSize.y * 0.7f});
        mb::image(*cloud, mb::picture(dir, "cloud"), kCloudColor)->setRaycastTarget(false);
        picker->CloudList.push_back(std::move(cloud));
    }
    title(*obj, FirstRunTerms::kAgeTitle);

    GameObject* area = mb::node(*obj, "Strip", {0, kStripY}, kStripArea);
    // The picture is invisible but gives the area something for the pointer to hit, so a drag can
    // also start between the numbers.
    area->addComponent<ui::Image>()->setColor(Color::clear());
    // The drag component only needs to know its picker, so it is linked here as soon as it is
    // added.
    area->addComponent<AgeStripDrag>()->picker = picker;
    GameObject* slider = mb::node(*area, "Slider", {kStripStartX, 0}, {0, 0});
    GameObject* content = mb::node(*slider, "Content", {0, 0}, {0, 0});
    // Ages 3 to 6 stand at x 0, 220, 440 and 660, which leaves 40 between items 180 wide. They are
    // created in rising order, so child i of the content is age 3 + i; changing the first age
    // shifts that relation.
    for (int age = kFirstAge; age <= kLastAge; ++age) {
        GameObject* item = mb::node(*content, "Age" + std::to_string(age),
                                    {kAgeSpacing * static_cast<float>(age - kFirstAge), 0}, kAgeItemSize);
        mb::text(*item, std::to_string(age), kAgeFontSize, SelectAgeScript::kOtherColor);
    }
    GameObject* pointer = mb::node(*obj, "Pointer", kPointerPos, {50, 70});
    // The pointer's top reaches y -85 while the drag area goes down to -90, so the two overlap
    // slightly. Without this the picture could catch a drag meant for the strip.
    mb::image(*pointer, mb::picture(dir, "age-pointer"), kText)->setRaycastTarget(false);

    // The picker gets all its parts here, after they exist; a part added to the layout has to be
    // handed over in the same way.
    picker->slider = slider;
    picker->content = content;
    picker->pointer = pointer;
    picker->btnMale = genderButton(*obj, "BtnMale", {-140, -200}, dir, "boy", kBoyColor, FirstRunTerms::kBoy);
    picker->btnFemale =
        genderButton(*obj, "BtnFemale", {140, -200}, dir, "girl", kGirlColor, FirstRunTerms::kGirl);
    picker->btnNext = nextButton(*obj, dir);
    return picker;
}

SelectLangScript* buildLanguagePicker(GameObject& screens, const std::filesystem::path& dir) {
    GameObject* obj = mb::fill(screens, "SelectLang");
    auto* picker = obj->addComponent<SelectLangScript>();
    background(*obj);
    title(*obj, FirstRunTerms::kLanguageTitle);
    struct Choice {
        const char* name;
        float x;
        const char* picture;
        Color color;
        // Plain text and not a term: each language is named in itself, so a parent can find it
        // whatever language is current.
        const char* label;
    };
    const Choice choices[] = {{"BtnEng", -230, "lang-eng", Color::rgba8(60, 90, 200), "English"},
                              {"BtnVi", 230, "lang-vi", Color::rgba8(220, 40, 40), "Tiếng Việt"}};
    // Filled in the order of the choices, so 0 is English and 1 is Vietnamese. The assignments
    // after the loop rely on that order.
    ui::Button* buttons[2];
    for (int i = 0; i < 2; ++i) {
        const Choice& c = choices[i];
        buttons[i] = mb::button(*obj, c.name, {c.x, 20}, {320, 220}, mb::picture(dir, c.picture), c.color);
        // The button's lower edge is 110 below its centre, and the label spans 120 to 180 below
        // it, so the text stands just under the picture.
        mb::text(*mb::node(*buttons[i]->gameObject(), "Label", {0, -150}, {360, 60}), c.label, 44, kText);
    }
    picker->btnEng = buttons[0];
    picker->btnVi = buttons[1];
    // The picker is also given the picture of each button, taken from the button's own object.
    picker->imgEng = buttons[0]->gameObject()->getComponent<ui::Image>();
    picker->ImgVi = buttons[1]->gameObject()->getComponent<ui::Image>();
    picker->btnNext = nextButton(*obj, dir);
    return picker;
}

// Returns the inner panel, because that is where callers add their content. The whole popup, with
// its dimmed background, is the panel's parent, and that is the object to switch on and off.
GameObject* popupPanel(GameObject& parent, const char* name, Vec2 size, const std::filesystem::path& dir,
                       const char* term) {
    GameObject* popup = mb::fill(parent, name);
    popup->addComponent<ui::Image>()->setColor(kDim);
    GameObject* panel = mb::node(*popup, "Panel", {0, 0}, size);
    // One picture serves panels of different proportions, 720 by 480 and 820 by 580, so it has to
    // stretch to fill the size asked for.
    mb::image(*panel, mb::picture(dir, "panel"), kPanel)->setPreserveAspect(false);
    mb::text(*mb::node(*panel, "Title", {0, size.y / 2 - 60}, {size.x - 160, 70}), translate(term), 40,
             kText);
    return panel;
}

ui::Button* closeButton(GameObject& panel, Vec2 panelSize, const std::filesystem::path& dir) {
    // Places the button by the panel's upper right corner. For the 720 by 480 gate its centre is
    // at 310, 190, and with a size of 80 its outer edges stay 10 inside the panel.
    return mb::button(panel, "BtnClose", {panelSize.x / 2 - 50, panelSize.y / 2 - 50}, {80, 80},
                      mb::picture(dir, "btn-close"), kButton);
}

// The field's own picture is both its background and its target graphic. The typed text and the
// placeholder fill the same area with the same font size and alignment, so the hint stands exactly
// where the input will appear.
ui::InputField* inputField(GameObject& parent, const char* name, Vec2 pos, const char* term) {
    GameObject* obj = mb::node(parent, name, pos, {520, 70});
    auto* background = obj->addComponent<ui::Image>();
    background->setColor(kField);
    auto* field = obj->addComponent<ui::InputField>();
    field->setTargetGraphic(background);
    field->setTextComponent(mb::text(*mb::fill(*obj, "Text"), "", 34, kText, ui::Alignment::MiddleLeft));
    field->setPlaceholder(mb::text(*mb::fill(*obj, "Placeholder"), translate(term), 34, kPlaceholder,
                                   ui::Alignment::MiddleLeft));
    return field;
}

} // namespace

FirstRunScreens buildFirstRunScreens(GameObject& screens, const std::filesystem::path& pictureDir) {
    // Must come before the builders, which translate their titles and labels at once.
    addFirstRunTerms(localization());
    // The elements of a braced list are evaluated from left to right, so the age screen is created
    // under the parent before the language screen.
    return {buildAgePicker(screens, pictureDir), buildLanguagePicker(screens, pictureDir)};
}

// Puts both popups under one holder that carries the popupStack component. The holder stays active
// while each popup is switched off once built, so nothing shows until one of them is activated.
popupStack* buildPopups(GameObject& canvas, const std::filesystem::path& dir) {
    addFirstRunTerms(localization());
    GameObject* holder = mb::fill(canvas, "Popups");
    auto* popups = holder->addComponent<popupStack>();

    constexpr Vec2 kGateSize{720, 480};
    GameObject* gate = popupPanel(*holder, "ParentGate", kGateSize, dir, FirstRunTerms::kGateTitle);
    // The question starts empty, as do the answers below; popupStack keeps the text components so
    // that they can be filled later.
    popups->text = mb::text(*mb::node(*gate, "Question", {0, 70}, {500, 100}), "", 64, kText);
    // The answers stand at x -210, 0 and 210, which leaves 40 between buttons 170 wide. Label and
    // button are appended in the same pass, so one index means the same answer in textList and
    // answerButtons.
    for (int i = 0; i < 3; ++i) {
        ui::Button* answer = mb::button(*gate, "Answer" + std::to_string(i + 1),
                                        {-210.0f + 210.0f * static_cast<float>(i), -90}, {170, 120},
                                        mb::picture(dir, "panel"), kButton);
        popups->textList.emplace_back(mb::text(*mb::fill(*answer->gameObject(), "Label"), "", 54, kText));
        popups->answerButtons.emplace_back(answer);
    }
    popups->btnQuitParentGate = closeButton(*gate, kGateSize, dir);
    // The parent is stored, not the panel, so that switching the popup also switches its dimmed
    // background.
    popups->popUpParentGate = gate->parent();
    gate->parent()->setActive(false);

    constexpr Vec2 kFormSize{820, 580};
    GameObject* form = popupPanel(*holder, "FirstOpenPopup", kFormSize, dir, FirstRunTerms::kFormTitle);
    popups->phone = inputField(*form, "Phone", {0, 120}, FirstRunTerms::kPhone);
    popups->parentName = inputField(*form, "Name", {0, 30}, FirstRunTerms::kName);
    GameObject* drop = mb::node(*form, "YearBorn", {0, -60}, {520, 70});
    mb::image(*drop, nullptr, kField);
    // Only the dropdown and its caption are made here; no years are added to it.
    auto* years = drop->addComponent<ui::Dropdown>();
    years->setCaptionText(mb::text(*mb::fill(*drop, "Label"), "", 34, kText));
    popups->yearBorn = years;
    popups->btnContinueFirstPopup = mb::button(*form, "BtnContinue", {0, -180}, {300, 100}, nullptr,
                                               kNextColor, translate(FirstRunTerms::kContinue));
    popups->btnQuitFirstPopup = closeButton(*form, kFormSize, dir);
    // As with the gate, the stored object is the whole popup around the panel.
    popups->goFirstOpenAppPopup = form->parent();
    form->parent()->setActive(false);
    return popups;
}

} // namespace kibo
