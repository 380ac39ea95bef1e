/*
 * Keeps chats and calls in two parallel lists of contacts, each contact holding its own records.
 * The Save list calls load a list whole, the Add calls extend it as stories run, and the state
 * calls update a record already there. Lookups go through two templates: Contact finds a girl's
 * first contact, Find a single record by girl, event and story. The pointers they yield lead into
 * the vectors, so they last only until the list is next changed.
 */
#include "orvi/data/OrviDataMessage.h"

#include <algorithm>

namespace {

// Deduces a const or a mutable pointer from the list passed in, so the const getters and the Add
// calls share one search.
template <class List>
auto* Contact(List& list, int girlID) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& info) { return info.girlID == girlID; });
    return it == list.end() ? nullptr : &*it;
}

// The first record of that event and story among all contacts of the girl.
template <class List, class Member>
auto* Find(List& list, Member member, int girlID, int eventID, int stroyID) {
    using Record = std::remove_reference_t<decltype((list.front().*member).front())>;
    for (auto& info : list) {
        // A girl may have several contacts, as the Save calls make one per entry without merging.
        // The search therefore goes on past a contact that lacks the record, while Contact stops
        // at the first.
        if (info.girlID != girlID) continue;
        for (auto& record : info.*member)
            if (record.eventID == eventID && record.stroyID == stroyID) return &record;
    }
    // The cast gives this return the same type as the one above; a bare nullptr would break the
    // deduction of auto*.
    return static_cast<Record*>(nullptr);
}

}  // namespace

void OrviDataMessage::Clear() {
    weiXinList.clear();
    phoneList.clear();
}

void OrviDataMessage::SaveWeiXin(const std::vector<QuonGamePexoDLL::StoryList>* data) {
    // Null keeps the old list, but an empty list clears it.
    if (!data) return;
    weiXinList.clear();
    for (const auto& story : *data) {
        // The reference stays valid while the contact is filled, because nothing else is appended
        // to weiXinList until the next round.
        OrviDataMessageInfo& info = weiXinList.emplace_back();
        info.girlID = story.personid;
        for (const auto& affair : story.affairList) {
            OrviDataMessageWeiXin& chat = info.weiXin.emplace_back();
            chat.eventID = affair.affairid;
            chat.stroyID = affair.storyid;
            chat.state = affair.finish;
            chat.stepList.assign(affair.selectlist.begin(), affair.selectlist.end());
        }
    }
}

// On an empty list, a call with ids 7, 3, 2 and step 0 returns true and leaves a chat without
// steps. The same ids with step 5 then return false and make stepList {5}, which IsFirstWeiXinChat
// accepts.
bool OrviDataMessage::AddWeiXin(int _girlID, int _eventID, int _stroyID, int _stepID) {
    if (OrviDataMessageWeiXin* chat = FindWeiXin(_girlID, _eventID, _stroyID)) {
        // An existing chat gains the step but keeps its state, so a finished chat is not set
        // running again.
        if (_stepID != 0) chat->stepList.push_back(_stepID);
        return false;
    }
    OrviDataMessageWeiXin chat;
    chat.eventID = _eventID;
    chat.stroyID = _stroyID;
    chat.state = OrviDataMessageDef::WEIXIN_STATE_RUNING;
    if (_stepID != 0) chat.stepList.push_back(_stepID);
    // The chat is new but its contact may not be; reusing the contact keeps the girl from being
    // listed twice.
    if (OrviDataMessageInfo* info = Contact(weiXinList, _girlID)) {
        info->weiXin.push_back(std::move(chat));
        return false;
    }
    OrviDataMessageInfo& info = weiXinList.emplace_back();
    info.girlID = _girlID;
    info.weiXin.push_back(std::move(chat));
    return true;
}

void OrviDataMessage::SaveWeiXinState(int _girlID, int _eventID, int _stroyID, int _state) {
    // Without a matching chat nothing happens; no record is created here.
    if (OrviDataMessageWeiXin* chat = FindWeiXin(_girlID, _eventID, _stroyID)) chat->state = _state;
}

void OrviDataMessage::SavePhone(const std::vector<QuonGamePexoDLL::StoryList>* data) {
    if (!data) return;
    phoneList.clear();
    for (const auto& story : *data) {
        OrviDataMessageInfo& info = phoneList.emplace_back();
        info.girlID = story.personid;
        for (const auto& affair : story.affairList)
            info.phone.push_back({.eventID = affair.affairid, .stroyID = affair.storyid, .state = affair.finish});
    }
}

bool OrviDataMessage::AddPhone(int _girlID, int _eventID, int _stroyID, int _state) {
    const OrviDataMessagePhone call{.eventID = _eventID, .stroyID = _stroyID, .state = _state};
    if (OrviDataMessageInfo* info = Contact(phoneList, _girlID)) {
        // Calls with equal ids can pile up, and FindPhone then reaches only the earliest one in
        // the first contact that has it.
        info->phone.push_back(call);
        return false;
    }
    OrviDataMessageInfo& info = phoneList.emplace_back();
    info.girlID = _girlID;
    info.phone.push_back(call);
    return true;
}

void OrviDataMessage::SavePhoneState(int _girlID, int _eventID, int _stroyID, int _state) {
    if (OrviDataMessagePhone* call = FindPhone(_girlID, _eventID, _stroyID)) call->state = _state;
}

const std::vector<OrviDataMessageWeiXin>* OrviDataMessage::GetWeiXinList(int _girlID) const {
    // Only the first contact's chats are returned, even if a later contact of the same girl holds
    // more.
    const OrviDataMessageInfo* info = Contact(weiXinList, _girlID);
    return info ? &info->weiXin : nullptr;
}

const std::vector<OrviDataMessagePhone>* OrviDataMessage::GetPhoneist(int _girlID) const {
    const OrviDataMessageInfo* info = Contact(phoneList, _girlID);
    return info ? &info->phone : nullptr;
}

const OrviDataMessageWeiXin* OrviDataMessage::GetWeiXin(int _girlID, int _eventID, int _stroyID) const {
    return Find(weiXinList, &OrviDataMessageInfo::weiXin, _girlID, _eventID, _stroyID);
}

bool OrviDataMessage::IsFirstWeiXinChat(int _girlID, int _eventID, int _stroyID) const {
    const OrviDataMessageWeiXin* chat = GetWeiXin(_girlID, _eventID, _stroyID);
    return chat && chat->stepList.size() == 1;
}

// One running chat with any girl is enough; a loaded chat whose finish value is 0 counts too.
bool OrviDataMessage::IsRuningWeiXin() const {
    for (const auto& info : weiXinList)
        for (const auto& chat : info.weiXin)
            if (chat.state == OrviDataMessageDef::WEIXIN_STATE_RUNING) return true;
    return false;
}

bool OrviDataMessage::IsRuningPhone() const {
    for (const auto& info : phoneList)
        for (const auto& call : info.phone)
            if (call.state == OrviDataMessageDef::PHONE_STATE_RUNING) return true;
    return false;
}

OrviDataMessageWeiXin* OrviDataMessage::FindWeiXin(int _girlID, int _eventID, int _stroyID) {
    return Find(weiXinList, &OrviDataMessageInfo::weiXin, _girlID, _eventID, _stroyID);
}

OrviDataMessagePhone* OrviDataMessage::FindPhone(int _girlID, int _eventID, int _stroyID) {
    return Find(phoneList, &OrviDataMessageInfo::phone, _girlID, _eventID, _stroyID);
}
