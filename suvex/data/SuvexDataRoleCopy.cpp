/*
 * Lets changes be made on a copy of the role and reports what changed. The usual path is CopyData,
 * StartData, changes to the copy, then EndData. The d_ attributes serve twice: they hold the
 * snapshot until EndData, and the differences afterwards. Attribute tips compare the copy's own
 * values, while item tips compare the model's bag.
 */
#include "suvex/data/SuvexDataRoleCopy.h"

#include "suvex/data/SuvexData.h"

void SuvexDataRoleCopy::CopyBag() {
    // Emptied first, so without a model or bag the copy ends up empty instead of stale.
    equipList.clear();
    if (!model || !model->equip) return;
    for (const SuvexDataEquipItem& item : model->equip->equipList) equipList.push_back(item);
}

void SuvexDataRoleCopy::CopyData() {
    if (!model || !model->role) return;
    const SuvexDataRole& role = *model->role;
    myTalent = role.myTalent;
    myDiamond = role.myDiamond;
    myMoney = role.myMoney;
    myPower = role.myPower;
    myPowerMax = role.myPowerMax;
    myHealth = role.myHealth;
    myHeart = role.myHeart;
    myRecoverTime = role.myRecoverTime;
    girlFavor = role.girlFavor;
    girlHeart = role.girlHeart;
    girlCharm = role.girlCharm;
    girlHot = role.girlHot;
    CopyBag();
    videoList.clear();
    if (model->viedo) videoList = model->viedo->GetList();
    eventList = role.eventList;
}

// A second call before EndData replaces the snapshot, and changes made before it get no tip.
void SuvexDataRoleCopy::StartData() {
    isStartData = true;
    d_myTalent = myTalent;
    d_myMoney = myMoney;
    d_myPower = myPower;
    d_myHealth = myHealth;
    d_myHeart = myHeart;
    d_girlFavor = girlFavor;
    d_girlHeart = girlHeart;
    d_girlCharm = girlCharm;
    d_girlHot = girlHot;
    d_equipList = equipList;
}

void SuvexDataRoleCopy::EndData() {
    // Without this guard a second call would take differences for a snapshot: 50 against 30 gives
    // 20, and then 50 against 20 would give 30.
    if (!isStartData) return;
    d_myTalent = myTalent - d_myTalent;
    d_myMoney = myMoney - d_myMoney;
    d_myPower = myPower - d_myPower;
    d_myHealth = myHealth - d_myHealth;
    d_myHeart = myHeart - d_myHeart;
    d_girlFavor = girlFavor - d_girlFavor;
    d_girlHeart = girlHeart - d_girlHeart;
    d_girlCharm = girlCharm - d_girlCharm;
    d_girlHot = girlHot - d_girlHot;
    // Lowered before the tips go out, so an EndData reached from within a tip call returns at the
    // guard.
    isStartData = false;
    if (tips) {
        if (d_myTalent != 0) tips->Talent(d_myTalent);
        if (d_myMoney != 0) tips->Money(d_myMoney);
        if (d_myPower != 0) tips->Power(d_myPower);
        if (d_myHealth != 0) tips->Health(d_myHealth);
        if (d_myHeart != 0) tips->Heart(d_myHeart);
        if (d_girlFavor != 0) tips->Favor(d_girlFavor);
        if (d_girlHeart != 0) tips->GirlHeart(d_girlHeart);
        if (d_girlCharm != 0) tips->Charm(d_girlCharm);
        if (d_girlHot != 0) tips->Hot(d_girlHot);
    }
    // Item changes the scripts made to the copy are dropped: the tips
    // compare the snapshot with the real bag.
    CopyBag();
    if (!tips) return;
    const auto& now = equipList;
    const auto& before = d_equipList;
    // This case and the next give the same tips as the two loops further down would.
    if (now.empty() && !before.empty()) {
        for (const SuvexDataEquipItem& item : before) tips->Equip(item.ID, -item.count);
        return;
    }
    if (!now.empty() && before.empty()) {
        for (const SuvexDataEquipItem& item : now) tips->Equip(item.ID, item.count);
        return;
    }
    auto find = [](const std::vector<SuvexDataEquipItem>& list, int id) -> const SuvexDataEquipItem* {
        for (const SuvexDataEquipItem& item : list)
            if (item.ID == id) return &item;
        return nullptr;
    };
    // A count going from 3 to 5 gives a tip of 2, a vanished item of 3 gives -3, and an equal
    // count gives none.
    for (const SuvexDataEquipItem& old : before) {
        const SuvexDataEquipItem* current = find(now, old.ID);
        if (!current)
            tips->Equip(old.ID, -old.count);
        else if (current->count != old.count)
            tips->Equip(old.ID, current->count - old.count);
    }
    for (const SuvexDataEquipItem& item : now)
        if (!find(before, item.ID)) tips->Equip(item.ID, item.count);
}

void SuvexDataRoleCopy::Clear() {
    myTalent = myDiamond = myMoney = myPower = myPowerMax = myHealth = myHeart = 0;
    myRecoverTime = 0;
    girlFavor = girlHeart = girlCharm = girlHot = 0;
    // Drops a pending snapshot, so an EndData after Clear shows nothing.
    isStartData = false;
    myTagList.clear();
    equipList.clear();
    d_equipList.clear();
}
