#pragma once

#include <memory>

#include "suvex/data/SuvexDataActivity.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/data/SuvexDataEquip.h"
#include "suvex/data/SuvexDataEventList.h"
#include "suvex/data/SuvexDataGuide.h"
#include "suvex/data/SuvexDataLive.h"
#include "suvex/data/SuvexDataMemorandum.h"
#include "suvex/data/SuvexDataPhone.h"
#include "suvex/data/SuvexDataPowerReceive.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/data/SuvexDataRoleCopy.h"
#include "suvex/data/SuvexDataShop.h"
#include "suvex/data/SuvexDataSign.h"
#include "suvex/data/SuvexDataStroyLine.h"
#include "suvex/data/SuvexDataVideo.h"
#include "suvex/data/SuvexDataWardrobe.h"
#include "suvex/data/SuvexDataWeiXin.h"

// The Suvex model root. The constructor makes nothing; Init makes the
// seventeen records, which live as long as the root.
class SuvexData {
public:
    std::unique_ptr<SuvexDataRole> role;
    std::unique_ptr<SuvexDataRoleCopy> roleCopy;
    std::unique_ptr<SuvexDataCalendar> calendar;
    std::unique_ptr<SuvexDataEventList> eventList;
    std::unique_ptr<SuvexDataWeiXin> weiXin;
    std::unique_ptr<SuvexDataPhone> phone;
    std::unique_ptr<SuvexDataEquip> equip;
    std::unique_ptr<SuvexDataSign> sign;
    std::unique_ptr<SuvexDataVideo> viedo;
    std::unique_ptr<SuvexDataMemorandum> memorandum;
    std::unique_ptr<SuvexDataShop> shop;
    std::unique_ptr<SuvexDataActivity> activity;
    std::unique_ptr<SuvexDataLive> live;
    std::unique_ptr<SuvexDataWardrobe> wardrobe;
    std::unique_ptr<SuvexDataGuide> guide;
    std::unique_ptr<SuvexDataStroyLine> stroyLine;
    std::unique_ptr<SuvexDataPowerReceive> powerReceive;

    SuvexData() = default;
    SuvexData(const SuvexData&) = delete;
    SuvexData& operator=(const SuvexData&) = delete;

    void Init();
    // Clears the lists of the records (not the role, its copy, the tutorial
    // or the stamina gift).
    void Clear();
};
