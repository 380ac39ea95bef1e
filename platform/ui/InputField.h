#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Slot.h"
#include "platform/ui/Text.h"

namespace plat {

// An editable text field.
//
// The text is shown through `textComponent` (by default the child named
// "Text"), masked with '*' for passwords; `placeholder` (by default the child
// named "Placeholder") is shown only while the text is empty.
//
// The character limit counts characters (UTF-8 code points), 0 = none. The
// limit and the content type apply to typed and to set text alike: a whole
// number field keeps digits and one leading '-'.
//
// onValueChanged fires after each change of the text, typed or set, and
// never when the text set equals the current one. SetTextWithoutNotify
// changes it silently.
class InputField : public Component {
public:
    enum class ContentType { Standard, IntegerNumber, Password };

    Slot<const std::string&> onValueChanged;
    Slot<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    size_t characterLimit() const { return limit_; }
    void SetCharacterLimit(size_t limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    Ref<Text> textComponent;
    Ref<Text> placeholder;
    Text* Placeholder();
    Text* TextComponent();

    // What the user types: each character is appended if the limit and the
    // content type allow it, with a change event per accepted character.
    void Type(std::string_view typed);
    // Removes the last character, as the backspace key does.
    void Backspace();
    // The user is done (focus left): fires onEndEdit with the text.
    void EndEdit();

    // The text as drawn (masked for passwords).
    std::string DisplayText() const;

    void OnAttach() override;

private:
    std::string Filter(std::string_view text) const;
    bool Accepts(std::string_view current, std::string_view ch) const;
    void Apply(std::string text, bool notify);
    void Refresh();

    std::string text_;
    size_t limit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool interactable_ = true;
};

}  // namespace plat
