/*
 * Sends the Orvi game's requests to the server and handles its replies. The constructor ties each
 * reply id to its handler, and for requests that may be in flight once, the reply to its request.
 * A handler checks the result, writes the data model of the open game and then refreshes the
 * screens, in that order, since the screens show what the model holds. Game root, screens and
 * managers can be absent when a reply arrives, so they are looked up and tested each time.
 * Session, login, resource and start replies go to the start scene instead.
 */
#include "orvi/core/CommandOrvi.h"

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "orvi/config/ConfigOrviGame.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviSound.h"
#include "orvi/core/OrviStroyMessage.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviReplyScreens.h"
#include "platform/core/Log.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/SceneDef.h"
#include "shell/SceneMgr.h"
#include "shell/SceneStartAndLoading.h"

using namespace QuonGameProtocolClient;

namespace {

// Null whenever the start scene is not there, which the handlers take as nobody waiting for the
// reply.
SceneStartAndLoading* StartScene() { return Kelvaro::sceneMgr ? Kelvaro::sceneMgr->startAndLoading.get() : nullptr; }

// The open game root with its data model, or null.
Orvi* Game() {
    // The data model is tested here once, so a handler that gets a root may use orvi->data without
    // a test of its own.
    Orvi* orvi = Orvi::Current();
    return orvi && orvi->data ? orvi : nullptr;
}

// The chat engine of the open game root, or null.
OrviStroyMessageWeiXin* ChatEngine(Orvi& orvi) { return orvi.stroyMsg ? orvi.stroyMsg->weiXin.get() : nullptr; }

// The screens of the open game root, or null.
OrviReplyScreens* Screens() {
    // Unlike Game, this does not ask for the data model; it serves replies that are merely shown.
    Orvi* orvi = Orvi::Current();
    return orvi ? orvi->ReplyScreens() : nullptr;
}

// A start-up reply counts on arrival, whatever its result.
void CountStartUp() {
    if (Orvi* orvi = Orvi::Current()) orvi->InitDataFinish();
}

// A refused reply: its screen's receiver (when the root is open), then the log line.
template <class Reply, class Receiver>
bool Refused(const Reply& message, Receiver receiver) {
    // Zero is success. The return value tells the caller to stop, so a handler with more work must
    // read it; handlers that have none ignore it.
    if (message.result == 0) return false;
    if (OrviReplyScreens* ui = Screens()) receiver(*ui);
    CommandBase::LogFailure(message.ClassName(), message.result);
    return true;
}

// For refusals that no screen wants to hear about: they just get the log line.
template <class Reply>
bool Refused(const Reply& message) {
    return Refused(message, [](OrviReplyScreens&) {});
}

// The open game a reply that was not refused writes to; null after a
// refusal (receiver told, line logged) or while no game is open.
template <class Reply, class Receiver>
Orvi* Accepted(const Reply& message, Receiver receiver) {
    // Null has two meanings, refused or no open game, and handlers stop on both. On a refusal the
    // receiver has already run, so they need not tell the screen again.
    return Refused(message, receiver) ? nullptr : Game();
}

template <class Reply>
Orvi* Accepted(const Reply& message) {
    return Accepted(message, [](OrviReplyScreens&) {});
}

// The same for a start-up reply, which counts on arrival whatever its result.
template <class Reply>
Orvi* AcceptedStartUp(const Reply& message) {
    // Counted before the result is looked at, so a refused list cannot hold up the start.
    CountStartUp();
    return Accepted(message);
}

// The bag page, the gallery's currency bar and every role display.
void RefreshBag(OrviReplyScreens* ui) {
    // Takes null, so callers can pass ReplyScreens() on without a test.
    if (!ui) return;
    ui->BagUpdateUi();
    ui->MyInfoUpdateUi();
    ui->UpdateRoleInfo();
}

bool HoldsMail(OrviDataMail& mail, int id) {
    for (const OrviDataMailItem& item : mail.GetMailList())
        if (item.ID == id) return true;
    return false;
}

// Logs every listed mail id the box does not hold.
void LogMailsNotHeld(std::string_view reply, OrviDataMail& mail, const std::vector<int32_t>& ids) {
    // This only reports; the callers still pass the full id list to the mail box. It has to run
    // before they change the box.
    for (int32_t id : ids)
        if (!HoldsMail(mail, id)) CommandBase::LogOdd(reply, "no mail " + std::to_string(id));
}

// The shop row type whose payments RtPaymentDone passes on to the gift panels.
constexpr int SHOP_TYPE_GIFT = 4;

}  // namespace

