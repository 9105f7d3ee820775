/*
 * Keeps a selected index into a list of options, mirrors its text into a caption and builds a
 * temporary list of clickable rows on the root canvas. A click runs show(), which creates a
 * blocker and a scroll view with one row per option. A row's click goes through pick() and the
 * blocker's through hide(), and both end with the two objects destroyed and their references
 * cleared. Selection changes made through set() store the value and refresh the caption before
 * listeners hear of them.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

// One row of an open list: a click picks its option.
class DropdownItem : public Cloneable<DropdownItem>, public PointerHandler {
public:
    DropdownItem() = default;
    DropdownItem(Dropdown* owner, int index) : owner_(owner), index_(index) {}
    bool handlesPress() const override { return isActiveAndEnabled(); }
    void pointerClick(const UiPointerEvent&) override {
        // When the owner reference yields no drop-down, the cast gives null and the click does
        // nothing.
        if (auto* d = dynamic_cast<Dropdown*>(owner_.get())) d->pick(index_);
    }
    void remapReferences(const Remap& r) override { r(owner_); }

private:
    Ref<Component> owner_;
    int index_ = 0;
};

namespace {

constexpr float kItemTextInset = 10;

// Covers the screen behind an open list: a click closes the list.
class DropdownBlocker : public Cloneable<DropdownBlocker>, public PointerHandler {
public:
    DropdownBlocker() = default;
    explicit DropdownBlocker(Dropdown* owner) : owner_(owner) {}
    bool handlesPress() const override { return isActiveAndEnabled(); }
    void pointerClick(const UiPointerEvent&) override {
        if (auto* d = dynamic_cast<Dropdown*>(owner_.get())) d->hide();
    }
    void remapReferences(const Remap& r) override { r(owner_); }

private:
    Ref<Component> owner_;
};

} // namespace

void Dropdown::clearOptions() {
    options_.clear();
    value_ = 0;
    refreshShownValue();
}

// The selection index is left alone, so filling an empty drop-down shows its first option without
// an event.
void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        options_.push_back({t, nullptr});
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<DropdownOption>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    refreshShownValue();
}

void Dropdown::set(int index, bool notify) {
    int last = static_cast<int>(options_.size()) - 1;
    // With three options, index 7 becomes 2 and -1 becomes 0. Without options last is -1, and the
    // inner max keeps the upper bound at 0, since std::clamp requires ordered bounds.
    index = std::clamp(index, 0, std::max(last, 0));
    bool changed = index != value_;
    value_ = index;
    refreshShownValue();
    // Runs last so a listener that reads value() or the caption sees the new selection.
    if (changed && notify) onValueChanged_.invoke(value_);
}

void Dropdown::setValue(int index) {
    set(index, true);
}

void Dropdown::setValueWithoutNotify(int index) {
    set(index, false);
}

std::string Dropdown::selectedText() const {
    if (value_ < 0 || value_ >= static_cast<int>(options_.size())) return {};
    return options_[static_cast<size_t>(value_)].text;
}

Text* Dropdown::captionText() const {
    return dynamic_cast<Text*>(caption_.get());
}

void Dropdown::setCaptionText(Text* t) {
    caption_ = Ref<Component>(t);
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    if (Text* t = captionText()) t->setText(selectedText());
}

void Dropdown::setListColors(Color background, Color selected, Color text) {
    listColor_ = background;
    selectedColor_ = selected;
    textColor_ = text;
}

void Dropdown::pointerClick(const UiPointerEvent&) {
    if (isOpen())
        hide();
    else
        show();
}

// The index arrives by value, so it outlives the row that hide() destroys. Closing first means
// listeners run with isOpen() already false.
void Dropdown::pick(int index) {
    hide();
    setValue(index);
}

// Builds the list from the options as they are now; options added while it is open appear only
// after it is reopened.
void Dropdown::show() {
    if (isOpen() || !isInteractable() || options_.empty() || !world()) return;
    Canvas* canvas = gameObject()->getComponentInParent<Canvas>();
    if (!canvas) return;
    GameObject* rootObj = const_cast<Canvas*>(canvas->rootCanvas())->gameObject();
    RectTransform& root = RectTransform::of(*rootObj);
    RectTransform& self = RectTransform::of(*gameObject());

    GameObject* blocker = createUiChild(*rootObj, "Blocker");
    RectTransform::of(*blocker).stretchToParent();
    // The blocker must already sit under the root canvas here: setSortingOrder turns on
    // overrideSorting only for a nested canvas, and without that the order would not apply.
    blocker->addComponent<Canvas>()->setSortingOrder(kListSortingOrder - 1);
    blocker->addComponent<Image>()->setColor(Color::clear());
    blocker->addComponent<DropdownBlocker>(this);
    blocker_ = blocker;

    // The list hangs below the drop-down, or above it when there is no room below.
    auto corners = self.worldCorners();
    // Both corners are converted to the root's local space, so the sizes and the room check below
    // share the units of the root's rect.
    Vec2 lowLeft = root.worldToLocal(corners[0].xy());
    Vec2 topRight = root.worldToLocal(corners[2].xy());
    float width = topRight.x - lowLeft.x;
    float rowHeight = itemHeight_ > 0 ? itemHeight_ : topRight.y - lowLeft.y;
    int n = static_cast<int>(options_.size());
    float height = rowHeight * static_cast<float>(std::min(n, maxVisible_));
    Rect rootRect = root.rect();
    // Below also wins when neither side has room. In a root spanning y -360 to 360, a drop-down
    // from -300 to -270 with a 180-high list would reach -480 below but only -90 above, so it
    // opens upwards with its top at -90.
    bool below = lowLeft.y - height >= rootRect.y || topRight.y + height > rootRect.y + rootRect.height;
    Vec2 topLeft = below ? Vec2{lowLeft.x, lowLeft.y} : Vec2{lowLeft.x, topRight.y + height};

    ScrollViewParts parts = createScrollView(*rootObj, "Dropdown List", {width, height},
                                             {width, rowHeight * static_cast<float>(n)});
    RectTransform& listRect = RectTransform::of(*parts.view);
    // A top-left pivot lets the position below name the list's top-left corner directly.
    listRect.setPivot({0, 1});
    listRect.setAnchoredPosition(
        topLeft - Vec2{rootRect.x + rootRect.width * 0.5f, rootRect.y + rootRect.height * 0.5f});
    parts.view->addComponent<Canvas>()->setSortingOrder(kListSortingOrder);
    parts.view->getComponent<Image>()->setColor(listColor_);
    parts.scroll->setHorizontal(false);
    // Stretching the content across its parent makes a width delta of 0 mean full width, while the
    // height comes from the row count alone.
    parts.content->setAnchors({0, 1}, {1, 1});
    parts.content->setSizeDelta({0, rowHeight * static_cast<float>(n)});
    list_ = parts.view;

    Text* caption = captionText();
    float fontSize = caption ? caption->fontSize() : rowHeight * 0.5f;
    for (int i = 0; i < n; ++i) {
        GameObject* item = createUiChild(*parts.content->gameObject(), "Item " + std::to_string(i));
        RectTransform& ir = RectTransform::of(*item);
        ir.setPivot({0.5f, 1});
        // Each row hangs from the top edge of the content: with 30-unit rows, row 2 sits at -60.
        ir.setPlacement({0, 1}, {1, 1}, {0, -rowHeight * static_cast<float>(i)}, {0, rowHeight});
        item->addComponent<Image>()->setColor(i == value_ ? selectedColor_ : listColor_);
        item->addComponent<DropdownItem>(this, i);
        GameObject* label = createUiChild(*item, "Item Label");
        RectTransform& lr = RectTransform::of(*label);
        lr.setAnchors({0, 0}, {1, 1});
        lr.setOffsets({kItemTextInset, 0}, {-kItemTextInset, 0});
        auto* text = label->addComponent<Text>();
        text->setText(options_[static_cast<size_t>(i)].text);
        text->setColor(textColor_);
        text->setFontSize(fontSize);
        text->setAlignment(Alignment::MiddleLeft);
    }
    // Start with the selected option in view.
    parts.scroll->setContentPosition({0, rowHeight * static_cast<float>(value_)});
}

// Does nothing harmful when the list is already closed. The references are cleared even without a
// world, so isOpen() turns false at once.
void Dropdown::hide() {
    if (World* w = world()) {
        if (GameObject* l = list_.get()) w->destroy(l);
        if (GameObject* b = blocker_.get()) w->destroy(b);
    }
    list_ = {};
    blocker_ = {};
}

std::vector<GameObject*> Dropdown::listItems() const {
    std::vector<GameObject*> out;
    GameObject* list = list_.get();
    // This path must match the child names of the scroll view that show() creates; if it finds
    // nothing, the result is empty.
    GameObject* content = list ? list->findChild("Viewport/Content") : nullptr;
    if (!content) return out;
    for (auto& ch : content->children())
        out.push_back(ch.get());
    return out;
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    hide();
}

void Dropdown::remapReferences(const Remap& r) {
    Selectable::remapReferences(r);
    r(caption_);
    // An open list belongs to the original.
    list_ = {};
    // With the references kept, the copy would report itself open and its hide() would destroy the
    // original's list.
    blocker_ = {};
}

} // namespace engine::ui
