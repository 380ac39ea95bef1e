/*
 * Fills one chat bubble and stretches it to fit its text. SetData decides between text and voice
 * and sets the size, which the chat page then reads through GetHeight to place the next bubble. A
 * tap on a voice bubble hands its clip name to the screen's shared player.
 */
#include "orvi/ui/message/OrviUiMessageChatItem.h"

#include <algorithm>

#include "orvi/ui/message/OrviUiMessage.h"
#include "orvi/ui/message/OrviUiMessageAudio.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Utf8.h"

namespace {

float Height(const plat::Object* obj) { return plat::RectTransform::Of(const_cast<plat::Object*>(obj))->height(); }

}  // namespace

// Treats a character as being as wide as the font size. A width of 200 at size 24 holds 8 per
// line, so 20 characters fill 2 lines and leave 4 over, giving 3. A width too small for one
// character gives 1.
int OrviUiMessageChatItem::LineCount(size_t length, float width, int fontSize) {
    if (fontSize <= 0 || width < 0) return 1;
    const int perLine = static_cast<int>(width) / fontSize;
    if (perLine <= 0) return 1;
    const size_t n = static_cast<size_t>(perLine);
    const size_t lines = length / n + (length % n != 0 ? 1 : 0);
    return static_cast<int>(std::max<size_t>(lines, 1));
}

// Counts characters, not bytes: a Chinese character takes three bytes in UTF-8 and would triple
// the length.
int OrviUiMessageChatItem::LineCount(std::string_view text, float width, int fontSize) {
    return LineCount(plat::Utf8Length(text), width, fontSize);
}

void OrviUiMessageChatItem::Init() {
    if (itemBtn) itemBtn->onClick.Set(SelfRef(), [this] { ItemBtnClick(); });
    if (contentText) contentText->SetText("");
    itemType = ItemType::NULL_;
    audioName.clear();
}

void OrviUiMessageChatItem::SetData(const std::string& text, const std::string& voice) {
    // Text wins when both are given; with neither, the type stays as it was.
    if (!text.empty()) {
        itemType = ItemType::TEXT;
        if (!contentText) return;
        contentText->SetText(text);
        plat::RectTransform* box = plat::RectTransform::Of(contentText->object());
        const float w = box->width();
        // The box's present height is taken as one line, so the box must not be stretched yet: 30
        // high with 3 lines becomes 90, and a second text would start from 90.
        const float lineHeight = box->height();
        box->SetSize(w, lineHeight * static_cast<float>(LineCount(text, w, contentText->fontSize())));
        plat::RectTransform* bubble = plat::RectTransform::Of(itemImg->object());
        bubble->SetSize(bubble->width(), box->height());
    } else if (!voice.empty()) {
        itemType = ItemType::AUDIO;
        audioName = voice;
    }
}

void OrviUiMessageChatItem::ItemBtnClick() {
    if (itemType != ItemType::AUDIO || audioName.empty()) return;
    OrviUiMessage* message = OrviUiMessage::Current();
    if (message && message->audio) message->audio->PlayAudio(audioName);
}

void OrviUiMessageChatItem::SetIcon(plat::TexturePtr picture) {
    if (!icon) return;
    // The head keeps its place without a picture, but shows no blank square.
    icon->object()->SetActive(picture != nullptr);
    icon->SetTexture(std::move(picture));
}

// The taller part counts, so a bubble 40 high beside an icon 80 high reports 80 and the next row
// clears the icon.
float OrviUiMessageChatItem::GetHeight() const {
    const float bubble = itemImg ? Height(itemImg->object()) : 0;
    return icon ? std::max(bubble, Height(icon->object())) : bubble;
}

float OrviUiMessageChatItem::GetIconWidth() const {
    return icon ? plat::RectTransform::Of(icon->object())->width() : 0;
}
