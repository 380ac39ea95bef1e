#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "net/ReplyQueue.h"
#include "platform/core/Log.h"
#include "shell/Kelvaro.h"
#include "shell/SceneMgr.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/Suvex.h"
#include "suvex/data/SuvexData.h"
#include "tests/suvex/SuvexConfigEnv.h"
#include "tests/suvex/core/SuvexScreensDouble.h"

#include "tests/support/tcp/ReplyCase.h"

namespace suvexreply {

using Arg = testsupport::ReplyArg;
using testsupport::Make;
using testsupport::Refusal;

// Everything the replies write, as one comparable text.
inline std::string Fingerprint(SuvexData& d) {
    std::string out;
    auto add = [&out](std::string_view key, long long value) {
        out += key;
        out += '=';
        out += std::to_string(value);
        out += ' ';
    };
    for (const auto& item : d.equip->equipList) add("bag" + std::to_string(item.ID), item.count);
    for (const auto& w : d.calendar->weekList) {
        add("week", w.week);
        for (const auto& e : w.eventList) add("ev" + std::to_string(e.ID) + "@" + std::to_string(e.day), e.state);
    }
    if (auto* c = d.calendar->GetCurrentEvent()) add("current" + std::to_string(c->week), c->eventID);
    for (const auto& e : d.eventList->eventList) add("pool" + std::to_string(e.ID), e.count);
    add("weiXin", static_cast<long long>(d.weiXin->recordList.size()));
    add("phone", static_cast<long long>(d.phone->recordList.size()));
    add("signDay", d.sign->day);
    add("signType", d.sign->signType);
    add("videos", static_cast<long long>(d.viedo->videoList.size()));
    add("clothes", static_cast<long long>(d.wardrobe->videoList.size()));
    add("tasks", static_cast<long long>(d.memorandum->memorandumList.size()));
    for (const auto& t : d.memorandum->memorandumList) add("task" + std::to_string(t.index), t.state);
    add("bought", static_cast<long long>(d.shop->buyItemList.size()));
    add("first", static_cast<long long>(d.shop->firstIDList.size()));
    add("activities", static_cast<long long>(d.activity->itemList.size()));
    add("live", d.live->liveType);
    add("line", d.stroyLine->currentEventID);
    add("lineState", d.stroyLine->currentEventState);
    add("unlocked", static_cast<long long>(d.stroyLine->unlockEventIDList.size()));
    add("passed", static_cast<long long>(d.role->eventList.size()));
    add("money", d.role->myMoney);
    add("power", d.role->myPower);
    add("health", d.role->myHealth);
    add("playerID", d.role->playerID);
    add("gift", d.powerReceive->receiveState);
    return out;
}

// One reply of a table: the records before, the reply, the screen calls in
// order and the records after.
struct Row {
    const char* what;
    std::function<void(SuvexData&)> before;
    const char* method;
    Arg args;
    SuvexScreenCalls calls;
    std::function<void(SuvexData&)> after;
};

// The Suvex command with an open game root on game 1: a data model, the
// replies' screen calls and reward tips recorded in `calls`, the scene
// manager's `suvex` slot filled and the Suvex tables of the config env.
// `answers` names the screen questions that answer true
// (SuvexScreenOp::ShopIsShow).
class ReplyRoot : public ::testing::Test {
protected:
    void SetUp() override {
        suvex.replyScreens = &screens;
        FreshData();
        sceneMgr.suvex = plat::Ref<SceneBehaviour>(&suvex, suvex.lifeToken());
        Kelvaro::sceneMgr = plat::Ref<SceneMgr>(&sceneMgr, sceneMgr.lifeToken());
    }
    void TearDown() override { Kelvaro::sceneMgr.reset(); }

    void Detach() { sceneMgr.suvex.reset(); }
    void Attach() { sceneMgr.suvex = plat::Ref<SceneBehaviour>(&suvex, suvex.lifeToken()); }
    void FreshData() {
        suvex.data = std::make_unique<SuvexData>();
        suvex.data->Init();
        suvex.data->roleCopy->tips = &screens.tips;
    }
    SuvexData& data() { return *suvex.data; }

    void Reply(const char* method, const ReplyArgs& args) {
        ASSERT_TRUE(command.HasMethod(method)) << method;
        command.Analytical(method, args);
    }

    // Each row on a fresh model: its screen calls in order, then its checks.
    void RunRows(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            FreshData();
            if (row.before) row.before(data());
            calls.clear();
            Reply(row.method, row.args);
            EXPECT_EQ(calls, row.calls);
            if (row.after) row.after(data());
        }
    }

    // The same rows with the game not open (root gone, or game 2
    // selected): nothing shown, no record changed.
    void RunRowsWithoutGame(const std::vector<Row>& rows) {
        for (int way = 0; way < 2; ++way)
            for (const Row& row : rows) {
                SCOPED_TRACE(std::string(row.what) + (way == 0 ? " (no root)" : " (game 2)"));
                FreshData();
                if (row.before) row.before(data());
                const std::string kept = Fingerprint(data());
                if (way == 0)
                    Detach();
                else
                    env.SelectGame(2);
                calls.clear();
                Reply(row.method, row.args);
                Attach();
                env.SelectGame(1);
                EXPECT_EQ(calls, SuvexScreenCalls{});
                EXPECT_EQ(Fingerprint(data()), kept);
            }
    }

    // Refusals: with the game open the receiver's calls and the log line,
    // without it only the log line; never a record changed.
    struct Refused {
        const char* method;
        Arg args;
        SuvexScreenCalls receiver;
        std::string line;
    };
    void ExpectRefused(const Refused& c, const SuvexScreenCalls& receiver) {
        SCOPED_TRACE(c.method);
        const std::string kept = Fingerprint(data());
        calls.clear();
        plat::LogCapture log;
        Reply(c.method, c.args);
        EXPECT_EQ(calls, receiver);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
        EXPECT_EQ(Fingerprint(data()), kept);
    }
    void RunRefusals(const std::vector<Refused>& cases) {
        for (const Refused& c : cases) ExpectRefused(c, c.receiver);
        Detach();
        for (const Refused& c : cases) ExpectRefused(c, {});
        Attach();
        env.SelectGame(2);
        for (const Refused& c : cases) ExpectRefused(c, {});
        env.SelectGame(1);
    }

    suvextest::SuvexConfigEnv env;
    SceneMgr sceneMgr;
    Suvex suvex;
    SuvexScreensDouble screens;
    CommandSuvex command;
    SuvexScreenCalls& calls = screens.calls;
    std::set<SuvexScreenOp>& answers = screens.answers;
};

}  // namespace suvexreply
