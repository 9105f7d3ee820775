// A one-line text entry: typed text from the platform, plain or masked as a password.
//
// A click gives the field the keyboard (UiSystem::setFocusedField); a press elsewhere, submit() or
// deactivate() ends the edit and raises onEndEdit with the text. The platform feeds characters through
// insertText and backspace (the desktop program from its text-input events). The text component shows the
// display text: the text itself, or one mask character per character for passwords; changing the content
// type refreshes it at once.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;
class Text;

// What a field accepts and how it shows it.
enum class ContentType {
    Standard,      // any text, shown as typed
    Password,      // any text, shown masked
    IntegerNumber, // digits with an optional leading minus
};

// An editable text field.
class InputField : public Cloneable<InputField, Selectable> {
public:
    // The text as entered (never masked).
    const std::string& text() const { return text_; }
    // Replace the text (filtered by the content type and limit); raises onValueChanged when it changes.
    void setText(std::string utf8);
    // Replace the text without raising onValueChanged.
    void setTextWithoutNotify(std::string utf8);
    // Empty the text.
    void clear() { setText({}); }
    // What the field accepts and whether it masks.
    ContentType contentType() const { return type_; }
    // Change the content type; the displayed text is refreshed at once.
    void setContentType(ContentType t);
    // Longest text in characters (code points); 0 for no limit.
    int characterLimit() const { return limit_; }
    void setCharacterLimit(int n);
    // The character shown for each masked character.
    const std::string& maskCharacter() const { return mask_; }
    void setMaskCharacter(std::string utf8);

    // The Text showing the display text, or nullptr.
    Text* textComponent() const;
    void setTextComponent(Text* t);
    // Shown while the text is empty, or nullptr.
    Graphic* placeholder() const;
    void setPlaceholder(Graphic* g);
    // The text as shown: masked for passwords.
    std::string displayText() const;
    // Write the display text to the text component and show or hide the placeholder now.
    void forceLabelUpdate();

    // Whether the field has the keyboard.
    bool isFocused() const;
    // Take the keyboard (when interactable).
    void activate();
    // Give the keyboard back, ending the edit.
    void deactivate();
    // Append typed text at the end (only while focused); a newline ends the edit.
    void insertText(std::string_view utf8);
    // Remove the last character (only while focused).
    void backspace();

    // Listeners called with the text after each change.
    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    // Listeners called with the text when an edit ends.
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }

    void pointerClick(const UiPointerEvent&) override { activate(); }
    void remapReferences(const Remap& r) override;
    void start() override { forceLabelUpdate(); }
    // A field switched off while edited ends its edit.
    void onDisable() override;

private:
    friend class UiSystem;
    std::string filtered(std::string_view utf8, int existing) const;
    void set(std::string utf8, bool notify);
    void focusLost();

    std::string text_;
    ContentType type_ = ContentType::Standard;
    int limit_ = 0;
    std::string mask_ = "*";
    Ref<Component> textComponent_;
    Ref<Component> placeholder_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

} // namespace engine::ui
