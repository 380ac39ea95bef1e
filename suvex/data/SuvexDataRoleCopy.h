#pragma once

#include <cstdint>
#include <vector>

#include "suvex/data/SuvexDataEquipItem.h"
#include "suvex/data/SuvexDataRoleEvent.h"

class SuvexData;

// The working copy the story scripts read and write instead of the role:
// attributes, bag, unlocked videos and passed events, with a snapshot whose
// difference to the current values becomes one reward tip per changed
// attribute and item. Diamonds have no snapshot and never make a tip.
class SuvexDataRoleCopy {
public:
    // Where the reward tips go (the prize-tip overlay of the screens).
    class Tips {
    public:
        virtual ~Tips() = default;
        virtual void Talent(int amount) = 0;
        virtual void Money(int amount) = 0;
        virtual void Power(int amount) = 0;
        virtual void Health(int amount) = 0;
        virtual void Heart(int amount) = 0;
        virtual void Favor(int amount) = 0;
        virtual void GirlHeart(int amount) = 0;
        virtual void Charm(int amount) = 0;
        virtual void Hot(int amount) = 0;
        virtual void Equip(int id, int count) = 0;
    };

    int myTalent = 0;
    int myDiamond = 0;
    int myMoney = 0;
    int myPower = 0;
    int myPowerMax = 0;
    int myHealth = 0;
    int myHeart = 0;
    int64_t myRecoverTime = 0;
    std::vector<int> myTagList;
    bool isStartData = false;
    int girlFavor = 0;
    int girlHeart = 0;
    int girlCharm = 0;
    int girlHot = 0;
    std::vector<SuvexDataEquipItem> equipList;
    std::vector<int> videoList;
    std::vector<SuvexDataRoleEvent> eventList;
    int d_myTalent = 0;
    int d_myMoney = 0;
    int d_myPower = 0;
    int d_myHealth = 0;
    int d_myHeart = 0;
    int d_girlFavor = 0;
    int d_girlHeart = 0;
    int d_girlCharm = 0;
    int d_girlHot = 0;
    std::vector<SuvexDataEquipItem> d_equipList;

    // The model the copy is taken from and the tips' target; set by the
    // model root and the screens. Without a model CopyData copies nothing;
    // without tips EndData shows none.
    SuvexData* model = nullptr;
    Tips* tips = nullptr;

    void Init() {}
    // Refreshes attributes, bag, videos and events from the model; the
    // snapshot and its state are kept.
    void CopyData();
    // Takes the snapshot.
    void StartData();
    // After a snapshot: the tips of everything changed since, attributes in
    // fixed order, then items (vanished and changed in snapshot order, then
    // new ones in bag order). The copy's bag is refilled from the real bag.
    void EndData();
    // Zeroes the attributes and empties the tag list and both item lists;
    // videos, events and the differences stay.
    void Clear();

private:
    void CopyBag();
};
