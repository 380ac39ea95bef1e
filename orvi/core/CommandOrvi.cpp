#include "orvi/core/CommandOrvi.h"

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "orvi/core/Orvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "platform/core/Log.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/SceneDef.h"
#include "shell/SceneMgr.h"
#include "shell/SceneStartAndLoading.h"

using namespace QuonGameProtocolClient;

namespace {

SceneStartAndLoading* StartScene() { return Kelvaro::sceneMgr ? Kelvaro::sceneMgr->startAndLoading.get() : nullptr; }

void LogFailure(const char* reply, int32_t result) { plat::Log(std::string(reply) + " : " + std::to_string(result)); }

}  // namespace

CommandOrvi::CommandOrvi() : CommandBase("CommandOrvi") {
    AddMethod(CommandDef::ORVI_SESSION_OPEN, &CommandOrvi::RtSessionOpen);
    AddMethod(CommandDef::ORVI_LOGIN, &CommandOrvi::RtLogin);
    AddMethod(CommandDef::ORVI_RESOURCES, &CommandOrvi::RtResource);
    AddMethod(CommandDef::ORVI_START, &CommandOrvi::RtStart);
    AddMethod(CommandDef::ORVI_MyInfo, &CommandOrvi::RtGetMyInfo);
    AddMethod(CommandDef::ORVI_QUIT_GAME, &CommandOrvi::RtQuitGame);
    AddMethod(CommandDef::ORVI_SESSION_CLOSE, &CommandOrvi::RtSessionClose);
}

void CommandOrvi::Install(CommandMgr& commandMgr) {
    commandMgr.makeOrvi = [] { return std::make_unique<CommandOrvi>(); };
}

CommandOrvi* CommandOrvi::Of(CommandMgr& commandMgr) { return dynamic_cast<CommandOrvi*>(commandMgr.orvi.get()); }

void CommandOrvi::SessionOpen() { SendCmd(CS_SESSION_OPEN{}); }

void CommandOrvi::Login(const std::string& _sign) {
    CS_Login m;
    m.sign = _sign;
    SendCmd(m);
}

void CommandOrvi::LoadingFinish() { SendCmd(CS_LoadingFinish{}); }

void CommandOrvi::GetMyInfo() { SendCmd(CS_PlayerInfo{}); }

void CommandOrvi::QuitGame() { SendCmd(CS_LoginOut{}); }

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

void CommandOrvi::UseEquip(int _ID, int _count) {
    CS_PlayerUseItem m;
    m.itemid = _ID;
    m.itemcount = _count;
    SendCmd(m);
}

void CommandOrvi::UseWeiXinEquip(int _ID, int _count, const std::string& _weiXin) {
    CS_WXVideoChat m;
    m.itemid = _ID;
    m.count = _count;
    m.wechatid = _weiXin;
    SendCmd(m);
}

void CommandOrvi::ShopBuy(int _ID, int _count) {
    CS_MarketItem m;
    m.id = _ID;
    m.count = _count;
    SendCmd(m);
}

void CommandOrvi::Sign() { SendCmd(CS_PlayerSign{}); }

void CommandOrvi::ActivityPrize(int _ID) {
    CS_BillActivityReward m;
    m.taskid = _ID;
    SendCmd(m);
}

void CommandOrvi::Exchange(const std::string& _key) {
    CS_PlayerApplyKey m;
    m.applykey = _key;
    SendCmd(m);
}

void CommandOrvi::MoonCardReward() { SendCmd(CS_PlayerVipReward{}); }

void CommandOrvi::StartDaily(int _type) {
    CS_ProcessDaily m;
    m.type = _type;
    SendCmd(m);
}

void CommandOrvi::FinishDaily(int _type) {
    CS_FinishDaily m;
    m.type = _type;
    SendCmd(m);
}

void CommandOrvi::Rename(const std::string& _name) {
    CS_ModifyName m;
    m.nickname = _name;
    SendCmd(m);
}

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

void CommandOrvi::StroyLineRun(int _ID) {
    CS_PlayerProcessScheme m;
    m.schemeid = _ID;
    SendCmd(m);
}

void CommandOrvi::StroyLineFinish(int _ID, const std::vector<int>& _dialogueIDList, int _guideID, int _guideSkip) {
    CS_PlayerFinishScheme m;
    m.schemeid = _ID;
    m.selectlist.assign(_dialogueIDList.begin(), _dialogueIDList.end());
    m.guideid = _guideID;
    m.guidestepid = _guideSkip;
    SendCmd(m);
}

