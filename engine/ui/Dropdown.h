// A drop-down: a caption showing the selected option and a list opened by a click.
//
// The open list is built on the root canvas in front of everything (its own canvas at sorting order
// kListSortingOrder) with a screen-covering blocker behind it: a click on an item selects it and closes the
// list, a click anywhere else only closes it. Long lists scroll.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

// One entry of a drop-down.
struct DropdownOption {
    std::string text;
    SpriteRef image = nullptr;
};

// A pick-one list.
class Dropdown : public Cloneable<Dropdown, Selectable> {
public:
    // Sorting order of the open list's canvas (the blocker sits one below).
    static constexpr int kListSortingOrder = 30000;

    // The options in order.
    const std::vector<DropdownOption>& options() const { return options_; }
    // Remove every option; the selection returns to 0 without raising onValueChanged.
    void clearOptions();
    // Append options with these texts.
    void addOptions(const std::vector<std::string>& texts);
    // Append options.
    void addOptions(const std::vector<DropdownOption>& options);

    // Index of the selected option (0 when there are none).
    int value() const { return value_; }
    // Select an option (clamped to the options); raises onValueChanged when it changes.
    void setValue(int index);
    // Select an option without raising onValueChanged.
    void setValueWithoutNotify(int index);
    // Text of the selected option, or empty text without options.
    std::string selectedText() const;
    // Listeners called with the newly selected index.
    Event<int>& onValueChanged() { return onValueChanged_; }

    // The Text showing the selected option's text, or nullptr.
    Text* captionText() const;
    void setCaptionText(Text* t);
    // Write the selected option's text to the caption now.
    void refreshShownValue();

    // Whether the list is open.
    bool isOpen() const { return static_cast<bool>(list_); }
    // Open the list (when interactable and there are options).
    void show();
    // Close the list.
    void hide();
    // Height of a list item (0: the drop-down's own height).
    float itemHeight() const { return itemHeight_; }
    void setItemHeight(float h) { itemHeight_ = h; }
    // Items visible before the list scrolls.
    int maxVisibleItems() const { return maxVisible_; }
    void setMaxVisibleItems(int n) { maxVisible_ = n < 1 ? 1 : n; }
    // Colours of the list background, the selected item and the item texts.
    void setListColors(Color background, Color selected, Color text);
    // The open list's root object, or nullptr.
    GameObject* listObject() const { return list_.get(); }
    // The open list's item objects in option order (empty when closed).
    std::vector<GameObject*> listItems() const;

    void pointerClick(const UiPointerEvent&) override;
    void remapReferences(const Remap& r) override;
    // A drop-down switched off closes its list.
    void onDisable() override;

private:
    friend class DropdownItem;
    void set(int index, bool notify);
    void pick(int index);

    std::vector<DropdownOption> options_;
    int value_ = 0;
    Ref<Component> caption_;
    float itemHeight_ = 0;
    int maxVisible_ = 6;
    Color listColor_ = Color::white();
    Color selectedColor_ = Color::rgba8(200, 220, 255);
    Color textColor_ = Color::black();
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    Event<int> onValueChanged_;
};

} // namespace engine::ui
