/*
 * Fills the character page from two sources, the config tables and the player's own entry for
 * characterID, and routes its buttons to commands, dialogs and other screens. OpenCharacter clears
 * the page, stores the id and draws; the drawing code and most button handlers then look the entry
 * up again through that id. Handlers that need an unlocked character pass through
 * UnlockedEntryOrTip first. ExpLine and NextEventLevel hold the level arithmetic and use nothing
 * but their arguments.
 */
#include "orvi/ui/company/OrviUiCompanyCharacterInfo.h"

#include <algorithm>
#include <climits>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviSound.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/company/OrviUiCompanyCharacterInfoEquipItem.h"
#include "orvi/ui/company/OrviUiCompanyCharacterInfoEquipTip.h"
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobe.h"
#include "orvi/ui/shop/OrviUiEquipUse.h"
#include "platform/ui/RectTransform.h"

namespace {

void SetText(const plat::Ref<plat::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(plat::Component* c, bool on) {
    if (c) c->object()->SetActive(on);
}

// "x" and the number (built by appending: gcc 12 warns on "x" + to_string).
std::string Times(int value) {
    std::string out = "x";
    out += std::to_string(value);
    return out;
}

// A whole of 0 or less gives 0 instead of dividing, so a level row without experience shows an
// empty bar and no arrow.
float Ratio(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

}  // namespace

void OrviUiCompanyCharacterInfo::Init() {
    SetText(labelTitleText, "角色風格");
    card->Init();
    Show(card.get(), false);
    auto self = SelfRef();
    cardSoundBtn->onClick.Set(self, [this] { CardSoundBtnClick(); });
    backBtn->onClick.Set(self, [this] { BackBtnClick(); });
    using Kind = OrviUiMyInfo::MyInfoItemType;
    myInfo->Init();
    myInfo->SetData(Kind::MONEY, Kind::DIAMOND, Kind::PIECE);
    levelUpBtn->onClick.Set(self, [this] { LevelUpBtnClick(); });
    changeBtn->onClick.Set(self, [this] { ChangeBtnClick(); });
    expBtn->onClick.Set(self, [this] { ExpBtnClick(); });
    for (const auto& slot : equipList)
        if (slot) slot->Init();
    equipTip->Init();
    equipUse->Init();
    // Close comes last because its Clear reaches into the card, the slots, the tip and the dialog,
    // which are set up above.
    Close();
}

void OrviUiCompanyCharacterInfo::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiCompanyCharacterInfo::Close() {
    Clear();
    object()->SetActive(false);
}

bool OrviUiCompanyCharacterInfo::IsOpen() const { return object()->activeSelf(); }

// Puts the texts and the bar back to a level 1 character with no experience, using the first level
// row for the figures. UpdateUi leaves fields alone when it finds no data for them, so these
// defaults are what then stays on screen.
void OrviUiCompanyCharacterInfo::Clear() {
    card->VideoIconStopAndClear();
    const ConfigOrvi* config = OrviUiLinks::Config();
    if (const auto* first = config ? config->GetLevel(1) : nullptr) {
        SetText(expText, "0/" + std::to_string(first->experience));
        SetText(levelUpText, Times(first->gold));
    } else {
        SetText(expText, "");
        SetText(levelUpText, "");
    }
    SetText(eventUnlockText, "");
    SetText(levelText, "LV:1");
    expBar->SetFillAmount(0);
    SetText(valueText, EMPTY_VALUE_TEXT);
    SetText(descText, "");
    Show(levelUpArrowImg.get(), false);
    for (const auto& icon : labelIconList) Show(icon.get(), false);
    for (const auto& slot : equipList)
        if (slot) slot->Clear();
    equipTip->Close();
    equipUse->Close();
    // 0 stands for no character. Both Open and Close end up here, so an id set before Open would
    // be lost.
    characterID = 0;
}

// Works out the progress inside the current level. From level 2 on, exp is a running total, so the
// total of the level below is taken off first. Example: at level 3 with exp 250, a level 2
// allExperience of 200 and a level 3 experience of 100, gained is 50, the text "50/100" and the
// fill 0.5.
bool OrviUiCompanyCharacterInfo::ExpLine(const ConfigOrvi& config, int level, int exp, int maxLevel, Exp* out) {
    const auto* row = config.GetLevel(level);
    // Leaves before out is reset, so on false the caller's value is untouched.
    if (!row) return false;
    *out = {};
    float ratio = 0;
    // The level > 1 test keeps a level 1 character on the ordinary progress line even when
    // maxLevel is 1 or 0.
    if (level >= maxLevel && level > 1) {
        // At the top the bar is full and the arrow is off: nothing is left
        // to level up to.
        out->setText = true;
        out->text = "MAX";
        out->fill = 1;
        return true;
    }
    if (level <= 1) {
        // Experience below what the level starts at reads as none gained:
        // the bar never shows a negative figure.
        exp = std::max(exp, 0);
        out->setText = true;
        out->text = std::to_string(exp) + "/" + std::to_string(row->experience);
        ratio = Ratio(exp, row->experience);
    } else {
        const auto* below = config.GetLevel(level - 1);
        // Without the row below, the gain cannot be computed. The result still counts as valid:
        // the caller keeps its old text, empties the bar and hides the arrow.
        if (!below) return true;
        const int gained = std::max(exp - below->allExperience, 0);
        out->setText = true;
        out->text = std::to_string(gained) + "/" + std::to_string(row->experience);
        ratio = Ratio(gained, row->experience);
    }
    // Surplus experience shows in the text but not in the bar: 150 gained of 100 reads "150/100"
    // with the fill held at 1 and the arrow on.
    if (ratio > 1) {
        out->arrow = true;
        out->fill = 1;
    } else {
        out->fill = ratio > 0 ? ratio : 0;
    }
    return true;
}

// Scans both lists in full, so they need not be sorted. With stories at levels 3, 8 and 5, level 3
// gives 5 and level 8 gives 0. A story at the current level does not count as next.
int OrviUiCompanyCharacterInfo::NextEventLevel(const ConfigDefOrvi::OrviCharacter& row, int level) {
    int next = INT_MAX;
    for (const auto* list : {&row.phoneEventList, &row.weiXinEventList})
        for (const auto& event : *list)
            if (event.level > level && event.level < next) next = event.level;
    return next == INT_MAX ? 0 : next;
}

// Looked up afresh on each call; the page keeps the id and no pointer to the entry.
OrviDataCharacterItem* OrviUiCompanyCharacterInfo::Entry() const {
    OrviData* data = OrviUiLinks::Data();
    return data && data->character ? data->character->GetCharacter(characterID) : nullptr;
}

void OrviUiCompanyCharacterInfo::UpdateRoleInfo() { myInfo->UpdateUi(); }

void OrviUiCompanyCharacterInfo::UpdateUi() {
    UpdateRoleInfo();
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* row = config ? config->GetCharacter(characterID) : nullptr;
    OrviDataCharacterItem* entry = Entry();
    // The money bar above is refreshed even when there is no character to draw.
    if (!row || !entry) return;
    Show(card.get(), true);
    card->SetData(row, false, true, false, false, false, false);
    SetText(descText, row->desc);
    // A level below 1 is displayed as 1, while the lookups that follow use the stored value.
    SetText(levelText, "LV:" + std::to_string(entry->level > 0 ? entry->level : 1));
    if (const auto* level = config->GetLevel(entry->level)) {
        SetText(levelUpText, Times(level->gold));
        Exp line;
        if (ExpLine(*config, entry->level, entry->exp, row->maxlevel, &line)) {
            if (line.setText) SetText(expText, line.text);
            expBar->SetFillAmount(line.fill);
            Show(levelUpArrowImg.get(), line.arrow);
        }
    }
    for (const auto& step : row->levelUplist) {
        // The stat row must match the level exactly; with no match the text stays as it was.
        if (step.level != entry->level) continue;
        // The first label shows acting, the second talent.
        SetText(valueText, "才藝:" + std::to_string(step.acting) + "       演藝:" + std::to_string(step.talent) +
                               "       臨場發揮:" + std::to_string(step.exert));
        break;
    }
    ShowLabels(entry->labelList);
    for (size_t i = 0; i < equipList.size(); ++i) {
        if (!equipList[i]) continue;
        // Slots and equipment pair up by index. A slot beyond the end of the entry's list, or one
        // whose equipment has level 0, is drawn as empty.
        const bool has = i < entry->equipList.size() && entry->equipList[i].level > 0;
        equipList[i]->SetData(has ? &entry->equipList[i] : nullptr);
    }
    if (entry->isUnlock == 1) {
        const int next = NextEventLevel(*row, entry->level);
        // An unlocked character with no story left gets an empty line.
        SetText(eventUnlockText, next > 0 ? "LV" + std::to_string(next) + "解鎖下壹劇情" : std::string());
    } else {
        SetText(eventUnlockText, LOCKED_TEXT);
    }
}

// Packs the labels to the left: an id of 0 is skipped without using up an icon, so {0, 7, 0, 9}
// puts 7 on the first icon and 9 on the second. Labels beyond the number of icons are dropped.
void OrviUiCompanyCharacterInfo::ShowLabels(const std::vector<int>& labels) {
    for (const auto& icon : labelIconList) Show(icon.get(), false);
    size_t next = 0;
    for (int id : labels) {
        if (next >= labelIconList.size()) break;
        if (id == 0) continue;
        // The index moves on even when the icon is unset, so that label is not shown.
        if (const auto& icon = labelIconList[next++]) {
            icon->SetSprite(OrviUiIcons::GetLabel(id));
            Show(icon.get(), true);
        }
    }
}

void OrviUiCompanyCharacterInfo::UpdateEquip() {
    for (const auto& slot : equipList)
        if (slot) slot->UpdateUi();
}

void OrviUiCompanyCharacterInfo::SetData(int id) {
    characterID = id;
    UpdateUi();
    UpdateEquip();
}

void OrviUiCompanyCharacterInfo::OpenCharacter(int id) {
    // Open must precede SetData, because it clears characterID.
    Open();
    SetData(id);
}

void OrviUiCompanyCharacterInfo::EquipClick(OrviUiCompanyCharacterInfoEquipItem* slot) {
    if (!slot || !equipTip) return;
    // A second press on the same equipment closes the tip. A press on another goes on to reuse it.
    if (equipTip->IsOpen() && equipTip->GetID() == slot->GetID()) {
        equipTip->Close();
        return;
    }
    // Open wipes the previous equipment first; SetData writes what it finds and would leave old
    // labels or texts standing.
    equipTip->Open();
    plat::Vec3 pos{};
    if (auto* rect = plat::RectTransform::Of(slot->object())) pos = rect->localPosition();
    equipTip->SetData(slot->GetID(), slot->GetLevel(), slot->GetExp(), pos);
}

void OrviUiCompanyCharacterInfo::CardSoundBtnClick() {
    if (!card) return;
    // Goes by the id of the card shown and has no unlock check, unlike the level-up, skins and
    // experience buttons.
    if (Orvi* orvi = Orvi::Current(); orvi && orvi->sound) orvi->sound->PlayCharacterSound(card->GetID());
}

void OrviUiCompanyCharacterInfo::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->CompanyCharacterShowAgain();
    Close();
}

// Null covers two cases: no entry, which is silent, and a locked character, which opens the tip.
// Callers just stop on null.
OrviDataCharacterItem* OrviUiCompanyCharacterInfo::UnlockedEntryOrTip() {
    OrviDataCharacterItem* entry = Entry();
    if (!entry) return nullptr;
    if (entry->isUnlock == 1) return entry;
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(LOCKED_TEXT, true, true);
    return nullptr;
}

void OrviUiCompanyCharacterInfo::LevelUpBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (!UnlockedEntryOrTip()) return;
    // Sends the request and changes nothing on the page; new figures appear with a later UpdateUi.
    if (CommandOrvi* command = OrviUiLinks::Command()) command->characterLevelUp(characterID);
}

