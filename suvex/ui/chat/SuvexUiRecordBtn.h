#pragma once

#include <optional>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/template/AssetResolver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "suvex/data/SuvexDataPhoneRecord.h"
#include "suvex/data/SuvexDataWeiXinRecord.h"

// One row of the phone or WeChat records; pressing it replays that chat.
class SuvexUiRecordBtn : public plat::Component {
public:
    static constexpr const char* RECORD_BTN = "suvex_ui_phone_record_btn";

    plat::Ref<plat::Image> btnImg;
    plat::Ref<plat::Image> titleImg;
    plat::Ref<plat::Image> lineImg;
    plat::Ref<plat::Text> contentText;
    plat::Ref<plat::Text> indexText;
    plat::Ref<plat::Button> btn;
    plat::TexturePtr weiXinTitleSprite;
    plat::TexturePtr phoneTitleSprite;
    std::optional<SuvexDataWeiXinRecord> weiXinData;
    std::optional<SuvexDataPhoneRecord> phoneData;

    void Init();
    void SetPhoneData(const SuvexDataPhoneRecord& record, int index);
    void SetWeiXinData(const SuvexDataWeiXinRecord& record, int index);
    void BtnClick();

    // The row template: the game resources' field, else the default name.
    static plat::TemplatePtr Template();

private:
    void Fill(const plat::TexturePtr& title, int eventID, int index);
};
