/*
 * Holds the text of a one-line field and passes every change through set(), which filters it,
 * stores it, updates the label and placeholder, and then notifies listeners. Typing reaches it
 * through insertText and backspace, which act only while the field has focus. The focus itself
 * lives in UiSystem, which the field asks and updates, so no flag here can disagree with it.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// `existing` is the number of code points already in front of the new text. With a limit of 5 and
// 3 present, "1234" yields "12".
std::string InputField::filtered(std::string_view utf8, int existing) const {
    std::string out;
    int count = existing;
    for (char32_t c : CodePoints(utf8)) {
        if (limit_ > 0 && count >= limit_) break;
        if (c < 0x20 || c == 0x7F) continue; // control characters never enter a one-line field
        if (type_ == ContentType::IntegerNumber) {
            bool digit = c >= '0' && c <= '9';
            // A minus counts only as the very first character, so "-4-2" becomes "-42".
            bool sign = c == '-' && count == 0;
            if (!digit && !sign) continue;
        }
        appendUtf8(out, c);
        // Only kept characters are counted, so rejected ones use up none of the limit.
        ++count;
    }
    return out;
}

void InputField::set(std::string utf8, bool notify) {
    std::string next = filtered(utf8, 0);
    bool changed = next != text_;
    text_ = std::move(next);
    forceLabelUpdate();
    if (changed && notify) onValueChanged_.invoke(text_);
}

void InputField::setText(std::string utf8) {
    set(std::move(utf8), true);
}

void InputField::setTextWithoutNotify(std::string utf8) {
    set(std::move(utf8), false);
}

void InputField::setContentType(ContentType t) {
    type_ = t;
    // Switching to a number field drops what it would not accept.
    set(text_, true);
}

void InputField::setCharacterLimit(int n) {
    limit_ = n < 0 ? 0 : n;
    set(text_, true);
}

void InputField::setMaskCharacter(std::string utf8) {
    mask_ = std::move(utf8);
    forceLabelUpdate();
}

Text* InputField::textComponent() const {
    return dynamic_cast<Text*>(textComponent_.get());
}

void InputField::setTextComponent(Text* t) {
    textComponent_ = Ref<Component>(t);
    forceLabelUpdate();
}

Graphic* InputField::placeholder() const {
    return dynamic_cast<Graphic*>(placeholder_.get());
}

void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = Ref<Component>(g);
    forceLabelUpdate();
}

std::string InputField::displayText() const {
    if (type_ != ContentType::Password) return text_;
    std::string out;
    // Repeats the mask per code point rather than per byte, so a multi-byte letter shows as one
    // mask.
    for (int i = codePointCount(text_); i > 0; --i)
        out += mask_;
    return out;
}

void InputField::forceLabelUpdate() {
    if (Text* t = textComponent()) t->setText(displayText());
    if (Graphic* p = placeholder()) p->setEnabled(text_.empty());
}

bool InputField::isFocused() const {
    World* w = world();
    if (!w) return false;
    auto* ui = w->findSystem<UiSystem>();
    return ui && ui->focusedField() == this;
}

void InputField::activate() {
    if (!isInteractable()) return;
    if (World* w = world()) w->system<UiSystem>().setFocusedField(this);
}

void InputField::deactivate() {
    if (!isFocused()) return;
    // isFocused() returned true, which implies that world() is not null.
    world()->system<UiSystem>().setFocusedField(nullptr);
}

void InputField::focusLost() {
    onEndEdit_.invoke(text_);
}

void InputField::insertText(std::string_view utf8) {
    if (!isFocused()) return;
    // Text after the first line break is dropped: "ab\ncd" adds "ab" and then ends editing.
    // Without a break, substr takes the whole input.
    size_t nl = utf8.find_first_of("\r\n");
    std::string add = filtered(utf8.substr(0, nl), codePointCount(text_));
    // The joined text is filtered again from zero, which keeps what was already accepted.
    if (!add.empty()) set(text_ + add, true);
    if (nl != std::string_view::npos) deactivate();
}

void InputField::backspace() {
    if (!isFocused() || text_.empty()) return;
    set(removeLastCodePoint(text_), true);
}

void InputField::onDisable() {
    Selectable::onDisable();
    // Gives up the focus, so UiSystem does not keep a disabled field as its focused one.
    deactivate();
}

void InputField::remapReferences(const Remap& r) {
    Selectable::remapReferences(r);
    r(textComponent_);
    r(placeholder_);
}

} // namespace engine::ui