// A new reply needs its AddMethod line here to reach a handler. If its request goes out with
// SendAwaited, it needs an Answers line below as well; every awaited request of this class has
// one.
CommandOrvi::CommandOrvi() : CommandBase("CommandOrvi") {
    AddMethod(CommandDef::ORVI_SESSION_OPEN, &CommandOrvi::RtSessionOpen);
    AddMethod(CommandDef::ORVI_LOGIN, &CommandOrvi::RtLogin);
    AddMethod(CommandDef::ORVI_RESOURCES, &CommandOrvi::RtResource);
    AddMethod(CommandDef::ORVI_START, &CommandOrvi::RtStart);
    AddMethod(CommandDef::ORVI_MyInfo, &CommandOrvi::RtGetMyInfo);
    AddMethod(CommandDef::ORVI_QUIT_GAME, &CommandOrvi::RtQuitGame);
    AddMethod(CommandDef::ORVI_SESSION_CLOSE, &CommandOrvi::RtSessionClose);

    AddMethod(CommandDef::ORVI_GET_EQUIP_LIST, &CommandOrvi::RtGetEquipList);
    AddMethod(CommandDef::ORVI_EQUIP_CHANGE, &CommandOrvi::RtEquipChange);
    AddMethod(CommandDef::ORVI_USE_EQUIP, &CommandOrvi::RtUseEquip);
    AddMethod(CommandDef::ORVI_USE_WEIXIN_EQUIP, &CommandOrvi::RtUseWeiXinEquip);
    AddMethod(CommandDef::ORVI_GET_SHOP_LIST, &CommandOrvi::RtGetShopList);
    AddMethod(CommandDef::ORVI_SHOP_BUY, &CommandOrvi::RtShopBuy);
    AddMethod(CommandDef::ORVI_PAYMENT_DONE, &CommandOrvi::RtPaymentDone);
    AddMethod(CommandDef::ORVI_SIGN_INFO, &CommandOrvi::RtGetSignInfo);
    AddMethod(CommandDef::ORVI_SIGN, &CommandOrvi::RtSign);
    AddMethod(CommandDef::ORVI_GET_ACTIVITY_LIST, &CommandOrvi::RtGetActivityList);
    AddMethod(CommandDef::ORVI_ACTIVITY_ADD, &CommandOrvi::RtActivityAdd);
    AddMethod(CommandDef::ORVI_ACTIVITY_PRIZE, &CommandOrvi::RtActivityPrize);
    AddMethod(CommandDef::ORVI_EXCHANGE, &CommandOrvi::RtExchange);
    AddMethod(CommandDef::ORVI_MOON_CARD_INFO, &CommandOrvi::RtGetMoonCardInfo);
    AddMethod(CommandDef::ORVI_MOON_CARD_REWARD, &CommandOrvi::RtMoonCardReward);
    AddMethod(CommandDef::ORVI_DAILY_START, &CommandOrvi::RtStartDaily);
    AddMethod(CommandDef::ORVI_DAILY_FINISH, &CommandOrvi::RtFinishDaily);
    AddMethod(CommandDef::ORVI_RENAME, &CommandOrvi::RtRename);
    AddMethod(CommandDef::ORVI_LINK_WECHAT, &CommandOrvi::RtLinkWechat);
    AddMethod(CommandDef::ORVI_SAVE_GUIDE, &CommandOrvi::RtSaveGuide);
    AddMethod(CommandDef::ORVI_GET_WEIXIN_RECORD_LIST, &CommandOrvi::RtGetWeiXinRecordList);
    AddMethod(CommandDef::ORVI_GET_PHONE_RECORD_LIST, &CommandOrvi::RtGetPhoneRecordList);
    AddMethod(CommandDef::ORVI_WEIXIN_START, &CommandOrvi::RtWeiXinStart);
    AddMethod(CommandDef::ORVI_ADD_WEIXIN_RECORD, &CommandOrvi::RtAddWeiXinRecord);
    AddMethod(CommandDef::ORVI_WEIXIN_TIME_START, &CommandOrvi::RtWeiXinTimeStart);
    AddMethod(CommandDef::ORVI_WEIXIN_TIME_END, &CommandOrvi::RtWeiXinTimeEnd);
    AddMethod(CommandDef::ORVI_WEIXIN_FINISH, &CommandOrvi::RtWeiXinFinish);
    AddMethod(CommandDef::ORVI_PHONE_START, &CommandOrvi::RtPhoneStart);
    AddMethod(CommandDef::ORVI_PHONE_FINISH, &CommandOrvi::RtPhoneFinish);

    AddMethod(CommandDef::ORVI_GET_STROY_LINE, &CommandOrvi::RtGetStroyLine);
    AddMethod(CommandDef::ORVI_STROY_LINE_ADD, &CommandOrvi::RtStroyLineAdd);
    AddMethod(CommandDef::ORVI_STROY_LINE_RUN, &CommandOrvi::RtStroyLineRun);
    AddMethod(CommandDef::ORVI_STROY_LINE_FINISH, &CommandOrvi::RtStroyLineFinish);
    AddMethod(CommandDef::ORVI_MAIL_LIST, &CommandOrvi::RtGetMailList);
    AddMethod(CommandDef::ORVI_MAIL_NEW, &CommandOrvi::RtNewMail);
    AddMethod(CommandDef::ORVI_MAIL_READ, &CommandOrvi::RtReadMail);
    AddMethod(CommandDef::ORVI_MAIL_GET, &CommandOrvi::RtGetMail);
    AddMethod(CommandDef::ORVI_MAIL_DELETE, &CommandOrvi::RtDelMail);

    AddMethod(CommandDef::ORVI_GET_CHARACTER_LIST, &CommandOrvi::RtGetCharacterList);
    AddMethod(CommandDef::ORVI_ADD_CHARACTER, &CommandOrvi::RtAddCharacter);
    AddMethod(CommandDef::ORVI_LEVELUP_CHARACTER, &CommandOrvi::RtcharacterLevelUp);
    AddMethod(CommandDef::ORVI_USE_EXP_EQUIP, &CommandOrvi::RtCharacterUseExpEquip);
    AddMethod(CommandDef::ORVI_CHANGE_CHARACTER_SKIN, &CommandOrvi::RtChangeCharacterSkin);
    AddMethod(CommandDef::ORVI_COMPOSE, &CommandOrvi::RtCompose);
    AddMethod(CommandDef::ORVI_CHANGE_INDEX_BG, &CommandOrvi::RtChangeIndexBg);
    AddMethod(CommandDef::ORVI_GET_CHAPTER_LIST, &CommandOrvi::RtGetChapterList);
    AddMethod(CommandDef::ORVI_CHAPTER_ADD, &CommandOrvi::RtChapterAdd);
    AddMethod(CommandDef::ORVI_CHAPTER_FINISH, &CommandOrvi::RtChapterFinish);
    AddMethod(CommandDef::ORVI_GET_WARDROBE_LIST, &CommandOrvi::RtGetWardrobeList);
    AddMethod(CommandDef::ORVI_UNLOCK_WARDROBE, &CommandOrvi::RtUnlockWardrobe);
    AddMethod(CommandDef::ORVI_ADD_WARDROBE_LIST, &CommandOrvi::RtAddWardrobe);
    AddMethod(CommandDef::ORVI_GET_GALLERY_LIST, &CommandOrvi::RtGetGalleryList);
    AddMethod(CommandDef::ORVI_GALLERY_ADD, &CommandOrvi::RtAddGallery);
    AddMethod(CommandDef::ORVI_GALLERY_UNLOCK_HY, &CommandOrvi::RtGalleryUnLockHy);
    AddMethod(CommandDef::ORVI_GALLERY_BUY, &CommandOrvi::RtGalleryBuyMomery);
    AddMethod(CommandDef::ORVI_LUCKDRAW_GIRL, &CommandOrvi::RtLuckdrawGirl);
    AddMethod(CommandDef::ORVI_LUCKDRAW_EQUIP, &CommandOrvi::RtLuckdrawEquip);
    AddMethod(CommandDef::ORVI_GET_CURRENT_RANK_LIST, &CommandOrvi::RtGetCurrentRankList);
    AddMethod(CommandDef::ORVI_GET_LAST_RANK_LIST, &CommandOrvi::RtGetLastRankList);
    AddMethod(CommandDef::ORVI_RANK_FAVOR, &CommandOrvi::RtRankListFavor);
    AddMethod(CommandDef::ORVI_INVITATION_INFO, &CommandOrvi::RtGetInvitationInfo);
    AddMethod(CommandDef::ORVI_INVITATION, &CommandOrvi::RtInvitation);
    AddMethod(CommandDef::ORVI_INVITATION_UNLOCK_CHOTHER, &CommandOrvi::RtInvitationUnlockChother);
    AddMethod(CommandDef::ORVI_INVITATION_LABEL, &CommandOrvi::RtInvitationLabel);

    // The replies of the requests that spend, claim, level or start
    // something (sent once until answered); the ones that start a run, a
    // level or a story act only on a request in flight.
    Answers(CommandDef::ORVI_USE_EQUIP, CS_PlayerUseItem::PROTOCOL);
    Answers(CommandDef::ORVI_USE_WEIXIN_EQUIP, CS_WXVideoChat::PROTOCOL);
    Answers(CommandDef::ORVI_SHOP_BUY, CS_MarketItem::PROTOCOL);
    Answers(CommandDef::ORVI_SIGN, CS_PlayerSign::PROTOCOL);
    Answers(CommandDef::ORVI_ACTIVITY_PRIZE, CS_BillActivityReward::PROTOCOL);
    Answers(CommandDef::ORVI_EXCHANGE, CS_PlayerApplyKey::PROTOCOL);
    Answers(CommandDef::ORVI_MOON_CARD_REWARD, CS_PlayerVipReward::PROTOCOL);
    // The extra true, here and on the story run and the chapter finish, marks the replies that act
    // only on a request in flight.
    Answers(CommandDef::ORVI_DAILY_START, CS_ProcessDaily::PROTOCOL, true);
    Answers(CommandDef::ORVI_DAILY_FINISH, CS_FinishDaily::PROTOCOL);
    Answers(CommandDef::ORVI_STROY_LINE_RUN, CS_PlayerProcessScheme::PROTOCOL, true);
    Answers(CommandDef::ORVI_STROY_LINE_FINISH, CS_PlayerFinishScheme::PROTOCOL);
    Answers(CommandDef::ORVI_MAIL_GET, CS_GetMailAttachment::PROTOCOL);
    Answers(CommandDef::ORVI_LEVELUP_CHARACTER, CS_PlayerCharacterLevelUp::PROTOCOL);
    Answers(CommandDef::ORVI_USE_EXP_EQUIP, CS_PlayerUseExpItem::PROTOCOL);
    Answers(CommandDef::ORVI_COMPOSE, CS_SynthesisItem::PROTOCOL);
    Answers(CommandDef::ORVI_UNLOCK_WARDROBE, CS_UnlockClothes::PROTOCOL);
    Answers(CommandDef::ORVI_CHAPTER_FINISH, CS_PlayerFinishInstance::PROTOCOL, true);
    Answers(CommandDef::ORVI_GALLERY_UNLOCK_HY, CS_PlayerMainVideoUnlocked::PROTOCOL);
    Answers(CommandDef::ORVI_GALLERY_BUY, CS_MomoryUnLocked::PROTOCOL);
    Answers(CommandDef::ORVI_LUCKDRAW_GIRL, CS_RollLotteryCharacter::PROTOCOL);
    Answers(CommandDef::ORVI_LUCKDRAW_EQUIP, CS_RollLotteryEquip::PROTOCOL);
    Answers(CommandDef::ORVI_RANK_FAVOR, CS_CharacterFavor::PROTOCOL);
    Answers(CommandDef::ORVI_INVITATION, CS_Invitation::PROTOCOL);
    Answers(CommandDef::ORVI_INVITATION_UNLOCK_CHOTHER, CS_InvitationClothUnlock::PROTOCOL);
    Answers(CommandDef::ORVI_INVITATION_LABEL, CS_InvitationLable::PROTOCOL);
}

// Stores how to make this command, not a finished object, so CommandMgr decides when one is built.
void CommandOrvi::Install(CommandMgr& commandMgr) {
    commandMgr.makeOrvi = [] { return std::make_unique<CommandOrvi>(); };
}

// Null when the manager holds no Orvi command or one of another type.
CommandOrvi* CommandOrvi::Of(CommandMgr& commandMgr) { return dynamic_cast<CommandOrvi*>(commandMgr.orvi.get()); }

