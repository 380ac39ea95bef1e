/*
 * Runs the page that picks how many units of an item to use. Init wires the buttons and the field,
 * then SetData fills the labels and places a scaled item widget on the page. Typed text goes
 * through ClampCount and the buttons step by one; both end in useCount, which ShowCount writes
 * back to the field. The use button sends that count as a command, and Close then hands the page
 * to its owner.
 */
#include "suvex/ui/store/SuvexUiEquipUsePage.h"

#include <charconv>

#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"

namespace {

// A whole number filling the whole text.
bool WholeNumber(const std::string& text, int* value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// Text that is empty, not a whole number or too big for an int gives 1; a number above the owned
// units gives the owned units. With 5 owned, "9" gives 5, "3x" gives 1 and "3" gives 3. Zero and
// negative numbers come back as they are, so the use buttons test the count before sending. With
// nothing owned, current is kept.
int SuvexUiEquipUsePage::ClampCount(const std::string& text, int owned, int current) {
    if (owned <= 0) return current;
    int v = 0;
    if (text.empty() || !WholeNumber(text, &v)) return 1;
    return v <= owned ? v : owned;
}

void SuvexUiEquipUsePage::Init() {
    if (nameText) nameText->SetText("");
    if (countText) countText->SetText("");
    if (descText) descText->SetText("");
    if (useInput) {
        useInput->SetTextWithoutNotify("");
        useInput->onValueChanged.Set(SelfRef(), [this](const std::string& text) { UseInpuChange(text); });
    }
    if (closeBtn) closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    if (useBtn) useBtn->onClick.Set(SelfRef(), [this] { UseBtnClick(); });
    if (addBtn) addBtn->onClick.Set(SelfRef(), [this] { AddBtnClick(); });
    if (reduceBtn) reduceBtn->onClick.Set(SelfRef(), [this] { ReduceBtnClick(); });
    useCount = 1;
}

void SuvexUiEquipUsePage::SetData(const SuvexDataEquipItem& item) {
    // Stored before the field is written below, because the field's change handler reads
    // data.count.
    data = item;
    const ConfigSuvex* config = SuvexUiLinks::Config();
    if (const auto* row = config ? config->GetEquip(item.ID) : nullptr) {
        if (nameText) nameText->SetText(row->name);
        if (descText) descText->SetText(row->des);
    }
    const LanguageSuvex::List owned{std::to_string(item.count)};
    if (countText) countText->SetText(LanguageSuvex().Equip(2, &owned));
    // An item with none left shows its own count, such as 0, in place of the starting 1.
    if (useInput) useInput->SetText(std::to_string(item.count <= 0 ? item.count : useCount));
    SuvexResources* res = SuvexUiLinks::Resources();
    if (!res || !res->equipItem) return;
    plat::Object* made = res->equipItem->Instantiate(object(), {EQUIP_X, EquipY(), 0}, SuvexUiLinks::Assets());
    SuvexUiEquipItem* widget = made ? made->GetComponent<SuvexUiEquipItem>() : nullptr;
    if (!widget) return;
    plat::RectTransform::Of(made)->SetLocalScale(equipScale);
    equipItem = plat::RefOf(widget);
    widget->Init();
    widget->SetIsShowCount(false);
    widget->SetData(item);
}

// Writing a corrected number back fires this handler once more. With 5 owned, typing "9" sets
// useCount to 5 and writes "5"; the second call gets "5", gives 5 again and writes the same text,
// which ends the loop.
void SuvexUiEquipUsePage::UseInpuChange(const std::string& text) {
    const int owned = data.count;
    if (owned <= 0) {
        ShowCount(owned);
        return;
    }
    useCount = ClampCount(text, owned, useCount);
    ShowCount(useCount);
}

void SuvexUiEquipUsePage::ShowCount(int value) {
    // The same text fires nothing.
    if (useInput) useInput->SetText(std::to_string(value));
}

void SuvexUiEquipUsePage::CloseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Close();
}

void SuvexUiEquipUsePage::UseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (useCount > 0)
        if (CommandSuvex* command = SuvexUiLinks::Command()) command->UseEquip(data.ID, useCount);
    // Last, after the command has read data and useCount, since the page may be gone once this
    // returns.
    Close();
}

void SuvexUiEquipUsePage::AddBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    const int owned = data.count;
    if (owned <= 0 || useCount >= owned) return;
    ++useCount;
    ShowCount(useCount);
}

void SuvexUiEquipUsePage::ReduceBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    // Stops at 1: from 2 the count goes to 1, and from 1 it stays.
    if (data.count <= 0 || useCount - 1 <= 0) return;
    --useCount;
    ShowCount(useCount);
}

void SuvexUiEquipUsePage::Close() {
    // The owner destroys the page: nothing of it may be touched after this.
    if (closeClickFun) closeClickFun();
}