void CommandOrvi::AddWeiXinRecord(int _girlID, int _eventID, int _stroyID, int _step) {
    CS_PlayerWechatAdd m;
    m.personid = _girlID;
    m.affairid = _eventID;
    m.storyid = _stroyID;
    m.stepid = _step;
    SendCmd(m);
}

void CommandOrvi::WeiXinTimeStart(int _girlID, int _eventID, int _stroyID, int _step) {
    CS_PlayerWechatStartTime m;
    m.personid = _girlID;
    m.affairid = _eventID;
    m.storyid = _stroyID;
    m.stepid = _step;
    SendCmd(m);
}

void CommandOrvi::WeiXinTimeEnd(int _girlID, int _eventID, int _stroyID, int _step) {
    CS_PlayerWechatFinishTime m;
    m.personid = _girlID;
    m.affairid = _eventID;
    m.storyid = _stroyID;
    m.stepid = _step;
    SendCmd(m);
}

void CommandOrvi::WeiXinFinish(int _girlID, int _eventID, int _stroyID) {
    CS_PlayerWechatFinish m;
    m.personid = _girlID;
    m.affairid = _eventID;
    m.storyid = _stroyID;
    SendCmd(m);
}

void CommandOrvi::PhoneFinish(int _girlID, int _eventID, int _stroyID) {
    CS_PlayerPhoneFinish m;
    m.personid = _girlID;
    m.affairid = _eventID;
    m.storyid = _stroyID;
    SendCmd(m);
}

void CommandOrvi::ReadMail(int _ID) {
    CS_ReadMail m;
    m.mailId = _ID;
    SendCmd(m);
}

void CommandOrvi::GetMail(const std::vector<int>& _IDList) {
    if (_IDList.empty()) return;
    CS_GetMailAttachment m;
    m.mailId.assign(_IDList.begin(), _IDList.end());
    SendCmd(m);
}

void CommandOrvi::DelMail(const std::vector<int>& _IDList) {
    if (_IDList.empty()) return;
    CS_DeleteMail m;
    m.mailId.assign(_IDList.begin(), _IDList.end());
    SendCmd(m);
}

void CommandOrvi::characterLevelUp(int _ID) {
    CS_PlayerCharacterLevelUp m;
    m.persionid = _ID;
    SendCmd(m);
}

void CommandOrvi::CharacterUseExpEquip(int _ID, int _equipID, int _count) {
    CS_PlayerUseExpItem m;
    m.persionid = _ID;
    m.itemid = _equipID;
    m.itemcount = _count;
    SendCmd(m);
}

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
    SendCmd(m);
}

void CommandOrvi::ChangeIndexBg(int _bgVideoID) {
    CS_PlayerChangeSceneId m;
    m.sceneid = _bgVideoID;
    SendCmd(m);
}

void CommandOrvi::UnlockWardrobe(int _ID) {
    CS_UnlockClothes m;
    m.clothid = _ID;
    SendCmd(m);
}

void CommandOrvi::ChapterFinish(int _nodeID, const std::vector<int>& _characterIDList) {
    CS_PlayerFinishInstance m;
    m.instanceid = _nodeID;
    m.characterids.assign(_characterIDList.begin(), _characterIDList.end());
    SendCmd(m);
}

void CommandOrvi::GalleryUnLockHy() { SendCmd(CS_PlayerMainVideoUnlocked{}); }

void CommandOrvi::GalleryBuyMomeryVideo(int _ID) {
    CS_MomoryUnLocked m;
    m.momoryid = _ID;
    SendCmd(m);
}

void CommandOrvi::LuckdrawGirl(int _count) {
    CS_RollLotteryCharacter m;
    m.count = _count;
    SendCmd(m);
}

void CommandOrvi::LuckdrawEquip(int _count) {
    CS_RollLotteryEquip m;
    m.count = _count;
    SendCmd(m);
}

void CommandOrvi::GetCurrentRankList() { SendCmd(CS_CharacterFavorRankList{}); }

void CommandOrvi::RankListFavor(int _ID, int _favorNum) {
    CS_CharacterFavor m;
    m.characterid = _ID;
    m.favornum = _favorNum;
    SendCmd(m);
}

void CommandOrvi::Invitation(int _characterID, int _chotheID, const std::string& _line, int _time) {
    CS_Invitation m;
    m.character = _characterID;
    m.clothid = _chotheID;
    m.linename = _line;
    m.timecount = _time;
    SendCmd(m);
}

void CommandOrvi::InvitationUnlockChother(int _characterID, int _chotheID) {
    CS_InvitationClothUnlock m;
    m.character = _characterID;
    m.clothid = _chotheID;
    SendCmd(m);
}