// First step of the road into the game; RtSessionOpen takes the answer and lets the start scene go
// on.
void CommandOrvi::SessionOpen() { SendCmd(CS_SESSION_OPEN{}); }

void CommandOrvi::Login(const std::string& _sign) {
    CS_Login m;
    m.sign = _sign;
    SendCmd(m);
}

void CommandOrvi::LoadingFinish() { SendCmd(CS_LoadingFinish{}); }

// Answered by RtGetMyInfo, which fills the role data. Like the list requests below, it goes out
// with SendCmd and has no Answers line, since it spends nothing.
void CommandOrvi::GetMyInfo() { SendCmd(CS_PlayerInfo{}); }

void CommandOrvi::QuitGame() { SendCmd(CS_LoginOut{}); }

// Asks the server to end the session. The local side is closed when RtSessionClose arrives, not
// here.
void CommandOrvi::SessionClose() { SendCmd(CS_SESSION_CLOSE{}); }

void CommandOrvi::GetEquipList() { SendCmd(CS_PlayerItemList{}); }

void CommandOrvi::GetShopList() { SendCmd(CS_MarketChargeList{}); }

void CommandOrvi::GetSignInfo() { SendCmd(CS_PlayerSignInfo{}); }

void CommandOrvi::GetActivityList() { SendCmd(CS_BillActivityList{}); }

void CommandOrvi::GetWeiXinRecordList() { SendCmd(CS_PlayerWechatList{}); }

void CommandOrvi::GetPhoneRecordList() { SendCmd(CS_PlayerPhoneList{}); }

void CommandOrvi::GetStroyLine() { SendCmd(CS_PlayerMainSchemeList{}); }

void CommandOrvi::GetMailList() { SendCmd(CS_MailList{}); }

void CommandOrvi::GetWardrobeList() { SendCmd(CS_PlayerClothesList{}); }

void CommandOrvi::GetCharacterList() { SendCmd(CS_PlayerCharacterList{}); }

void CommandOrvi::GetChapterList() { SendCmd(CS_PlayerInstanceList{}); }

void CommandOrvi::GetGalleryList() { SendCmd(CS_PlayerMemory{}); }

void CommandOrvi::GetLastRankList() { SendCmd(CS_LastCharacterFavorRankList{}); }

void CommandOrvi::GetInvitationInfo() { SendCmd(CS_PlayerInvitationInfo{}); }

void CommandOrvi::GetMoonCardInfo() { SendCmd(CS_PlayerVipInfo{}); }

// Spends items, so it is awaited: a second tap before the reply must not spend twice. The bag is
// not touched here; it changes when RtEquipChange comes.
void CommandOrvi::UseEquip(int _ID, int _count) {
    CS_PlayerUseItem m;
    m.itemid = _ID;
    m.itemcount = _count;
    SendAwaited(m);
}

void CommandOrvi::UseWeiXinEquip(int _ID, int _count, const std::string& _weiXin) {
    CS_WXVideoChat m;
    m.itemid = _ID;
    m.count = _count;
    m.wechatid = _weiXin;
    SendAwaited(m);
}

// The one request here that passes the answer of SendAwaited on, so its caller can react to it.
bool CommandOrvi::ShopBuy(int _ID, int _count) {
    CS_MarketItem m;
    m.id = _ID;
    m.count = _count;
    return SendAwaited(m);
}

// RtSign merely logs a refusal. The sign-in data itself changes when RtGetSignInfo gets a new
// state.
void CommandOrvi::Sign() { SendAwaited(CS_PlayerSign{}); }

void CommandOrvi::ActivityPrize(int _ID) {
    CS_BillActivityReward m;
    m.taskid = _ID;
    SendAwaited(m);
}

// The key is sent as typed, with no check here; a refusal of it ends in the log line of
// RtExchange.
void CommandOrvi::Exchange(const std::string& _key) {
    CS_PlayerApplyKey m;
    m.applykey = _key;
    SendAwaited(m);
}

void CommandOrvi::MoonCardReward() { SendAwaited(CS_PlayerVipReward{}); }

// Answered by RtStartDaily, which passes the run's values to the daily screen. The same _type must
// be used in FinishDaily to end that run.
void CommandOrvi::StartDaily(int _type) {
    CS_ProcessDaily m;
    m.type = _type;
    SendAwaited(m);
}

void CommandOrvi::FinishDaily(int _type) {
    CS_FinishDaily m;
    m.type = _type;
    SendAwaited(m);
}

// The new name is not stored here or in RtRename; the role takes it from the next player info.
void CommandOrvi::Rename(const std::string& _name) {
    CS_ModifyName m;
    m.nickname = _name;
    SendCmd(m);
}

// The first argument travels as nickname and the second as wechatuid. RtLinkWechat words the
// refusals -1 and -2 for the player.
void CommandOrvi::BindLinkWechat(const std::string& _acc, const std::string& _pass) {
    CS_LinkWeChat m;
    m.nickname = _acc;
    m.wechatuid = _pass;
    SendCmd(m);
}

void CommandOrvi::SaveGuide(int _guideID) {
    CS_PlayerGuideStep m;
    m.step = _guideID;
    SendCmd(m);
}

// Starts a story; the scene opens when RtStroyLineRun accepts, not on this call.
void CommandOrvi::StroyLineRun(int _ID) {
    CS_PlayerProcessScheme m;
    m.schemeid = _ID;
    SendAwaited(m);
}

// Ends a story and reports the choices made in it, in the order given; an empty list is sent as
// empty. _guideSkip travels in guidestepid. The reward comes back to RtStroyLineFinish.
void CommandOrvi::StroyLineFinish(int _ID, const std::vector<int>& _dialogueIDList, int _guideID, int _guideSkip) {
    CS_PlayerFinishScheme m;
    m.schemeid = _ID;
    m.selectlist.assign(_dialogueIDList.begin(), _dialogueIDList.end());
    m.guideid = _guideID;
    m.guidestepid = _guideSkip;
    SendAwaited(m);
}

// Shared body of the chat and phone requests, which name a person, an event and a story in the
// same fields.
template <class Msg>
void CommandOrvi::SendChatStep(int _girlID, int _eventID, int _stroyID, int _step) {
    Msg m;
    m.personid = _girlID;
    m.affairid = _eventID;
    m.storyid = _stroyID;
    // The assignment is compiled only for messages that have a stepid, so one body serves messages
    // with and without it. For a message without the field the step is left out silently.
    if constexpr (requires { m.stepid; }) m.stepid = _step;
    SendCmd(m);
}

// The record is written when RtAddWeiXinRecord gets the reply, so a refused step leaves no trace
// in the data.
void CommandOrvi::AddWeiXinRecord(int _girlID, int _eventID, int _stroyID, int _step) {
    SendChatStep<CS_PlayerWechatAdd>(_girlID, _eventID, _stroyID, _step);
}

void CommandOrvi::WeiXinTimeStart(int _girlID, int _eventID, int _stroyID, int _step) {
    SendChatStep<CS_PlayerWechatStartTime>(_girlID, _eventID, _stroyID, _step);
}

void CommandOrvi::WeiXinTimeEnd(int _girlID, int _eventID, int _stroyID, int _step) {
    SendChatStep<CS_PlayerWechatFinishTime>(_girlID, _eventID, _stroyID, _step);
}

// Ends a chat. It gives no step, as the whole story is over and not one line of it.
void CommandOrvi::WeiXinFinish(int _girlID, int _eventID, int _stroyID) {
    SendChatStep<CS_PlayerWechatFinish>(_girlID, _eventID, _stroyID);
}

void CommandOrvi::PhoneFinish(int _girlID, int _eventID, int _stroyID) {
    SendChatStep<CS_PlayerPhoneFinish>(_girlID, _eventID, _stroyID);
}

// The mail counts as read once RtReadMail brings its body, not when the request leaves.
void CommandOrvi::ReadMail(int _ID) {
    CS_ReadMail m;
    m.mailId = _ID;
    SendCmd(m);
}

void CommandOrvi::GetMail(const std::vector<int>& _IDList) {
    // Nothing is sent for an empty list, so no request is left waiting for an answer.
    if (_IDList.empty()) return;
    CS_GetMailAttachment m;
    m.mailId.assign(_IDList.begin(), _IDList.end());
    SendAwaited(m);
}

// Shares the empty-list rule with GetMail but goes out with SendCmd, so it is not held back by an
// earlier one in flight.
void CommandOrvi::DelMail(const std::vector<int>& _IDList) {
    if (_IDList.empty()) return;
    CS_DeleteMail m;
    m.mailId.assign(_IDList.begin(), _IDList.end());
    SendCmd(m);
}

