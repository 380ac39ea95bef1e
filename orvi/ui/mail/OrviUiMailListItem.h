#pragma once

#include <cstdint>
#include <optional>

#include "orvi/data/OrviDataMailItem.h"
#include "platform/core/Object.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OrviUiMail;

// One row of the mailbox: the title, the read mark and a selection toggle;
// a press opens the mail on the read page.
class OrviUiMailListItem : public plat::Component {
public:
    // The background of a read mail.
    plat::TexturePtr readSprite;
    plat::Ref<plat::Image> bgImg;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::Text> titleText;
    plat::Ref<plat::Image> readIcon;
    plat::Ref<plat::Image> selectIcon;
    plat::Ref<plat::Button> selectBtn;
    bool isSelect = false;
    // A copy of the mail shown; its state is read from the mailbox.
    std::optional<OrviDataMailItem> mailData;
    // The mailbox whose read page a press opens.
    plat::Ref<OrviUiMail> mail;

    void Init();
    void SetData(const OrviDataMailItem& data);
    void UpdateUi();
    bool IsSelect() const { return isSelect; }
    int32_t GetMailID() const { return mailData ? mailData->ID : 0; }
    float GetWidth() const;
    float GetHeight() const;

    void SelectBtnClick();
    void ItemBtnClick();
};
