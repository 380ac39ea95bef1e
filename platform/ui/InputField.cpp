/*
 * Keeps the text and pushes it to the child Texts. Set, typed and deleted text all goes through
 * Apply, which stores it, refreshes the view and then notifies; set text and changed rules pass
 * Filter first, while typed characters go one by one through Accepts.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Utf8.h"

namespace plat {

void InputField::OnAttach() { RectTransform::Of(object()); }

Text* InputField::TextComponent() {
    // The child is looked up whenever the Ref is empty, so one that appears later is still found.
    if (!textComponent && object())
        if (Object* child = object()->Find("Text")) textComponent = RefOf(child->GetComponent<Text>());
    return textComponent.get();
}

Text* InputField::Placeholder() {
    if (!placeholder && object())
        if (Object* child = object()->Find("Placeholder")) placeholder = RefOf(child->GetComponent<Text>());
    return placeholder.get();
}

bool InputField::Accepts(std::string_view current, std::string_view ch) const {
    if (limit_ > 0 && Utf8Length(current) >= limit_) return false;
    if (contentType_ == ContentType::IntegerNumber) {
        if (ch.size() != 1) return false;
        char c = ch[0];
        if (c >= '0' && c <= '9') return true;
        return c == '-' && current.empty();
    }
    return true;
}

std::string InputField::Filter(std::string_view text) const {
    std::string out;
    ForEachUtf8Char(text, [&](std::string_view ch) {
        // Checked against the output so far: a whole number field turns "1-2" into "12" and "a-5"
        // into "-5".
        if (Accepts(out, ch)) out.append(ch);
    });
    return out;
}

void InputField::Apply(std::string text, bool notify) {
    if (text == text_) {
        // Equal text still refreshes, since a new content type can change how it is drawn.
        Refresh();
        return;
    }
    text_ = std::move(text);
    Refresh();
    // Comes last, as the handler may destroy the field.
    if (notify) onValueChanged(text_);
}

void InputField::SetText(std::string_view text) { Apply(Filter(text), true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Apply(Filter(text), false); }

void InputField::SetCharacterLimit(size_t limit) {
    limit_ = limit;
    // Cuts text already over the limit, without an event: "hello" with limit 3 becomes "hel".
    Apply(Filter(text_), false);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Apply(Filter(text_), false);
}

void InputField::Type(std::string_view typed) {
    Ref<Component> self = SelfRef();
    ForEachUtf8Char(typed, [&](std::string_view ch) {
        // A change handler may destroy the field; stop typing into it then.
        if (!self || !Accepts(text_, ch)) return;
        Apply(text_ + std::string(ch), true);
    });
}

void InputField::Backspace() {
    size_t n = Utf8Length(text_);
    if (n == 0) return;
    // Cuts by whole characters, so a multi-byte one goes in one step.
    Apply(std::string(Utf8Prefix(text_, n - 1)), true);
}

void InputField::EndEdit() { onEndEdit(text_); }

std::string InputField::DisplayText() const {
    if (contentType_ != ContentType::Password) return text_;
    return std::string(Utf8Length(text_), '*');
}

void InputField::Refresh() {
    if (Text* shown = TextComponent()) {
        shown->SetText(DisplayText());
        // Tags typed by the user are shown as typed.
        shown->SetRichText(false);
    }
    if (Text* ph = Placeholder())
        if (ph->object()) ph->object()->SetActive(text_.empty());
}

}  // namespace plat
