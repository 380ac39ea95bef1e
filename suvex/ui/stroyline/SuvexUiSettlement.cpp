/*
 * Fills and closes the page that sums up a finished event: its kind, name and time, the role
 * values it changed and the items it gave. Init comes first and leaves the page empty and hidden;
 * SetEventData and SetRewardData then fill it and Show makes it visible. OK empties and hides it
 * again before the story line is told to go on. One item tip at most is open, held in equipTip.
 */
#include "suvex/ui/stroyline/SuvexUiSettlement.h"

#include <string>

#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"
#include "suvex/ui/store/SuvexUiEquipTip.h"
#include "suvex/ui/stroyline/SuvexUiSettlementItem.h"

namespace {

// Accepts null, so an image that is not set is skipped.
void Shown(plat::Component* c, bool shown) {
    if (c) c->object()->SetActive(shown);
}

}  // namespace

void SuvexUiSettlement::Init() {
    // These three captions are set once here; Clear leaves them alone.
    LanguageSuvex language;
    tipTimeText->SetText(language.Settlement(1));
    tipRoleInfoText->SetText(language.Settlement(2));
    tipEquipText->SetText(language.Settlement(3));
    for (auto& row : roleItemList)
        if (row) row->Init();
    for (auto& slot : equipItemList)
        if (slot) slot->Init();
    okBtn->onClick.Set(SelfRef(), [this] { OkBtnClick(); });
    // Runs after the rows and slots have had their Init, since it hides them all.
    Clear();
    Hide();
}

void SuvexUiSettlement::Clear() {
    Shown(jobImg.get(), false);
    Shown(lifeImg.get(), false);
    Shown(loveImg.get(), false);
    nameText->SetText("");
    timeText->SetText("");
    for (auto& row : roleItemList)
        if (row) row->Hide();
    HideSlots();
    DestroyEquipTip();
}

void SuvexUiSettlement::Show() {
    object()->SetActive(true);
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->GuideCheckGuide();
}

void SuvexUiSettlement::SetEventData(int eventID) {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* row = config ? config->GetEventInfo(eventID) : nullptr;
    // An unknown event leaves the page as it was, including the earlier name and time.
    if (!row) return;
    // All three go off first, because the page may still show the image of an earlier event and
    // the switch only turns one on.
    Shown(jobImg.get(), false);
    Shown(lifeImg.get(), false);
    Shown(loveImg.get(), false);
    // Several types share an image: 1 and 4 both show loveImg, for example. A type outside 1 to 8
    // shows none.
    switch (row->type) {
        case 3:
        case 6:
        case 7:
        case 8:
            Shown(lifeImg.get(), true);
            break;
        case 1:
        case 4:
            Shown(loveImg.get(), true);
            break;
        case 2:
        case 5:
            Shown(jobImg.get(), true);
            break;
        default:
            break;
    }
    nameText->SetText(row->tile);
    timeText->SetText(std::to_string(row->time) + SuvexUiLinks::General(26));
}

void SuvexUiSettlement::SetRewardData(const GamePexoDLL::Reward* reward,
                                      const std::vector<GamePexoDLL::ItemInfo>& items) {
    // Rows and slots of an earlier reward not closed by OK would stand beside the new ones.
    for (auto& row : roleItemList)
        if (row) row->Hide();
    HideSlots();
    DestroyEquipTip();
    // A null reward fills no rows, and those hidden above stay hidden; the items are still shown.
    SetRoleRows(reward);
    size_t next = 0;
    for (const GamePexoDLL::ItemInfo& info : items) {
        // Items beyond the number of slots are not shown.
        if (next >= equipItemList.size()) break;
        if (SuvexUiEquipItem* slot = equipItemList[next].get()) {
            slot->Init();
            SuvexDataEquipItem item;
            item.ID = info.itemid;
            item.count = info.itemcount;
            slot->SetData(item);
            // HideSlots removed the handler, so each filled slot gets it anew; slots left unused
            // keep none.
            slot->itemClickFun.Set(SelfRef(), [this](SuvexUiEquipItem* clicked) { EquipItemClick(clicked); });
            slot->object()->SetActive(true);
        }
        ++next;
    }
}

void SuvexUiSettlement::SetRoleRows(const GamePexoDLL::Reward* reward) {
    if (!reward || roleItemList.empty()) return;
    using Setter = void (SuvexUiSettlementItem::*)(int);
    // Pairs each amount with the row method that displays it, so one loop can fill the rows. The
    // order here is the order on the page and also the priority: when the rows run out, the later
    // values are left out.
    const std::pair<int, Setter> values[] = {
        {reward->money, &SuvexUiSettlementItem::Money},      {reward->health, &SuvexUiSettlementItem::Health},
        {reward->charm, &SuvexUiSettlementItem::Charm},      {reward->heart, &SuvexUiSettlementItem::Heart},
        {reward->theart, &SuvexUiSettlementItem::GirlHeart}, {reward->hot, &SuvexUiSettlementItem::Hot},
        {reward->favor, &SuvexUiSettlementItem::Favor},      {reward->talent, &SuvexUiSettlementItem::Talent},
    };
    size_t next = 0;
    for (const auto& [value, setter] : values) {
        // Zero takes no row, so the rows close up: money 50, health 0 and charm 3 put Money(50) in
        // the first row and Charm(3) in the second. Negative values are shown, as only zero is
        // skipped.
        if (value == 0) continue;
        if (next >= roleItemList.size()) break;
        if (SuvexUiSettlementItem* row = roleItemList[next].get()) {
            (row->*setter)(value);
            row->Show();
        }
        ++next;
    }
}

void SuvexUiSettlement::OkBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Clear();
    Hide();
    SuvexUi* ui = SuvexUiLinks::Ui();
    // Comes last, so whatever the story line does next meets a page already cleared and hidden,
    // and nothing here wipes it afterwards. When the story line is not showing, OK only closes the
    // page.
    if (ui && ui->StroyLineIsShow()) ui->StroyLineSettlementFinish();
}

void SuvexUiSettlement::EquipItemClick(SuvexUiEquipItem* item) {
    // The open tip goes first, so pressing another slot replaces it, and equipTip is already empty
    // if no new tip can be made.
    DestroyEquipTip();
    if (!item) return;
    // The tip is made under the slot's own parent, so the slot's local position can be used for it
    // without conversion.
    SuvexUiEquipTip* tip = SuvexUiEquipTip::Make(item->object()->parent(), item->GetEquipItemData().ID);
    if (!tip) return;
    equipTip = plat::RefOf(tip);
    // Above the slot, left edges together.
    plat::RectTransform* slotRect = plat::RectTransform::Of(item->object());
    const plat::Vec3 p = slotRect->localPosition();
    const plat::Vec3 s = slotRect->localScale();
    const float tw = tip->Width();
    const float th = tip->Height();
    plat::RectTransform::Of(tip->object())
        ->SetLocalPosition(p.x - item->GetWidth() * s.x * 0.5f + tw * 0.5f,
                           p.y + item->GetHeight() * s.y * 0.5f + th * s.y * 0.5f, p.z);
}

void SuvexUiSettlement::HideSlots() {
    for (auto& slot : equipItemList) {
        if (!slot) continue;
        // A hidden slot keeps no handler from the reward it last showed.
        slot->itemClickFun.Clear();
        slot->object()->SetActive(false);
    }
}

void SuvexUiSettlement::DestroyEquipTip() {
    if (equipTip) equipTip->object()->Destroy();
    // Emptied after the destroy, so calling this again with no tip open does nothing.
    equipTip = {};
}
