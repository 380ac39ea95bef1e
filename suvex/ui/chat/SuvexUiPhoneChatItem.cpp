/*
 * Sizes one bubble to its text and hands clicks on its voice button to the chat view. The owner
 * calls Init, then SetLine with a row count from Utf16Length and Rows, and reads GetHeight after
 * that.
 */
#include "suvex/ui/chat/SuvexUiPhoneChatItem.h"

#include "platform/ui/RectTransform.h"
#include "suvex/ui/chat/SuvexUiPhoneChat.h"

namespace {

constexpr float kBubblePadding = 40;

}  // namespace

// The lead byte gives the sequence length; four-byte sequences count as two units, so "a" plus one
// emoji gives 3. A stray byte counts as one, and a sequence cut off at the end is clamped to the
// text.
size_t SuvexUiPhoneChatItem::Utf16Length(const std::string& text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + n > text.size()) n = text.size() - i;
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

// Rounds up: 45 units at 20 a row give 2 full rows and a rest, so 3. An unknown row width counts
// as one row.
int SuvexUiPhoneChatItem::Rows(size_t units, int perRow) {
    if (units == 0) return 0;
    if (perRow <= 0) return 1;
    const size_t per = static_cast<size_t>(perRow);
    return static_cast<int>(units / per + (units % per ? 1 : 0));
}

void SuvexUiPhoneChatItem::Init() {
    if (chatText) {
        chatText->SetText("");
        rowHeight_ = plat::RectTransform::Of(chatText->object())->height();
    }
    if (audioBtn) {
        audioBtn->object()->SetActive(false);
        audioBtn->onClick.Set(plat::RefOf(this), [this] { AudioBtnClick(); });
    }
}

void SuvexUiPhoneChatItem::SetData(const std::string& text, const std::string& voice, uint64_t delay) {
    chatText->SetText(text);
    audioName = voice;
    audioDelay = delay;
    if (audioBtn) audioBtn->object()->SetActive(!audioName.empty());
}

// A label 400 wide with font size 32 holds 12. Zero stands for an unusable label, which Rows turns
// into a single row.
int SuvexUiPhoneChatItem::GetTextLineMax() const {
    if (!chatText || chatText->fontSize() <= 0) return 0;
    const int width = static_cast<int>(plat::RectTransform::Of(chatText->object())->width());
    return width / chatText->fontSize();
}

void SuvexUiPhoneChatItem::SetLine(int lines) {
    if (!chatText) return;
    plat::RectTransform* label = plat::RectTransform::Of(chatText->object());
    // The single-row height is taken once, so repeated calls do not multiply an already stretched
    // label. With 30 a row, 3 lines make the label 90 and the bubble 130.
    if (rowHeight_ < 0) rowHeight_ = label->height();
    label->SetHeight(rowHeight_ * static_cast<float>(lines));
    if (img) plat::RectTransform::Of(img->object())->SetHeight(label->height() + kBubblePadding);
}

float SuvexUiPhoneChatItem::GetHeight() const { return img ? plat::RectTransform::Of(img->object())->height() : 0; }

void SuvexUiPhoneChatItem::AudioBtnClick() {
    if (chat) chat->PlayChatAudio(audioName, audioDelay);
}
