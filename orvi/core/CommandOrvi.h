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
// the game connection at once. A request that spends, claims, levels or
// starts something (its reply is named in the constructor's table) is not
// sent while the same request waits for its reply (CommandBase::SendAwaited);
// a stray reply that would start a run or a level is dropped.
// The reply methods here hold the session
// road (session open, game login, resource list, loading finished, start,
// logout and session close) and the game's replies. The 15 start-up replies
// count toward start-up first, whatever their result; a refused reply tells
// its screen (when the game root is open) and logs "SC_X : code"; a
// success writes the data model first and refreshes the screens after, only
// while the game root is open.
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
    bool ShopBuy(int _ID, int _count);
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

    // Items, shop, sign-in, activities and player panels.
    void RtGetEquipList(const QuonGameProtocolClient::SC_PlayerItemList& message);
    void RtEquipChange(const QuonGameProtocolClient::SC_PlayerItemChange& message);
    void RtUseEquip(const QuonGameProtocolClient::SC_PlayerUseItem& message);
    void RtUseWeiXinEquip(const QuonGameProtocolClient::SC_WXVideoChat& message);
    void RtGetShopList(const QuonGameProtocolClient::SC_MarketChargeList& message);
    void RtShopBuy(const QuonGameProtocolClient::SC_MarketItem& message);
    // No queue entry names it: the reply kind is dropped on arrival.
    void RtPaymentDone(const QuonGameProtocolClient::SC_NotifyPaymentDone& message);
    void RtGetSignInfo(const QuonGameProtocolClient::SC_PlayerSignInfo& message);
    void RtSign(const QuonGameProtocolClient::SC_PlayerSign& message);
    void RtGetActivityList(const QuonGameProtocolClient::SC_BillActivityList& message);
    void RtActivityAdd(const QuonGameProtocolClient::SC_BillActivityAddList& message);
    void RtActivityPrize(const QuonGameProtocolClient::SC_BillActivityReward& message);
    void RtExchange(const QuonGameProtocolClient::SC_PlayerApplyKey& message);
    void RtGetMoonCardInfo(const QuonGameProtocolClient::SC_PlayerVipInfo& message);
    void RtMoonCardReward(const QuonGameProtocolClient::SC_PlayerVipReward& message);
    void RtStartDaily(const QuonGameProtocolClient::SC_ProcessDaily& message);
    void RtFinishDaily(const QuonGameProtocolClient::SC_FinishDaily& message);
    void RtRename(const QuonGameProtocolClient::SC_ModifyName& message);
    void RtLinkWechat(const QuonGameProtocolClient::SC_LinkWeChat& message);
    // No queue entry names it: the reply kind is dropped on arrival.
    void RtSaveGuide(const QuonGameProtocolClient::SC_PlayerGuideStep& message);

    // Chats and calls: the start-up lists, the chats the server starts and
    // the engine's step records, timed waits and finishes.
    void RtGetWeiXinRecordList(const QuonGameProtocolClient::SC_PlayerWechatList& message);
    void RtGetPhoneRecordList(const QuonGameProtocolClient::SC_PlayerPhoneList& message);
    void RtWeiXinStart(const QuonGameProtocolClient::SC_PlayerWechatStart& message);
    void RtAddWeiXinRecord(const QuonGameProtocolClient::SC_PlayerWechatAdd& message);
    void RtWeiXinTimeStart(const QuonGameProtocolClient::SC_PlayerWechatStartTime& message);
    void RtWeiXinTimeEnd(const QuonGameProtocolClient::SC_PlayerWechatFinishTime& message);
    void RtWeiXinFinish(const QuonGameProtocolClient::SC_PlayerWechatFinish& message);
    void RtPhoneStart(const QuonGameProtocolClient::SC_PlayerPhoneStart& message);
    void RtPhoneFinish(const QuonGameProtocolClient::SC_PlayerPhoneFinish& message);

    // Story line and mail.
    void RtGetStroyLine(const QuonGameProtocolClient::SC_PlayerMainSchemeList& message);
    void RtStroyLineAdd(const QuonGameProtocolClient::SC_PlayerSchemeAdd& message);
    void RtStroyLineRun(const QuonGameProtocolClient::SC_PlayerProcessScheme& message);
    void RtStroyLineFinish(const QuonGameProtocolClient::SC_PlayerFinishScheme& message);
    void RtGetMailList(const QuonGameProtocolClient::SC_MailList& message);
    void RtNewMail(const QuonGameProtocolClient::SC_NewMailNotify& message);
    void RtReadMail(const QuonGameProtocolClient::SC_ReadMail& message);
    void RtGetMail(const QuonGameProtocolClient::SC_GetMailAttachment& message);
    void RtDelMail(const QuonGameProtocolClient::SC_DeleteMail& message);

    // Characters, chapters, wardrobe, gallery, luck draw, ranking and invitations.
    void RtGetCharacterList(const QuonGameProtocolClient::SC_PlayerCharacterList& message);
    void RtAddCharacter(const QuonGameProtocolClient::SC_PlayerCharacterAdd& message);
    void RtcharacterLevelUp(const QuonGameProtocolClient::SC_PlayerCharacterLevelUp& message);
    void RtCharacterUseExpEquip(const QuonGameProtocolClient::SC_PlayerUseExpItem& message);
    void RtChangeCharacterSkin(const QuonGameProtocolClient::SC_PlayerChangeSkin& message);
    void RtCompose(const QuonGameProtocolClient::SC_SynthesisItem& message);
    void RtChangeIndexBg(const QuonGameProtocolClient::SC_PlayerChangeSceneId& message);
    void RtGetChapterList(const QuonGameProtocolClient::SC_PlayerInstanceList& message);
    void RtChapterAdd(const QuonGameProtocolClient::SC_PlayerInstanceAdd& message);
    void RtChapterFinish(const QuonGameProtocolClient::SC_PlayerFinishInstance& message);
    void RtGetWardrobeList(const QuonGameProtocolClient::SC_PlayerClothesList& message);
    void RtUnlockWardrobe(const QuonGameProtocolClient::SC_UnlockClothes& message);
    void RtAddWardrobe(const QuonGameProtocolClient::SC_AddClothes& message);
    void RtGetGalleryList(const QuonGameProtocolClient::SC_PlayerMemory& message);
    void RtAddGallery(const QuonGameProtocolClient::SC_AddMemory& message);
    void RtGalleryUnLockHy(const QuonGameProtocolClient::SC_PlayerMainVideoUnlocked& message);
    void RtGalleryBuyMomery(const QuonGameProtocolClient::SC_MomoryUnLocked& message);
    void RtLuckdrawGirl(const QuonGameProtocolClient::SC_RollLotteryCharacter& message);
    void RtLuckdrawEquip(const QuonGameProtocolClient::SC_RollLotteryEquip& message);
    void RtGetCurrentRankList(const QuonGameProtocolClient::SC_CharacterFavorRankList& message);
    void RtGetLastRankList(const QuonGameProtocolClient::SC_LastCharacterFavorRankList& message);
    void RtRankListFavor(const QuonGameProtocolClient::SC_CharacterFavor& message);
    void RtGetInvitationInfo(const QuonGameProtocolClient::SC_PlayerInvitationInfo& message);
    void RtInvitation(const QuonGameProtocolClient::SC_Invitation& message);
    void RtInvitationUnlockChother(const QuonGameProtocolClient::SC_InvitationClothUnlock& message);
    void RtInvitationLabel(const QuonGameProtocolClient::SC_InvitationLable& message);

private:
    // A chat or call request: the girl, the event, the story and, for the
    // kinds that carry one, the step.
    template <class Msg>
    void SendChatStep(int _girlID, int _eventID, int _stroyID, int _step = 0);
    // Stops the session's timers and closes the game connection.
    static void CloseGameSession();
    // A refusal on the way into the game: worded on the launcher tip, whose
    // OK leaves the game server for LOGIN.
    static void RefuseRoad(const char* text, int32_t result);
};
