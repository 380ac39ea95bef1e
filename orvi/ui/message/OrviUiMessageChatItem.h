#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// One chat bubble: a text, or a voice clip played when tapped.
class OrviUiMessageChatItem : public plat::Component {
public:
    enum class ItemType : int { NULL_ = 0, TEXT = 1, AUDIO = 2 };

    plat::Ref<plat::Image> itemImg;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Text> contentText;
    ItemType itemType = ItemType::NULL_;
    std::string audioName;

    void Init();
    void SetData(const std::string& text, const std::string& voice);
    void ItemBtnClick();
    void SetIcon(plat::TexturePtr picture);
    float GetHeight() const;
    float GetIconWidth() const;

    // Lines a text of `length` characters takes in a box `width` wide with
    // that font size: whole characters per line, at least one line.
    static int LineCount(size_t length, float width, int fontSize);
    static int LineCount(std::string_view text, float width, int fontSize);
};
