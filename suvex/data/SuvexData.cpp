/*
 * Builds the Suvex records, links the two that need another object, and empties their lists on
 * request. Init has to run before a record is used, since all the pointers are null until then.
 */
#include "suvex/data/SuvexData.h"

void SuvexData::Init() {
    role = std::make_unique<SuvexDataRole>();
    roleCopy = std::make_unique<SuvexDataRoleCopy>();
    calendar = std::make_unique<SuvexDataCalendar>();
    eventList = std::make_unique<SuvexDataEventList>();
    weiXin = std::make_unique<SuvexDataWeiXin>();
    phone = std::make_unique<SuvexDataPhone>();
    equip = std::make_unique<SuvexDataEquip>();
    sign = std::make_unique<SuvexDataSign>();
    viedo = std::make_unique<SuvexDataVideo>();
    memorandum = std::make_unique<SuvexDataMemorandum>();
    shop = std::make_unique<SuvexDataShop>();
    activity = std::make_unique<SuvexDataActivity>();
    live = std::make_unique<SuvexDataLive>();
    wardrobe = std::make_unique<SuvexDataWardrobe>();
    guide = std::make_unique<SuvexDataGuide>();
    stroyLine = std::make_unique<SuvexDataStroyLine>();
    powerReceive = std::make_unique<SuvexDataPowerReceive>();
    roleCopy->model = this;
    // A borrowed pointer: the calendar reads the current week from the role owned here, so
    // replacing role means setting this again.
    calendar->role = role.get();
    weiXin->Init();
    sign->Init();
    viedo->Init();
    shop->Init();
    wardrobe->Init();
    stroyLine->Init();
    // Starts at -1 rather than at a state number of zero or above.
    powerReceive->receiveState = -1;
}

void SuvexData::Clear() {
    // Init makes all the records together, so a null role means there is nothing to clear yet.
    if (!role) return;
    calendar->Clear();
    eventList->Clear();
    weiXin->Clear();
    phone->Clear();
    equip->Clear();
    sign->Clear();
    viedo->Clear();
    memorandum->Clear();
    shop->Clear();
    activity->Clear();
    live->Clear();
    wardrobe->Clear();
    stroyLine->Clear();
}