// Costs the player something, hence awaited. The new level is not worked out here:
// RtcharacterLevelUp takes level and exp from the reply.
void CommandOrvi::characterLevelUp(int _ID) {
    CS_PlayerCharacterLevelUp m;
    m.persionid = _ID;
    SendAwaited(m);
}

void CommandOrvi::CharacterUseExpEquip(int _ID, int _equipID, int _count) {
    CS_PlayerUseExpItem m;
    m.persionid = _ID;
    m.itemid = _equipID;
    m.itemcount = _count;
    SendAwaited(m);
}

// Sets skin and leaves idle at its default. ChangeCharacterVideoSkin sends the same message the
// other way round, so a change to this message touches both, and RtChangeCharacterSkin answers
// both.
void CommandOrvi::ChangeCharacterSkin(int _ID, const std::string& _skin) {
    CS_PlayerChangeSkin m;
    m.persionid = _ID;
    m.skin = _skin;
    SendCmd(m);
}

void CommandOrvi::ChangeCharacterVideoSkin(int _ID, const std::string& _skin) {
    CS_PlayerChangeSkin m;
    m.persionid = _ID;
    m.idle = _skin;
    SendCmd(m);
}

void CommandOrvi::Compose(int _composeID) {
    CS_SynthesisItem m;
    m.itemId = _composeID;
    SendAwaited(m);
}

// The main screen changes its background when RtChangeIndexBg accepts.
void CommandOrvi::ChangeIndexBg(int _bgVideoID) {
    CS_PlayerChangeSceneId m;
    m.sceneid = _bgVideoID;
    SendCmd(m);
}

void CommandOrvi::UnlockWardrobe(int _ID) {
    CS_UnlockClothes m;
    m.clothid = _ID;
    SendAwaited(m);
}

// Sends the node with the chosen cast, in the order of the list. A refusal goes back to the cast
// selection, a result on to the animation, both in RtChapterFinish.
void CommandOrvi::ChapterFinish(int _nodeID, const std::vector<int>& _characterIDList) {
    CS_PlayerFinishInstance m;
    m.instanceid = _nodeID;
    m.characterids.assign(_characterIDList.begin(), _characterIDList.end());
    SendAwaited(m);
}

void CommandOrvi::GalleryUnLockHy() { SendAwaited(CS_PlayerMainVideoUnlocked{}); }

void CommandOrvi::GalleryBuyMomeryVideo(int _ID) {
    CS_MomoryUnLocked m;
    m.momoryid = _ID;
    SendAwaited(m);
}

// Girl and equipment draws are separate messages with separate replies, but a refusal of either
// ends in the same LuckDrawLuckdrawFail.
void CommandOrvi::LuckdrawGirl(int _count) {
    CS_RollLotteryCharacter m;
    m.count = _count;
    SendAwaited(m);
}

void CommandOrvi::LuckdrawEquip(int _count) {
    CS_RollLotteryEquip m;
    m.count = _count;
    SendAwaited(m);
}

// Unlike the reply to GetLastRankList, the answer to this one is not counted as part of the
// start-up.
void CommandOrvi::GetCurrentRankList() { SendCmd(CS_CharacterFavorRankList{}); }

// Gives _favorNum to one character. It is awaited because it spends; RtRankListFavor updates that
// character's ranking line from the reply.
void CommandOrvi::RankListFavor(int _ID, int _favorNum) {
    CS_CharacterFavor m;
    m.characterid = _ID;
    m.favornum = _favorNum;
    SendAwaited(m);
}

// Carries the character, the outfit, the chosen line and the time count in one message; the outfit
// id travels as clothid.
void CommandOrvi::Invitation(int _characterID, int _chotheID, const std::string& _line, int _time) {
    CS_Invitation m;
    m.character = _characterID;
    m.clothid = _chotheID;
    m.linename = _line;
    m.timecount = _time;
    SendAwaited(m);
}

void CommandOrvi::InvitationUnlockChother(int _characterID, int _chotheID) {
    CS_InvitationClothUnlock m;
    m.character = _characterID;
    m.clothid = _chotheID;
    SendAwaited(m);
}

// Casts a vote for a label. RtInvitationLabel adds it to the data when the server accepts.
void CommandOrvi::InvitationLabel(int _characterID, int _label) {
    CS_InvitationLable m;
    m.characterid = _characterID;
    m.lableid = _label;
    SendAwaited(m);
}

// An empty session id means that no session was given: the heartbeat stops, the stored id is wiped
// and the start scene is not told to go on.
void CommandOrvi::RtSessionOpen(const SC_SESSION_OPEN& message) {
    NetMgr* net = Kelvaro::netMgr.get();
    DataMgr* data = Kelvaro::dataMgr.get();
    if (message.sessionId.empty()) {
        if (net) net->heart.End();
        if (data) data->stroy->SaveStroySessionID(std::string());
        return;
    }
    // The id is stored before the heartbeat starts and before the scene goes on, so both find the
    // new session in place.
    if (data) data->stroy->SaveStroySessionID(message.sessionId);
    if (net) {
        net->heart.Start();
        if (net->check) net->check->Start();
    }
    if (SceneStartAndLoading* scene = StartScene()) scene->SessionOpen();
}

// A refusal is shown to the player through RefuseRoad, because the start scene would otherwise
// wait without end.
void CommandOrvi::RtLogin(const SC_Login& message) {
    if (message.result != 0) {
        RefuseRoad(LOGIN_FAIL_TEXT, message.result);
        CommandBase::LogFailure("SC_Login", message.result);
        return;
    }
    if (SceneStartAndLoading* scene = StartScene()) scene->LoginComplete();
}

// The list can come in several replies. Each part is saved at once, and loading starts on the one
// marked as the end: a part of 3 entries without the mark and a part of 2 with it save 5 entries
// and then start loading once.
void CommandOrvi::RtResource(const SC_GameResource& message) {
    if (DataMgr* data = Kelvaro::dataMgr.get())
        for (const auto& info : message.resourcelist) data->loading->SaveLoadingInfo(info.type, info.name, info.ver);
    if (!message.end) return;
    if (SceneStartAndLoading* scene = StartScene()) scene->StartLoading();
}

// The last gate before the story scene: success goes to StartStroy, a refusal to a tip with the
// code.
void CommandOrvi::RtStart(const SC_GameProcess& message) {
    if (message.result != 0) {
        RefuseRoad(START_FAIL_TEXT, message.result);
        CommandBase::LogFailure("SC_GameProcess", message.result);
        return;
    }
    if (SceneStartAndLoading* scene = StartScene()) scene->StartStroy();
}

// Stores the player's record and refreshes what shows it. A failure is fatal during the first
// start-up only; later the game keeps the values it has and logs the code.
void CommandOrvi::RtGetMyInfo(const SC_PlayerInfo& message) {
    Orvi* orvi = Orvi::Current();
    if (message.result != 0) {
        CommandBase::LogFailure("SC_PlayerInfo", message.result);
        // Without its first player info the game would stay empty.
        if (orvi && orvi->isInitFirst) orvi->InitDataFail(Orvi::MY_INFO_FAIL_REASON);
        return;
    }
    if (!orvi || !orvi->data) return;
    if (!message.playerinfo) {
        plat::Log("SC_PlayerInfo : no player record");
        if (orvi->isInitFirst) orvi->InitDataFail(Orvi::MY_INFO_FAIL_REASON);
        return;
    }
    // Must come before the screens and before IsChangeBgVideo, which is asked about the role just
    // saved.
    orvi->data->role->SaveRoleInfo(*message.playerinfo);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) {
        if (orvi->data->role->IsChangeBgVideo()) ui->IndexChangeBgVideo(orvi->data->role->indexBgID);
        ui->UpdateRoleInfo();
        ui->CompanyWardrobeUpdateUi();
        ui->WardrobeUpdateUi();
    }
    // Last, so the first start-up goes on with the role already filled, even when no screens exist
    // yet.
    orvi->CheckIsInitFirst();
}

// Leaves the game in two steps: this reply asks to close the session, and RtSessionClose then
// opens the login scene. A refusal changes nothing.
void CommandOrvi::RtQuitGame(const SC_LoginOut& message) {
    if (message.result != 0) {
        CommandBase::LogFailure("SC_LoginOut", message.result);
        return;
    }
    if (!Orvi::Current()) return;
    // Set before the close is asked for, so the mark is in place by the time the login scene
    // opens.
    if (Kelvaro::dataMgr) Kelvaro::dataMgr->login->SetIsBackToSceneLogin(true);
    SessionClose();
}

