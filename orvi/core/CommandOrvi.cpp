#include "orvi/core/CommandOrvi.h"

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "orvi/core/Orvi.h"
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
