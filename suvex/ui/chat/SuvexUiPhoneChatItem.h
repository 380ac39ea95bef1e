#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SuvexUiPhoneChat;

// One bubble of the phone chat; its height grows with the rows of its text.
class SuvexUiPhoneChatItem : public plat::Component {
public:
    plat::Ref<plat::Image> img;
    plat::Ref<plat::Text> chatText;
    plat::Ref<plat::Button> audioBtn;
    std::string audioName;
    uint64_t audioDelay = 0;
    // The view whose channel the voice button plays on.
    plat::Ref<SuvexUiPhoneChat> chat;

    void Init();
    void SetData(const std::string& text, const std::string& voice, uint64_t delay);
    // Whole characters a row: the label's width over its font size.
    int GetTextLineMax() const;
    void SetLine(int lines);
    float GetHeight() const;
    void AudioBtnClick();

    // Rows for a text of that many 16-bit units; at least one for any text.
    static int Rows(size_t units, int perRow);
    // Length of a UTF-8 text in 16-bit units.
    static size_t Utf16Length(const std::string& text);

private:
    float rowHeight_ = -1;
};