// Comes after a quit or from the server on its own. The close type is saved before the login scene
// opens, so that scene can find it.
void CommandOrvi::RtSessionClose(const SC_SESSION_CLOSE& message) {
    CloseGameSession();
    if (Kelvaro::dataMgr) Kelvaro::dataMgr->net->SaveSessionCloseType(message.type);
    if (Kelvaro::sceneMgr) Kelvaro::sceneMgr->OpenScene(SceneDef::LOGIN, 0);
}

// Items, shop, sign-in, activities and player panels.

void CommandOrvi::RtGetEquipList(const SC_PlayerItemList& message) {
    Orvi* orvi = AcceptedStartUp(message);
    if (!orvi) return;
    // Items of a negative count are left out; the rest is the bag.
    std::string dropped;
    // Gives a filtered copy, so the pointer passed to the bag below is to a local list and holds
    // for that call alone.
    const auto items = CommandBase::WithoutNegativeCounts(message.itemList, dropped);
    CommandBase::LogDropped(message.ClassName(), dropped);
    orvi->data->bag->SaveEquipList(&items);
    RefreshBag(orvi->ReplyScreens());
}

// A push from the server that has no result to check, hence Game and not Accepted.
void CommandOrvi::RtEquipChange(const SC_PlayerItemChange& message) {
    Orvi* orvi = Game();
    if (!orvi) return;
    // A negative count would turn a removal into an addition and the other
    // way round: those items do not move, the others do.
    std::string dropped;
    const auto items = CommandBase::WithoutNegativeCounts(message.itemList, dropped);
    // Type 1 removes and type 0 adds. Any other type moves nothing, but the screens are still
    // refreshed.
    if (message.type == 1)
        orvi->data->bag->DelEquip(&items);
    else if (message.type == 0)
        orvi->data->bag->AddEquip(&items);
    // For an unknown type nothing was going to move, so no dropped items are reported.
    if (message.type == 0 || message.type == 1) CommandBase::LogDropped(message.ClassName(), dropped);
    RefreshBag(orvi->ReplyScreens());
}

// Tells the screen alone. Items leave the bag through RtEquipChange, so counting them here as well
// would take them twice.
void CommandOrvi::RtUseEquip(const SC_PlayerUseItem& message) {
    if (Refused(message, [&](OrviReplyScreens& ui) { ui.EquipUseUseFail(message.result); })) return;
    if (OrviReplyScreens* ui = Screens()) ui->EquipUseUseComplete(message.itemid, message.itemcount);
}

void CommandOrvi::RtUseWeiXinEquip(const SC_WXVideoChat& message) {
    if (Refused(message, [&](OrviReplyScreens& ui) { ui.EquipWeiXinUseUseFail(message.result); })) return;
    if (OrviReplyScreens* ui = Screens()) ui->EquipWeiXinUseUseComplete(message.itemid, message.count);
}

void CommandOrvi::RtGetShopList(const SC_MarketChargeList& message) {
    Orvi* orvi = AcceptedStartUp(message);
    if (!orvi) return;
    // A negative count is no purchase history: those entries are left out.
    std::string dropped;
    // Both lists add to the same text, so a reply gets one report for the two of them.
    const auto limited = CommandBase::WithoutNegativeCounts(message.buylimiitemList, dropped);
    const auto bought = CommandBase::WithoutNegativeCounts(message.buyitemList, dropped);
    CommandBase::LogDropped(message.ClassName(), dropped);
    OrviDataShop& shop = *orvi->data->shop;
    shop.SaveBuyID(&message.chargeList);
    shop.SaveAllBuyCount(&limited);
    shop.SaveBuyCount(&bought);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) {
        ui->ShopUpdateUi();
        ui->GiftUpdateUi();
    }
}

void CommandOrvi::RtShopBuy(const SC_MarketItem& message) {
    // The buy-power tip is told the goods id, not the code: it only reacts to
    // the goods it is buying.
    if (Refused(message, [&](OrviReplyScreens& ui) {
            ui.EquipBuyBuyFail(message.result, message.id);
            ui.TipBuyPowerBuyFail(message.id);
        }))
        return;
    // Both screens are told, with the goods id, just as on a refusal. Bought items are not added
    // here; the bag changes through RtEquipChange.
    if (OrviReplyScreens* ui = Screens()) {
        ui->EquipBuyBuyComplete(message.id);
        ui->TipBuyPowerBuyComplete(message.id);
    }
}

// Reports a finished payment for gift goods. The goods are looked up in the shop table of the
// selected game, so an unknown id, a missing table or another shop type ends here quietly.
void CommandOrvi::RtPaymentDone(const SC_NotifyPaymentDone& message) {
    const ConfigOrvi* config = ConfigOrviGame::Current();
    const auto* row = config ? config->GetShopItem(message.buyId) : nullptr;
    if (!row || row->type != SHOP_TYPE_GIFT) return;
    OrviReplyScreens* ui = Screens();
    if (!ui) return;
    // Every gift panel and the card panel get the same id and title; nothing here picks one of
    // them.
    ui->GiftBagBuyGiftBagComplete(row->id, row->title);
    ui->GiftVideoBagBuyGiftBagComplete(row->id, row->title);
    ui->GiftCardBagBuyGiftBagComplete(row->id, row->title);
    ui->GiftDailyBagBuyGiftBagComplete(row->id, row->title);
    ui->MoonCardBuyComplete(row->id, row->title);
}

// Part of the start-up, but also the way the sign-in state changes later, so both the sign page
// and the left menu are refreshed.
void CommandOrvi::RtGetSignInfo(const SC_PlayerSignInfo& message) {
    Orvi* orvi = AcceptedStartUp(message);
    if (!orvi) return;
    orvi->data->sign->SaveSign(message.day, message.type);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) {
        ui->SignUpdateUi();
        ui->IndexLeftMenuUpdateUi();
    }
}

// The answer of Refused is ignored: there is nothing to do on success, and a refusal has been
// logged by then.
void CommandOrvi::RtSign(const SC_PlayerSign& message) { Refused(message); }

void CommandOrvi::RtGetActivityList(const SC_BillActivityList& message) {
    Orvi* orvi = AcceptedStartUp(message);
    if (!orvi) return;
    orvi->data->activity->SaveList(&message.playeractivitylist);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) ui->ActivityUpdateList();
}

void CommandOrvi::RtActivityAdd(const SC_BillActivityAddList& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    // The answer picks the refresh: true rebuilds through ActivityUpdateList, as after a full
    // list, and false uses ActivityUpdateUi.
    const bool appended = orvi->data->activity->SaveAddList(&message.playeractivitylist);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) {
        if (appended)
            ui->ActivityUpdateList();
        else
            ui->ActivityUpdateUi();
    }
}

void CommandOrvi::RtActivityPrize(const SC_BillActivityReward& message) { Refused(message); }

void CommandOrvi::RtExchange(const SC_PlayerApplyKey& message) { Refused(message); }

// Stores the card's type and its remaining days, then redraws the card page.
void CommandOrvi::RtGetMoonCardInfo(const SC_PlayerVipInfo& message) {
    Orvi* orvi = AcceptedStartUp(message);
    if (!orvi) return;
    orvi->data->moonCard->SaveData(message.type, message.remainday);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) ui->MoonCardUpdateUi();
}

// The screen learns whether the claim worked. The data model is left alone here, so new items and
// days have to come in their own replies.
void CommandOrvi::RtMoonCardReward(const SC_PlayerVipReward& message) {
    if (Refused(message, [&](OrviReplyScreens& ui) { ui.MoonCardGetEquipFail(message.result); })) return;
    if (OrviReplyScreens* ui = Screens()) ui->MoonCardGetEquipComplete();
}

// The run's values go straight to the daily screen and are not stored, so without open screens
// they are lost.
void CommandOrvi::RtStartDaily(const SC_ProcessDaily& message) {
    if (Refused(message, [&](OrviReplyScreens& ui) { ui.DailyStartDailyFail(message.result); })) return;
    if (OrviReplyScreens* ui = Screens())
        ui->DailyStartDailyComplete(message.type, message.secend, message.value, message.fast);
}

void CommandOrvi::RtFinishDaily(const SC_FinishDaily& message) {
    if (Refused(message, [&](OrviReplyScreens& ui) { ui.DailyEndDailyFail(message.result); })) return;
    if (OrviReplyScreens* ui = Screens()) ui->DailyEndDailyComplete(message.type, message.value);
}

// Tells the rename page how it went. The name shown elsewhere changes with the next player info.
void CommandOrvi::RtRename(const SC_ModifyName& message) {
    if (Refused(message, [&](OrviReplyScreens& ui) { ui.RenameRenameFail(message.result); })) return;
    if (OrviReplyScreens* ui = Screens()) ui->RenameRenameComplete();
}

