/*
 * Extends the use page with an id that is typed twice. Init adds the hints and titles to what the
 * base page sets up, and the use button sends the command only when both entries are filled and
 * equal. A failed check opens a tip and leaves the page open with what was typed.
 */
#include "suvex/ui/store/SuvexUiEquipWeiXinUsePage.h"

#include "shell/SceneTip.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/ui/SuvexUiLinks.h"

namespace {

void Placeholder(const plat::Ref<plat::InputField>& field, const std::string& text) {
    if (!field) return;
    field->SetTextWithoutNotify("");
    if (plat::Text* holder = field->Placeholder()) holder->SetText(text);
}

void OpenTip(const std::string& text) {
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) return;
    // The tip is shared with other screens, so an OK handler set by one of them is dropped before
    // this message opens.
    tip->okBtnClickFun = nullptr;
    tip->OpenTip(text, true);
}

}  // namespace

void SuvexUiEquipWeiXinUsePage::Init() {
    SuvexUiEquipUsePage::Init();
    const LanguageSuvex words;
    Placeholder(weiXinText, words.Equip(7));
    Placeholder(weiXinAgainText, words.Equip(8));
    if (inputWeiXinTitleText) inputWeiXinTitleText->SetText(words.Equip(7));
    if (againInputWeiXinTitleText) againInputWeiXinTitleText->SetText(words.Equip(8));
    if (tipText) tipText->SetText(words.Equip(3));
}

void SuvexUiEquipWeiXinUsePage::UseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    // Unlike the base page, a count of zero or less keeps this page open.
    if (useCount <= 0) return;
    const std::string id = weiXinText ? weiXinText->text() : std::string();
    const std::string again = weiXinAgainText ? weiXinAgainText->text() : std::string();
    const LanguageSuvex words;
    if (id.empty()) return OpenTip(words.Equip(4));
    if (again.empty()) return OpenTip(words.Equip(5));
    // The comparison is exact, so a difference in case or a trailing space counts as a mismatch.
    if (id != again) return OpenTip(words.Equip(6));
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->UseWeiXinEquip(data.ID, useCount, id);
    Close();
}
