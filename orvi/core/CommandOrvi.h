#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/CommandBase.h"
#include "net/protocol/QuonGameProtocolClient.h"

class CommandMgr;

// The Orvi command object (command number 4): one sender per request and
// one reply method per reply, found by name. Each sender fills its request
// from its arguments (every other field keeps its default) and writes it on
// the game connection at once. The reply methods here hold the session
// road: session open, game login, resource list, loading finished, start,
// logout and session close.
class CommandOrvi : public CommandBase {
public:
    // Shown on the launcher tip when the game server refuses the road,
    // followed by the result code; OK leaves the game server for LOGIN.
    static constexpr const char* LOGIN_FAIL_TEXT = "遊戲登錄失敗：";
    static constexpr const char* START_FAIL_TEXT = "進入遊戲失敗：";

    CommandOrvi();

    // Makes CommandMgr::Init create this object as its Orvi command.
    static void Install(CommandMgr& commandMgr);
    // The Orvi command of a manager, when it is one.
    static CommandOrvi* Of(CommandMgr& commandMgr);

    void Init() override {}

    // Senders.
    void SessionOpen();
    void Login(const std::string& _sign);
    void LoadingFinish();
    void GetMyInfo();
    void QuitGame();
    void SessionClose();

    // Start-up lists, no arguments.
    void GetEquipList();
    void GetShopList();
    void GetSignInfo();
    void GetActivityList();
    void GetWeiXinRecordList();
    void GetPhoneRecordList();
    void GetStroyLine();
    void GetMailList();
    void GetWardrobeList();
    void GetCharacterList();
    void GetChapterList();
    void GetGalleryList();
    void GetLastRankList();
    void GetInvitationInfo();
    void GetMoonCardInfo();

    // Items, shop and rewards.
    void UseEquip(int _ID, int _count);
    void UseWeiXinEquip(int _ID, int _count, const std::string& _weiXin);
    // _ID is the goods id.
    void ShopBuy(int _ID, int _count);
    void Sign();
    void ActivityPrize(int _ID);
    void Exchange(const std::string& _key);
    void MoonCardReward();
    // _type is the daily routine's server id.
    void StartDaily(int _type);
    void FinishDaily(int _type);
    void Rename(const std::string& _name);
    // The server takes the account name as nickname and the password as
    // wechatuid.
    void BindLinkWechat(const std::string& _acc, const std::string& _pass);
    // _guideID: the guide whose last step was just passed.
    void SaveGuide(int _guideID);

    // Story line, chats, calls and mail.
    void StroyLineRun(int _ID);
    // _ID is the story played; the choices go in order, none for an empty list.
    void StroyLineFinish(int _ID, const std::vector<int>& _dialogueIDList, int _guideID, int _guideSkip);
    void AddWeiXinRecord(int _girlID, int _eventID, int _stroyID, int _step);
    void WeiXinTimeStart(int _girlID, int _eventID, int _stroyID, int _step);
    void WeiXinTimeEnd(int _girlID, int _eventID, int _stroyID, int _step);
    void WeiXinFinish(int _girlID, int _eventID, int _stroyID);
    void PhoneFinish(int _girlID, int _eventID, int _stroyID);
    void ReadMail(int _ID);
    // Both send nothing for an empty list.
    void GetMail(const std::vector<int>& _IDList);
    void DelMail(const std::vector<int>& _IDList);

    // Company, collection and social.
    void characterLevelUp(int _ID);
    void CharacterUseExpEquip(int _ID, int _equipID, int _count);
    // One request kind: the outfit goes in skin, the idle video in idle.
    void ChangeCharacterSkin(int _ID, const std::string& _skin);
    void ChangeCharacterVideoSkin(int _ID, const std::string& _skin);
    // _composeID is the compose recipe.
    void Compose(int _composeID);
    // _bgVideoID is the video of the home background.
    void ChangeIndexBg(int _bgVideoID);
    void UnlockWardrobe(int _ID);
    void ChapterFinish(int _nodeID, const std::vector<int>& _characterIDList);
    void GalleryUnLockHy();
    void GalleryBuyMomeryVideo(int _ID);
    // _count draws at once.
    void LuckdrawGirl(int _count);
    void LuckdrawEquip(int _count);
    void GetCurrentRankList();
    void RankListFavor(int _ID, int _favorNum);
    void Invitation(int _characterID, int _chotheID, const std::string& _line, int _time);
    void InvitationUnlockChother(int _characterID, int _chotheID);
    void InvitationLabel(int _characterID, int _label);

    // Reply methods (main thread).
    void RtSessionOpen(const QuonGameProtocolClient::SC_SESSION_OPEN& message);
    void RtLogin(const QuonGameProtocolClient::SC_Login& message);
    void RtResource(const QuonGameProtocolClient::SC_GameResource& message);
    void RtStart(const QuonGameProtocolClient::SC_GameProcess& message);
    void RtGetMyInfo(const QuonGameProtocolClient::SC_PlayerInfo& message);
    void RtQuitGame(const QuonGameProtocolClient::SC_LoginOut& message);
    void RtSessionClose(const QuonGameProtocolClient::SC_SESSION_CLOSE& message);

private:
    // Stops the session's timers and closes the game connection.
    static void CloseGameSession();
    // A refusal on the way into the game: worded on the launcher tip, whose
    // OK leaves the game server for LOGIN.
    static void RefuseRoad(const char* text, int32_t result);
};