// Does not use Refused, because these refusals are no errors of the client but hints for the
// player. Codes other than 0, -1 and -2 show nothing.
void CommandOrvi::RtLinkWechat(const SC_LinkWeChat& message) {
    OrviReplyScreens* ui = Screens();
    if (message.result == 0) {
        if (ui) ui->BindInfoBindOK();
        return;
    }
    // Refusals are worded on a tip; no log line.
    if (!ui) return;
    if (message.result == -2)
        ui->TipOpen1("不可重複綁定");
    else if (message.result == -1)
        ui->TipOpen1("賬號或密碼不能為空");
}

void CommandOrvi::RtSaveGuide(const SC_PlayerGuideStep& message) { Refused(message); }

// The engine checks for finished chats after the records are saved, so it works on the new ones.
void CommandOrvi::RtGetWeiXinRecordList(const SC_PlayerWechatList& message) {
    Orvi* orvi = AcceptedStartUp(message);
    if (!orvi) return;
    orvi->data->message->SaveWeiXin(&message.wechatlist);
    if (OrviStroyMessageWeiXin* engine = ChatEngine(*orvi)) engine->CheckFinish();
}

void CommandOrvi::RtGetPhoneRecordList(const SC_PlayerPhoneList& message) {
    Orvi* orvi = AcceptedStartUp(message);
    if (!orvi) return;
    orvi->data->message->SavePhone(&message.phonelist);
}

// Opens a chat: the record is made with step 0, which stands for no line shown yet, and then the
// engine starts the story.
void CommandOrvi::RtWeiXinStart(const SC_PlayerWechatStart& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    OrviReplyScreens* ui = orvi->ReplyScreens();
    // AddWeiXin must stand before `ui` in the test. With the two swapped, a chat started while no
    // screens exist would not be recorded.
    if (orvi->data->message->AddWeiXin(message.personid, message.affairid, message.storyid, 0) && ui)
        ui->MessageGirlListAddWeiXinGirl(message.personid);
    if (OrviStroyMessageWeiXin* engine = ChatEngine(*orvi))
        engine->StartWeiXin(message.personid, message.affairid, message.storyid);
}

// Records one step of a chat and, when the chat page can show it, adds the line there.
void CommandOrvi::RtAddWeiXinRecord(const SC_PlayerWechatAdd& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    OrviDataMessage& records = *orvi->data->message;
    OrviReplyScreens* ui = orvi->ReplyScreens();
    if (records.AddWeiXin(message.personid, message.affairid, message.storyid, message.stepid) && ui)
        ui->MessageGirlListAddWeiXinGirl(message.personid);
    // Step 0 or less is no line of the chat, so the record is kept but nothing is drawn.
    if (message.stepid <= 0 || !ui) return;
    // The dividing line goes in before the first line of a story, so this test must stay ahead of
    // the call that adds the chat.
    if (records.IsFirstWeiXinChat(message.personid, message.affairid, message.storyid))
        ui->MessageChatPageDrawSplitLine();
    ui->MessageChatPageAddChat(message.personid, message.affairid, message.storyid, message.stepid);
}

// The server's remaining time goes to the engine and is not stored; without an engine the reply
// has no effect.
void CommandOrvi::RtWeiXinTimeStart(const SC_PlayerWechatStartTime& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    if (OrviStroyMessageWeiXin* engine = ChatEngine(*orvi))
        engine->StartTime(message.personid, message.affairid, message.storyid, message.remaintime);
}

void CommandOrvi::RtWeiXinTimeEnd(const SC_PlayerWechatFinishTime& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    if (OrviStroyMessageWeiXin* engine = ChatEngine(*orvi))
        engine->EndTime(message.personid, message.affairid, message.storyid, message.remaintime);
}

// The state is saved first, since the engine and the two refreshes after it deal with a chat that
// is over.
void CommandOrvi::RtWeiXinFinish(const SC_PlayerWechatFinish& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    orvi->data->message->SaveWeiXinState(message.personid, message.affairid, message.storyid, message.finish);
    if (OrviStroyMessageWeiXin* engine = ChatEngine(*orvi))
        engine->Finish(message.personid, message.affairid, message.storyid);
    OrviReplyScreens* ui = orvi->ReplyScreens();
    if (!ui) return;
    ui->MessageGirlListUpdateUi();
    ui->IndexBottomMenuUpdateUi();
}

// Records a call and shows it. The call is added to the phone page even when the person was on the
// list already.
void CommandOrvi::RtPhoneStart(const SC_PlayerPhoneStart& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    OrviReplyScreens* ui = orvi->ReplyScreens();
    // As in RtWeiXinStart, the record is made first and the screens are tested second, so the data
    // does not depend on an open screen.
    if (orvi->data->message->AddPhone(message.personid, message.affairid, message.storyid, message.finish) && ui)
        ui->MessageGirlListAddPhoneGirl(message.personid);
    if (ui) ui->MessagePhonePageAddPhone(message.personid, message.affairid, message.storyid, message.finish);
}

// Moves the call to the state the server sent, in the data first and then on the phone page, the
// person list and the bottom menu.
void CommandOrvi::RtPhoneFinish(const SC_PlayerPhoneFinish& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    orvi->data->message->SavePhoneState(message.personid, message.affairid, message.storyid, message.finish);
    OrviReplyScreens* ui = orvi->ReplyScreens();
    if (!ui) return;
    ui->MessagePhonePageSetState(message.personid, message.affairid, message.storyid, message.finish);
    ui->MessageGirlListUpdateUi();
    ui->IndexBottomMenuUpdateUi();
}

// Story line and mail.

void CommandOrvi::RtGetStroyLine(const SC_PlayerMainSchemeList& message) {
    Orvi* orvi = AcceptedStartUp(message);
    if (!orvi) return;
    // The unlock list is passed by address and belongs to the message, so it holds for this call
    // only.
    orvi->data->stroyLine->SaveStroyLine(message.mainid, message.state, &message.unlocklist);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) ui->StroyLineUpdateUi();
}

// Adds one step to the story line held, where RtGetStroyLine hands over the whole of it.
void CommandOrvi::RtStroyLineAdd(const SC_PlayerSchemeAdd& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    orvi->data->stroyLine->AddStroyLine(message.mainid, message.state);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) ui->StroyLineUpdateUi();
}

// Opens a story that StroyLineRun asked for. On a refusal the story start page gets the code.
void CommandOrvi::RtStroyLineRun(const SC_PlayerProcessScheme& message) {
    if (Refused(message, [&](OrviReplyScreens& ui) { ui.StroyStartStroyFail(message.result); })) return;
    // Just scene types 1 and 2 open a story here; other types are left without any effect or log
    // line.
    if (message.scenetype != 1 && message.scenetype != 2) return;
    if (OrviReplyScreens* ui = Screens()) ui->StroyStartStroy(message.schemeid, message.storyid);
}

// Settles a finished story: role values first, then the settlement page with reward, items and
// story ids.
void CommandOrvi::RtStroyLineFinish(const SC_PlayerFinishScheme& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    // Without a reward the role keeps its values; the settlement still opens.
    const QuonGamePexoDLL::Reward* reward = message.reward ? &*message.reward : nullptr;
    orvi->data->role->StroySettlement(reward);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) {
        // The page is opened before it gets its data, the same order as for the chapter animation.
        ui->StroySettlementOpen();
        ui->StroySettlementSetData(reward, message.itemList, message.storyid, message.affairid);
        ui->UpdateRoleInfo();
    }
}

void CommandOrvi::RtGetMailList(const SC_MailList& message) {
    Orvi* orvi = AcceptedStartUp(message);
    if (!orvi) return;
    orvi->data->mail->SaveMail(&message.list, message.newMailNum);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) ui->MailUpdateUi();
}

// A push for one new mail. Without a head there is nothing to list, so it is logged and the box
// stays as it was.
void CommandOrvi::RtNewMail(const SC_NewMailNotify& message) {
    Orvi* orvi = Game();
    if (!orvi) return;
    if (!message.mailHead) {
        CommandBase::LogOdd(message.ClassName(), "no mail head");
        return;
    }
    // The address points into the message, so it is good for this call only.
    orvi->data->mail->AddMail(&*message.mailHead);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) {
        ui->MailUpdateUi();
        ui->IndexBottomMenuUpdateUi();
    }
}