void CommandOrvi::InvitationLabel(int _characterID, int _label) {
    CS_InvitationLable m;
    m.characterid = _characterID;
    m.lableid = _label;
    SendCmd(m);
}

void CommandOrvi::RtSessionOpen(const SC_SESSION_OPEN& message) {
    NetMgr* net = Kelvaro::netMgr.get();
    DataMgr* data = Kelvaro::dataMgr.get();
    if (message.sessionId.empty()) {
        if (net) net->heart.End();
        if (data) data->stroy->SaveStroySessionID(std::string());
        return;
    }
    if (data) data->stroy->SaveStroySessionID(message.sessionId);
    if (net) {
        net->heart.Start();
        if (net->check) net->check->Start();
    }
    if (SceneStartAndLoading* scene = StartScene()) scene->SessionOpen();
}

void CommandOrvi::RtLogin(const SC_Login& message) {
    if (message.result != 0) {
        RefuseRoad(LOGIN_FAIL_TEXT, message.result);
        LogFailure("SC_Login", message.result);
        return;
    }
    if (SceneStartAndLoading* scene = StartScene()) scene->LoginComplete();
}

void CommandOrvi::RtResource(const SC_GameResource& message) {
    if (DataMgr* data = Kelvaro::dataMgr.get())
        for (const auto& info : message.resourcelist) data->loading->SaveLoadingInfo(info.type, info.name, info.ver);
    if (!message.end) return;
    if (SceneStartAndLoading* scene = StartScene()) scene->StartLoading();
}

void CommandOrvi::RtStart(const SC_GameProcess& message) {
    if (message.result != 0) {
        RefuseRoad(START_FAIL_TEXT, message.result);
        LogFailure("SC_GameProcess", message.result);
        return;
    }
    if (SceneStartAndLoading* scene = StartScene()) scene->StartStroy();
}

void CommandOrvi::RtGetMyInfo(const SC_PlayerInfo& message) {
    if (message.result != 0) {
        LogFailure("SC_PlayerInfo", message.result);
        return;
    }
    Orvi* orvi = Orvi::Current();
    if (!orvi || !orvi->data) return;
    if (!message.playerinfo) {
        plat::Log("SC_PlayerInfo : no player record");
        return;
    }
    orvi->data->role->SaveRoleInfo(*message.playerinfo);
    if (OrviUi* ui = orvi->ui.get()) {
        if (orvi->data->role->IsChangeBgVideo()) ui->IndexChangeBgVideo(orvi->data->role->indexBgID);
        ui->UpdateRoleInfo();
        ui->CompanyWardrobeUpdateUi();
        ui->WardrobeUpdateUi();
    }
    orvi->CheckIsInitFirst();
}

void CommandOrvi::RtQuitGame(const SC_LoginOut& message) {
    if (message.result != 0) {
        LogFailure("SC_LoginOut", message.result);
        return;
    }
    if (!Orvi::Current()) return;
    if (Kelvaro::dataMgr) Kelvaro::dataMgr->login->SetIsBackToSceneLogin(true);
    SessionClose();
}

void CommandOrvi::RtSessionClose(const SC_SESSION_CLOSE& message) {
    CloseGameSession();
    if (Kelvaro::dataMgr) Kelvaro::dataMgr->net->SaveSessionCloseType(message.type);
    if (Kelvaro::sceneMgr) Kelvaro::sceneMgr->OpenScene(SceneDef::LOGIN, 0);
}

void CommandOrvi::CloseGameSession() {
    if (Kelvaro::sceneMgr && Kelvaro::sceneMgr->waitMask) Kelvaro::sceneMgr->waitMask->Clear();
    if (NetMgr* net = Kelvaro::netMgr.get()) {
        net->heart.End();
        if (net->check) net->check->End();
        net->SetNetPhase(NetDef::NULL_);
        net->Close();
    }
    if (DataMgr* data = Kelvaro::dataMgr.get()) {
        data->login->ClearLoginSessionID();
        data->net->SetIsConnect(false);
    }
}

void CommandOrvi::RefuseRoad(const char* text, int32_t result) {
    // Only the start scene waits for these replies; nothing else would tell
    // the player that the road has ended.
    if (!StartScene() || !Kelvaro::sceneMgr->tip) return;
    SceneTip& tip = *Kelvaro::sceneMgr->tip;
    tip.okBtnClickFun = [] {
        CloseGameSession();
        if (Kelvaro::sceneMgr) Kelvaro::sceneMgr->OpenScene(SceneDef::LOGIN, 0);
    };
    tip.OpenTip(std::string(text) + std::to_string(result), true);
}
