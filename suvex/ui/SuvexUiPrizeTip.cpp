/*
 * Queues reward tips and plays them one at a time. Each attribute method asks CreateTip for a
 * hidden tip at the back of the list and then fills it, while Run shows and advances the front one
 * until it reports that it is done. SetData must supply a parent first, since without one a
 * request is dropped silently. UseEquip looks up a used item's config row and passes the result to
 * one of the attribute methods.
 */
#include "suvex/ui/SuvexUiPrizeTip.h"

#include "platform/core/Log.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUiLinks.h"

// A null parent empties root, so CreateTip returns null from then on; tips already queued stay
// where they were built.
void SuvexUiPrizeTip::SetData(plat::Object* parent, float z) {
    root = parent ? parent->SelfRef() : plat::Ref<plat::Object>();
    tipZ = z;
}

void SuvexUiPrizeTip::Clear() {
    for (auto& item : tipItemList)
        if (item) item->object()->Destroy();
    tipItemList.clear();
}

void SuvexUiPrizeTip::Run(float time) {
    while (!tipItemList.empty() && !tipItemList.front()) tipItemList.erase(tipItemList.begin());
    // Entries at the front that no longer hold a tip were dropped above, so the head used below is
    // live.
    if (tipItemList.empty()) return;
    SuvexUiPrizeTipItem* head = tipItemList.front().get();
    head->object()->SetActive(true);
    head->Run(time);
    if (head->IsDel()) {
        head->object()->Destroy();
        tipItemList.erase(tipItemList.begin());
    }
}

SuvexUiPrizeTipItem* SuvexUiPrizeTip::CreateTip() {
    SuvexResources* resources = SuvexUiLinks::Resources();
    if (!root || !resources || !resources->prizeTipItem) return nullptr;
    plat::Object* obj = resources->prizeTipItem->Instantiate(root.get(), {0, 0, 0}, SuvexUiLinks::Assets());
    if (!obj) return nullptr;
    auto* item = obj->GetComponent<SuvexUiPrizeTipItem>();
    if (!item) {
        plat::Log("SuvexUiPrizeTip: template " + resources->prizeTipItem->name() + " has no tip item");
        obj->Destroy();
        return nullptr;
    }
    // Init fixes the end of the rise from the position the tip has now, so it follows the
    // instantiation.
    item->Init(tipZ);
    obj->SetActive(false);
    tipItemList.push_back(plat::RefOf(item));
    return item;
}

#define SUVEX_PRIZE_TIP(Name)                                            \
    void SuvexUiPrizeTip::Name(int amount) {                             \
        if (SuvexUiPrizeTipItem* item = CreateTip()) item->Name(amount); \
    }
SUVEX_PRIZE_TIP(Money)
SUVEX_PRIZE_TIP(Health)
SUVEX_PRIZE_TIP(Heart)
SUVEX_PRIZE_TIP(Talent)
SUVEX_PRIZE_TIP(GirlHeart)
SUVEX_PRIZE_TIP(Charm)
SUVEX_PRIZE_TIP(Favor)
SUVEX_PRIZE_TIP(Power)
SUVEX_PRIZE_TIP(Diamond)
SUVEX_PRIZE_TIP(Hot)
#undef SUVEX_PRIZE_TIP

void SuvexUiPrizeTip::Equip(int itemId, int count) {
    if (SuvexUiPrizeTipItem* item = CreateTip()) item->Equip(itemId, count);
}

void SuvexUiPrizeTip::UseEquip(int equipID, int count) {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* row = config ? config->GetEquip(equipID) : nullptr;
    if (!row) return;
    // For example, 3 units of an item with value 20 and effect 2 queue a single Health tip of 60.
    const int amount = count * row->value;
    switch (row->effect) {
        case 1:
            Money(amount);
            break;
        case 2:
            Health(amount);
            break;
        case 3:
            Heart(amount);
            break;
        case 4:
            Talent(amount);
            break;
        case 5:
            GirlHeart(amount);
            break;
        case 6:
            Charm(amount);
            break;
        case 7:
            Favor(amount);
            break;
        case 9:
            Power(amount);
            break;
        case 10:
            Diamond(amount);
            break;
        case 12:
            Hot(amount);
            break;
        // Effects without a case, such as 8 or 11, queue no tip.
        default:
            break;
    }
}
