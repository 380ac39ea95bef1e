#pragma once

#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/data/OrviDataMessageDef.h"
#include "orvi/data/OrviDataMessageInfo.h"

// The chat and call records of the player, one contact per character in the
// order first met. A chat or call is found by girl, event and story; the
// first match in list order counts.
class OrviDataMessage {
public:
    std::vector<OrviDataMessageInfo> weiXinList;
    std::vector<OrviDataMessageInfo> phoneList;

    void Init() {}
    void Clear();

    // Replaces the chat list from the start-up list (null: nothing changes).
    void SaveWeiXin(const std::vector<QuonGamePexoDLL::StoryList>* data);
    // Records a step (0 records none) of a chat, creating the chat and its
    // contact when new. True when the contact is new: the contact list shows it.
    bool AddWeiXin(int _girlID, int _eventID, int _stroyID, int _stepID);
    void SaveWeiXinState(int _girlID, int _eventID, int _stroyID, int _state);
    // Replaces the call list from the start-up list (null: nothing changes).
    void SavePhone(const std::vector<QuonGamePexoDLL::StoryList>* data);
    // Appends a call (no duplicate check). True when the contact is new.
    bool AddPhone(int _girlID, int _eventID, int _stroyID, int _state);
    void SavePhoneState(int _girlID, int _eventID, int _stroyID, int _state);

    const std::vector<OrviDataMessageInfo>& GetWeiXinInfo() const { return weiXinList; }
    const std::vector<OrviDataMessageInfo>& GetPhoneInfo() const { return phoneList; }
    // The chats or calls of the first contact of that character; null when none.
    const std::vector<OrviDataMessageWeiXin>* GetWeiXinList(int _girlID) const;
    const std::vector<OrviDataMessagePhone>* GetPhoneist(int _girlID) const;
    const OrviDataMessageWeiXin* GetWeiXin(int _girlID, int _eventID, int _stroyID) const;
    // A chat with exactly one step recorded.
    bool IsFirstWeiXinChat(int _girlID, int _eventID, int _stroyID) const;
    bool IsRuningWeiXin() const;
    bool IsRuningPhone() const;

private:
    OrviDataMessageWeiXin* FindWeiXin(int _girlID, int _eventID, int _stroyID);
    OrviDataMessagePhone* FindPhone(int _girlID, int _eventID, int _stroyID);
};