// Marks the mail as read and shows its body. The body is shown even when the box does not hold the
// mail; that case is logged.
void CommandOrvi::RtReadMail(const SC_ReadMail& message) {
    if (Refused(message)) return;
    // Without a head there is no id to mark or show, so the reply ends here.
    if (!message.head) return;
    const int32_t id = message.head->mailId;
    // The server answered with the body: that mail is read from now on.
    if (Orvi* orvi = Game())
        if (!orvi->data->mail->ReadMail(id)) CommandBase::LogOdd(message.ClassName(), "no mail " + std::to_string(id));
    if (OrviReplyScreens* ui = Screens()) {
        ui->MailReadPageReadMailComplete(id, message.content);
        ui->MailUpdateState();
        ui->IndexBottomMenuUpdateUi();
    }
}

// Marks the attachments of the listed mails as taken. The mails stay listed, so MailUpdateState is
// enough; the items themselves reach the bag by RtEquipChange.
void CommandOrvi::RtGetMail(const SC_GetMailAttachment& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    LogMailsNotHeld(message.ClassName(), *orvi->data->mail, message.mailId);
    orvi->data->mail->GetMail(&message.mailId);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) {
        ui->MailUpdateState();
        ui->IndexBottomMenuUpdateUi();
    }
}

void CommandOrvi::RtDelMail(const SC_DeleteMail& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    // Has to run before DelMail: afterwards none of the deleted ids would be found, and each would
    // be logged.
    LogMailsNotHeld(message.ClassName(), *orvi->data->mail, message.mailId);
    orvi->data->mail->DelMail(&message.mailId);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) {
        ui->MailUpdateUi();
        ui->IndexBottomMenuUpdateUi();
    }
}

// Characters, chapters, wardrobe, gallery, luck draw, ranking and invitations.

void CommandOrvi::RtGetCharacterList(const SC_PlayerCharacterList& message) {
    Orvi* orvi = AcceptedStartUp(message);
    if (!orvi) return;
    // Saved before the company page is redrawn, because that page reads the characters from the
    // data model.
    orvi->data->character->SaveCharacter(&message.characterInfolist);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) ui->CompanyCharacterUpdateUi();
}

// Passes the pushed characters to the data model and redraws the three company views that show
// them.
void CommandOrvi::RtAddCharacter(const SC_PlayerCharacterAdd& message) {
    // The server's result is not read: the push always acts.
    Orvi* orvi = Game();
    if (!orvi) return;
    OrviDataCharacter& characters = *orvi->data->character;
    // Looks before AddCharacter runs, so it reports the state the push met. It only logs; the full
    // list is still passed on.
    for (const auto& info : message.characterInfolist)
        if (!characters.GetCharacter(info.persionid))
            CommandBase::LogOdd(message.ClassName(), "no character " + std::to_string(info.persionid));
    characters.AddCharacter(&message.characterInfolist);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) {
        ui->CompanyIndexUpdateUi();
        ui->CompanyCharacterUpdateUi();
        ui->CompanyCharacterInfoUpdateUi();
    }
}

// Level and exp come from the reply as they are. An id that is not held is logged, and the call to
// the data model is made all the same.
void CommandOrvi::RtcharacterLevelUp(const SC_PlayerCharacterLevelUp& message) {
    Orvi* orvi = Accepted(message, [&](OrviReplyScreens& ui) { ui.ErrorTipCharacterLevelUpFail(message.result); });
    if (!orvi) return;
    OrviDataCharacter& characters = *orvi->data->character;
    if (!characters.GetCharacter(message.persionid))
        CommandBase::LogOdd(message.ClassName(), "no character " + std::to_string(message.persionid));
    characters.LevelUpCharacter(message.persionid, message.exp, message.level);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) {
        ui->CompanyIndexUpdateUi();
        // Passes the id, so the list can refresh that character alone; the other handlers redraw
        // it as a whole.
        ui->CompanyCharacterUpdateUi(message.persionid);
        ui->CompanyCharacterInfoUpdateUi();
    }
    // Played outside the screen block, so it needs a sound player but no open screens.
    if (orvi->sound) orvi->sound->PlayCharacterLevelUpSound(message.persionid);
}

// Logs a refusal and no more: the gained exp is not in this handler's hands, so success changes
// nothing here.
void CommandOrvi::RtCharacterUseExpEquip(const SC_PlayerUseExpItem& message) { Refused(message); }

// Answers both skin requests, so the reply's skin and idle are passed on together.
void CommandOrvi::RtChangeCharacterSkin(const SC_PlayerChangeSkin& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    OrviDataCharacter& characters = *orvi->data->character;
    if (!characters.GetCharacter(message.persionid))
        CommandBase::LogOdd(message.ClassName(), "no character " + std::to_string(message.persionid));
    characters.ChangeSkin(message.persionid, message.skin, message.idle);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) {
        ui->CompanyCharacterUpdateUi();
        ui->CompanyCharacterInfoUpdateUi();
        ui->CompanyCharacterWardrobeUpdateUi();
    }
}

// The player sees a fixed text for any refusal; the code itself is in the log line. On success the
// character page is redrawn.
void CommandOrvi::RtCompose(const SC_SynthesisItem& message) {
    if (Refused(message, [](OrviReplyScreens& ui) { ui.TipOpen1("合成失敗"); })) return;
    if (OrviReplyScreens* ui = Screens()) ui->CompanyCharacterUpdateUi();
}

// Changes the background at once and tells the player. The role is not written here, so its
// indexBgID follows with the next player info.
void CommandOrvi::RtChangeIndexBg(const SC_PlayerChangeSceneId& message) {
    if (Refused(message)) return;
    if (OrviReplyScreens* ui = Screens()) {
        ui->IndexChangeBgVideo(message.sceneid);
        ui->TipOpen1("主界面女主形象已更換，快去看看吧！");
    }
}

// Takes the chapter list of the start-up; later nodes come one by one through RtChapterAdd and
// RtChapterFinish.
void CommandOrvi::RtGetChapterList(const SC_PlayerInstanceList& message) {
    Orvi* orvi = AcceptedStartUp(message);
    if (!orvi) return;
    orvi->data->chapter->SaveChapterList(&message.instancelist);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) ui->ChapterUpdateUi();
}

void CommandOrvi::RtChapterAdd(const SC_PlayerInstanceAdd& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    orvi->data->chapter->AddChapter(&message.instancelist);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) ui->ChapterUpdateUi();
}

// Settles a chapter run. A refusal goes to the cast selection, a reply without a result leaves
// that page open, and a result replaces it with the animation.
void CommandOrvi::RtChapterFinish(const SC_PlayerFinishInstance& message) {
    Orvi* orvi = Accepted(message, [&](OrviReplyScreens& ui) { ui.ChapterSelectChapterFinishFail(message.result); });
    if (!orvi) return;
    OrviReplyScreens* ui = orvi->ReplyScreens();
    if (!message.playerInstanceResult) {
        // Nothing to show: the cast selection stays open for another try.
        CommandBase::LogOdd(message.ClassName(), "no result");
        if (ui) ui->ChapterUpdateUi();
        return;
    }
    const QuonGamePexoDLL::PlayerInstanceResult& result = *message.playerInstanceResult;
    // An unknown node is logged, but the result is still saved and shown, since the server has
    // settled the run.
    if (!orvi->data->chapter->GetChapterItem(result.id))
        CommandBase::LogOdd(message.ClassName(), "no node " + std::to_string(result.id));
    orvi->data->chapter->FinishChapter(&result);
    if (!ui) return;
    // The order matters: the cast selection is hidden before the animation opens, and the
    // animation gets its data before it starts.
    ui->ChapterUpdateUi();
    ui->ChapterSelectHide();
    ui->ChapterAnimationOpen();
    ui->ChapterAnimationSetData(&result, message.rewardlist);
    ui->ChapterAnimationStartAni();
}

// Stores the clothes and redraws nothing.
void CommandOrvi::RtGetWardrobeList(const SC_PlayerClothesList& message) {
    if (Orvi* orvi = AcceptedStartUp(message)) orvi->data->wardrobe->SaveWardrobeList(&message.clothesList);
}

// Both wardrobe pages are told of a refusal, as either may have asked. On success nothing happens
// here: the clothes arrive through RtAddWardrobe.
void CommandOrvi::RtUnlockWardrobe(const SC_UnlockClothes& message) {
    Refused(message, [&](OrviReplyScreens& ui) {
        ui.CompanyWardrobeWardrobeBuyFail(message.result);
        ui.WardrobeWardrobeBuyFail(message.result);
    });
}

void CommandOrvi::RtAddWardrobe(const SC_AddClothes& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    orvi->data->wardrobe->AddWardrobeList(&message.clothesList);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) {
        ui->CompanyWardrobeUpdateUi();
        ui->WardrobeUpdateUi();
    }
}

