/*
 * Fills one row of a record list and replays its chat on a click. The same row serves phone and
 * WeChat records: whichever setter was called stores its record, and BtnClick picks the screen by
 * which one is present. Init has to precede the setters, as it empties the texts they fill.
 */
#include "suvex/ui/chat/SuvexUiRecordBtn.h"

#include <string>

#include "platform/template/AssetResolver.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"

plat::TemplatePtr SuvexUiRecordBtn::Template() {
    SuvexResources* r = SuvexUiLinks::Resources();
    if (r && r->recordBtn) return r->recordBtn;
    const plat::AssetResolver* assets = SuvexUiLinks::Assets();
    return assets ? assets->FindTemplate(RECORD_BTN) : nullptr;
}

void SuvexUiRecordBtn::Init() {
    contentText->SetText("");
    indexText->SetText("");
    btn->onClick.Set(plat::RefOf(this), [this] { BtnClick(); });
}

void SuvexUiRecordBtn::Fill(const plat::TexturePtr& title, int eventID, int index) {
    titleImg->SetSprite(title);
    indexText->SetText(std::to_string(index));
    const ConfigSuvex* config = SuvexUiLinks::Config();
    // An event missing from the config leaves the description empty, while title and number are
    // still shown.
    const auto* row = config ? config->GetEventInfo(eventID) : nullptr;
    if (row && contentText) contentText->SetText(row->desc);
}

void SuvexUiRecordBtn::SetPhoneData(const SuvexDataPhoneRecord& record, int index) {
    phoneData = record;
    Fill(phoneTitleSprite, record.eventID, index);
}

void SuvexUiRecordBtn::SetWeiXinData(const SuvexDataWeiXinRecord& record, int index) {
    weiXinData = record;
    Fill(weiXinTitleSprite, record.eventID, index);
}

void SuvexUiRecordBtn::BtnClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (!ui) return;
    // The WeChat record is tested first and would win if both were set; a row with neither only
    // plays the click sound.
    if (weiXinData) {
        // A local copy keeps the event id and choices valid even if showing the screen destroys
        // this row. The screen is shown first, then told to replay.
        const SuvexDataWeiXinRecord record = *weiXinData;
        ui->WeiXinShow();
        ui->WeiXinRecordChat(record.eventID, record.selectList);
    } else if (phoneData) {
        const SuvexDataPhoneRecord record = *phoneData;
        ui->PhoneShow();
        ui->PhoneRecordChat(record.eventID, record.selectList);
    }
}
