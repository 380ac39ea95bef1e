#include "orvi/ui/shop/OrviUiEquipUse.h"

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

}  // namespace

void OrviUiEquipUse::Init() {
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    addBtn->onClick.Set(SelfRef(), [this] { AddBtnClick(); });
    reduceBtn->onClick.Set(SelfRef(), [this] { ReduceBtnClick(); });
    useBtn->onClick.Set(SelfRef(), [this] { UseBtnClick(); });
    useInput->onValueChanged.Set(SelfRef(), [this](const std::string& t) { UseInputChange(t); });
    Close();
}

void OrviUiEquipUse::Clear() {
    equipID = 0;
    characterID = 0;
    totalCount = 0;
    useCount = 0;
    useType = UseType::NULL_;
    SetText(nameText, "");
    SetText(descText, "");
    SetText(countText, "0");
    useInput->SetTextWithoutNotify("1");
}

void OrviUiEquipUse::Close() {
    Clear();
    object()->SetActive(false);
}

bool OrviUiEquipUse::Fill(int32_t id) {
    Clear();
    OrviData* data = OrviUiLinks::Data();
    const int owned = data && data->bag ? data->bag->GetItemCount(id) : 0;
    const ConfigOrvi* config = OrviUiLinks::Config();
    const ConfigOrvi::D::OrviEquip* row = config ? config->GetEquip(id) : nullptr;
    if (owned <= 0 || !row) return false;
    totalCount = owned;
    equipID = id;
    useCount = 1;
    SetText(nameText, row->name);
    SetText(countText, "剩余：" + std::to_string(owned) + "件");
    SetText(descText, row->des);
    useInput->SetTextWithoutNotify("1");
    equip->SetData(row);
    return true;
}

void OrviUiEquipUse::SetData(int32_t id) {
    if (Fill(id)) useType = UseType::NORMAL;
}

void OrviUiEquipUse::SetExpData(int32_t id, int32_t character) {
    if (!Fill(id)) return;
    characterID = character;
    useType = UseType::EXP;
}

void OrviUiEquipUse::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiEquipUse::AddBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (equipID == 0 || totalCount <= 0) return;
    useCount = OrviUiEquipAmount::UseMore(useCount, totalCount);
    useInput->SetTextWithoutNotify(std::to_string(useCount));
}

void OrviUiEquipUse::ReduceBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (equipID == 0 || totalCount <= 0) return;
    useCount = OrviUiEquipAmount::UseLess(useCount);
    useInput->SetTextWithoutNotify(std::to_string(useCount));
}

void OrviUiEquipUse::UseInputChange(const std::string& text) {
    useCount = OrviUiEquipAmount::UseTyped(text, totalCount);
    // An emptied field counts as 1 but stays empty for the next digits.
    if (useInput && !text.empty()) useInput->SetTextWithoutNotify(std::to_string(useCount));
}

void OrviUiEquipUse::UseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    CommandOrvi* command = OrviUiLinks::Command();
    if (command && equipID != 0 && useCount > 0) {
        if (useType == UseType::NORMAL)
            command->UseEquip(equipID, useCount);
        else if (useType == UseType::EXP)
            command->CharacterUseExpEquip(characterID, equipID, useCount);
    }
    Close();
}

void OrviUiEquipUse::UseComplete(int32_t id, int32_t count) {
    (void)id;
    (void)count;
    Close();
}

void OrviUiEquipUse::UseFail(int32_t result) {
    Close();
    if (OrviUi* ui = OrviUiLinks::Ui(); ui && ui->errorTip) ui->errorTip->EquipUseFail(result);
}