void CommandOrvi::RtGetGalleryList(const SC_PlayerMemory& message) {
    if (Orvi* orvi = AcceptedStartUp(message)) orvi->data->video->SaveVideoList(&message.memorylist);
}

// Adds pushed videos to the gallery data and redraws the page; the full list comes through
// RtGetGalleryList.
void CommandOrvi::RtAddGallery(const SC_AddMemory& message) {
    Orvi* orvi = Accepted(message);
    if (!orvi) return;
    orvi->data->video->AddVideo(&message.memorylist);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) ui->GalleryUpdateUi();
}

// The result goes straight to the gallery page, as a failure with its code or as a plain success.
// No data is written here.
void CommandOrvi::RtGalleryUnLockHy(const SC_PlayerMainVideoUnlocked& message) {
    if (Refused(message, [&](OrviReplyScreens& ui) { ui.GalleryUnlockHYFail(message.result); })) return;
    if (OrviReplyScreens* ui = Screens()) ui->GalleryUnlockHYComplete();
}

// On success the page is redrawn from the data it has; the bought video itself is added by
// RtAddGallery.
void CommandOrvi::RtGalleryBuyMomery(const SC_MomoryUnLocked& message) {
    if (Refused(message, [&](OrviReplyScreens& ui) { ui.GalleryBuyMomeryFail(message.result); })) return;
    if (OrviReplyScreens* ui = Screens()) ui->GalleryUpdateUi();
}

// The drawn items go to the luck draw page for show. They are not put in the bag here, so showing
// them cannot count them twice.
void CommandOrvi::RtLuckdrawGirl(const SC_RollLotteryCharacter& message) {
    if (Refused(message, [&](OrviReplyScreens& ui) { ui.LuckDrawLuckdrawFail(message.result); })) return;
    if (OrviReplyScreens* ui = Screens()) ui->LuckDrawLuckdrawGirlComplete(message.count, message.itemList);
}

void CommandOrvi::RtLuckdrawEquip(const SC_RollLotteryEquip& message) {
    if (Refused(message, [&](OrviReplyScreens& ui) { ui.LuckDrawLuckdrawFail(message.result); })) return;
    if (OrviReplyScreens* ui = Screens()) ui->LuckDrawLuckdrawEquipComplete(message.count, message.itemList);
}

// Saves the ranking before the page is told, since the page reads the list from the data model.
void CommandOrvi::RtGetCurrentRankList(const SC_CharacterFavorRankList& message) {
    Orvi* orvi = Accepted(message, [&](OrviReplyScreens& ui) { ui.RankGetCurrentRankFail(message.result); });
    if (!orvi) return;
    orvi->data->rank->SaveCurrentRankList(&message.characterFavorList);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) ui->RankGetCurrentRankComplete();
}

void CommandOrvi::RtGetLastRankList(const SC_LastCharacterFavorRankList& message) {
    // Counted by hand, because AcceptedStartUp takes no receiver and this refusal has a screen to
    // tell.
    CountStartUp();
    Orvi* orvi = Accepted(message, [&](OrviReplyScreens& ui) { ui.RankGetLastRankFail(message.result); });
    if (!orvi) return;
    orvi->data->rank->SaveLastRankList(&message.lastcharacterFavorList);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) ui->RankGetLastRankComplete();
}

// Updates one ranking line and shows what the favor earned. The two parts are separate: a missing
// line does not stop the reward from being shown.
void CommandOrvi::RtRankListFavor(const SC_CharacterFavor& message) {
    Orvi* orvi = Accepted(message, [&](OrviReplyScreens& ui) { ui.ErrorTipRankFavorFail(message.result); });
    if (!orvi) return;
    const auto& line = message.characterFavorList;
    if (!line) {
        CommandBase::LogOdd(message.ClassName(), "no ranking line");
    } else {
        // The search serves the log line alone. SaveRankFavor is called whether or not the line
        // was found.
        bool held = false;
        for (const OrviDataRankItem& item : orvi->data->rank->GetCurrentList())
            if (item.characterID == line->characterid) held = true;
        if (!held)
            CommandBase::LogOdd(message.ClassName(),
                                "no ranking line of character " + std::to_string(line->characterid));
        orvi->data->rank->SaveRankFavor(&*line);
    }
    OrviReplyScreens* ui = orvi->ReplyScreens();
    if (!ui) return;
    ui->RankUpdateUi();
    if (line) ui->RankUpdateCurrentItem(line->characterid);
    if (message.rewarditems.empty()) return;
    // One negative count hides the whole reward: 2 of one item with -1 of another shows nothing.
    // The item lists above differ, as they leave out just the bad entries.
    if (CommandBase::HasNegativeCount(message.rewarditems)) {
        CommandBase::LogOdd(message.ClassName(), "negative reward count, not shown");
        return;
    }
    // A display copy in the form the info page takes; the bag is not changed by it.
    std::vector<OrviDataBagItem> gained;
    gained.reserve(message.rewarditems.size());
    for (const auto& item : message.rewarditems) gained.push_back({item.itemid, item.itemcount});
    ui->EquipNumInfoSetData(gained);
}

// Stores the whole reply as the invitation state. The top menu is refreshed too, so it is told
// even when the invitation page is closed.
void CommandOrvi::RtGetInvitationInfo(const SC_PlayerInvitationInfo& message) {
    CountStartUp();
    Orvi* orvi = Accepted(message, [&](OrviReplyScreens& ui) { ui.InvitationGetInfoFail(message.result); });
    if (!orvi) return;
    orvi->data->invitation->SaveInfo(&message);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) {
        ui->IndexTopMenuUpdateUi();
        ui->InvitationGetInfoComplete();
    }
}

// Reports how the invitation went and writes no data; a changed state comes with the next info
// reply.
void CommandOrvi::RtInvitation(const SC_Invitation& message) {
    if (Refused(message, [&](OrviReplyScreens& ui) { ui.InvitationInvitationFail(message.result); })) return;
    if (OrviReplyScreens* ui = Screens()) ui->InvitationInvitationComplete();
}

// An unlock or a vote shows at once; the next info reply replaces both.
void CommandOrvi::RtInvitationUnlockChother(const SC_InvitationClothUnlock& message) {
    Orvi* orvi =
        Accepted(message, [&](OrviReplyScreens& ui) { ui.ErrorTipInvitationUnlockChotherFail(message.result); });
    if (!orvi) return;
    // Written from the reply's outfit id after the server accepted, so a refused unlock never
    // shows as owned.
    orvi->data->invitation->AddChothe(message.clothid);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) ui->InvitationUpdateUi();
}

void CommandOrvi::RtInvitationLabel(const SC_InvitationLable& message) {
    Orvi* orvi = Accepted(message, [&](OrviReplyScreens& ui) { ui.InvitationAddLabelFail(message.result); });
    if (!orvi) return;
    orvi->data->invitation->AddLabel(message.lableid);
    if (OrviReplyScreens* ui = orvi->ReplyScreens()) ui->InvitationUpdateUi();
}

// Ends the local side of a session and opens no scene; callers do that next. Every manager may be
// missing, so it can run at any point of the road.
void CommandOrvi::CloseGameSession() {
    if (Kelvaro::sceneMgr && Kelvaro::sceneMgr->waitMask) Kelvaro::sceneMgr->waitMask->Clear();
    if (NetMgr* net = Kelvaro::netMgr.get()) {
        // Heartbeat and check stop before the connection closes, so neither works on a closed one.
        net->heart.End();
        if (net->check) net->check->End();
        net->SetNetPhase(NetDef::NULL_);
        net->Close();
    }
    if (DataMgr* data = Kelvaro::dataMgr.get()) {
        // The login session id is dropped with the connection, so the next login starts without
        // the old one.
        data->login->ClearLoginSessionID();
        data->net->SetIsConnect(false);
    }
}

// Shows why the start ended, as the text followed by the code: a result of 5 puts "5" behind the
// text. The session is closed when the player confirms, not before.
void CommandOrvi::RefuseRoad(const char* text, int32_t result) {
    // Only the start scene waits for these replies; nothing else would tell
    // the player that the road has ended.
    if (!StartScene() || !Kelvaro::sceneMgr->tip) return;
    SceneTip& tip = *Kelvaro::sceneMgr->tip;
    // Runs later, on the button, so it captures nothing and looks the scene manager up again. It
    // is set before the tip opens, so an early press finds it.
    tip.okBtnClickFun = [] {
        CloseGameSession();
        if (Kelvaro::sceneMgr) Kelvaro::sceneMgr->OpenScene(SceneDef::LOGIN, 0);
    };
    tip.OpenTip(std::string(text) + std::to_string(result), true);
}
