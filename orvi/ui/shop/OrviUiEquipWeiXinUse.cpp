#include "orvi/ui/shop/OrviUiEquipWeiXinUse.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/shop/OrviUiEquipAmount.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"

namespace {

void SetText(const plat::Ref<plat::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetPlaceholder(const plat::Ref<plat::InputField>& input, const std::string& value) {
    if (!input) return;
    if (plat::Text* holder = input->Placeholder()) holder->SetText(value);
}

void Tip(const std::string& text) {
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(text, true, true);
}

}  // namespace

void OrviUiEquipWeiXinUse::Init() {
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    addBtn->onClick.Set(SelfRef(), [this] { AddBtnClick(); });
    reduceBtn->onClick.Set(SelfRef(), [this] { ReduceBtnClick(); });
    okBtn->onClick.Set(SelfRef(), [this] { OkBtnClick(); });
    useInput->onValueChanged.Set(SelfRef(), [this](const std::string& t) { UseInputChange(t); });
    SetText(weixinTitleText, "输入您的微信号：");
    SetText(weixinAgainTitleText, "再次输入您的微信号：");
    SetText(tipText, "每使用1个就可以和女主视频聊天5分钟");
    SetPlaceholder(weiXinInput, "输入您的微信号");
    SetPlaceholder(weiXinAgainInput, "再次输入您的微信号");
    Close();
}

void OrviUiEquipWeiXinUse::Clear() {
    equipID = 0;
    totalCount = 0;
    useCount = 0;
    isUsing = false;
    SetText(nameText, "");
    SetText(descText, "");
    SetText(countText, "0");
    useInput->SetTextWithoutNotify("1");
    weiXinInput->SetTextWithoutNotify("");
    weiXinAgainInput->SetTextWithoutNotify("");
}

void OrviUiEquipWeiXinUse::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiEquipWeiXinUse::SetData(int32_t id) {
    Clear();
    OrviData* data = OrviUiLinks::Data();
    const int owned = data && data->bag ? data->bag->GetItemCount(id) : 0;
    const ConfigOrvi* config = OrviUiLinks::Config();
    const ConfigOrvi::D::OrviEquip* row = config ? config->GetEquip(id) : nullptr;
    if (owned <= 0 || !row) return;
    totalCount = owned;
    equipID = id;
    useCount = 1;
    SetText(nameText, row->name);
    SetText(countText, "剩余：" + std::to_string(owned) + "件");
    SetText(descText, row->des);
    useInput->SetTextWithoutNotify("1");
    equip->SetData(row);
}

void OrviUiEquipWeiXinUse::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiEquipWeiXinUse::AddBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (equipID == 0 || totalCount <= 0) return;
    useCount = OrviUiEquipAmount::UseMore(useCount, totalCount);
    useInput->SetTextWithoutNotify(std::to_string(useCount));
}

void OrviUiEquipWeiXinUse::ReduceBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (equipID == 0 || totalCount <= 0) return;
    useCount = OrviUiEquipAmount::UseLess(useCount);
    useInput->SetTextWithoutNotify(std::to_string(useCount));
}

void OrviUiEquipWeiXinUse::UseInputChange(const std::string& text) {
    useCount = OrviUiEquipAmount::UseTyped(text, totalCount);
    // An emptied field counts as 1 but stays empty for the next digits.
    if (useInput && !text.empty()) useInput->SetTextWithoutNotify(std::to_string(useCount));
}

void OrviUiEquipWeiXinUse::OkBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (equipID == 0 || totalCount < 1 || useCount < 1) return;
    const std::string first = weiXinInput ? weiXinInput->text() : std::string();
    const std::string again = weiXinAgainInput ? weiXinAgainInput->text() : std::string();
    if (first.empty()) {
        Tip(EMPTY_TIP);
    } else if (again.empty()) {
        Tip(EMPTY_AGAIN_TIP);
    } else if (first != again) {
        Tip(DIFFERENT_TIP);
    } else if (!isUsing) {
        // One request until its reply.
        if (CommandOrvi* command = OrviUiLinks::Command()) {
            isUsing = true;
            command->UseWeiXinEquip(equipID, useCount, first);
        }
    }
}

void OrviUiEquipWeiXinUse::UseComplete(int32_t id, int32_t count) {
    (void)id;
    (void)count;
    Close();
    Tip(COMPLETE_TIP);
}

void OrviUiEquipWeiXinUse::UseFail(int32_t result) {
    Close();
    if (OrviUi* ui = OrviUiLinks::Ui(); ui && ui->errorTip) ui->errorTip->EquipUseFail(result);
}
