#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "suvex/ui/SuvexUiPrizeTipItem.h"

// The reward tips: a first-in first-out queue of which only the head shows
// and rises; each is destroyed when it has risen and the next one starts on
// the following frame. New tips are built under `root` at depth `tipZ`.
class SuvexUiPrizeTip : public plat::Component {
public:
    plat::Ref<plat::Object> root;
    float tipZ = 0;
    std::vector<plat::Ref<SuvexUiPrizeTipItem>> tipItemList;

    void Init() {}
    void SetData(plat::Object* root, float tipZ);
    // Destroys every tip, shown or waiting.
    void Clear();
    void Run(float time);

    void Money(int amount);
    void Health(int amount);
    void Heart(int amount);
    void Talent(int amount);
    void GirlHeart(int amount);
    void Charm(int amount);
    void Favor(int amount);
    void Power(int amount);
    void Diamond(int amount);
    void Hot(int amount);
    void Equip(int itemId, int count);
    // The attribute tip that using count units of the item gives.
    void UseEquip(int equipID, int count);
    // A new hidden tip at the end of the queue; null without root or template.
    SuvexUiPrizeTipItem* CreateTip();
};