void OrviUiCompanyCharacterInfo::ChangeBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviDataCharacterItem* entry = UnlockedEntryOrTip();
    if (!entry) return;
    // The page's own panel takes precedence over the one on the screen root.
    OrviUiCompanyCharacterWardrobe* skins = characterWardrobe.get();
    if (!skins)
        if (OrviUi* ui = OrviUiLinks::Ui()) skins = ui->companyCharacterWardrobe.get();
    if (skins) skins->Open(characterID, entry->level);
}

void OrviUiCompanyCharacterInfo::ExpBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (!UnlockedEntryOrTip()) return;
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* base = config ? config->GetBase() : nullptr;
    const int itemID = base ? base->expItemID : 0;
    OrviData* data = OrviUiLinks::Data();
    OrviUi* ui = OrviUiLinks::Ui();
    OrviUiEquipUse* dialog = equipUse ? equipUse.get() : (ui ? ui->equipUse.get() : nullptr);
    // Owning at least one experience item leads to the use dialog; otherwise the player is offered
    // the shop.
    if (data && data->bag && data->bag->GetItemCount(itemID) > 0) {
        if (!dialog) return;
        // The dialog is opened before it gets its item and character.
        dialog->Open();
        dialog->SetExpData(itemID, characterID);
        return;
    }
    if (!ui || !ui->tip) return;
    const auto* item = config ? config->GetEquip(itemID) : nullptr;
    // The item's name goes into the question when the config knows it; otherwise a general wording
    // is used.
    const std::string text =
        item ? "你还没" + item->name + ",要去商城购买吗？" : std::string("你还没有获得相关物品,要去商城购买吗？");
    ui->tip->Open2(text, true, true);
    auto self = SelfRef();
    ui->tip->okBtnClickFun.Set(self, [this] {
        OrviUi* root = OrviUiLinks::Ui();
        if (!root) return;
        root->OpenUi(OrviUi::UI_PAGE::SHOP_EQUIP);
        root->CloseUi(OrviUi::UI_PAGE::COMPANY);
        // The page closes itself as well as the company screen, which also resets its character.
        Close();
    });
}
