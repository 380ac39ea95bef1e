#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/ReplyQueue.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviSound.h"
#include "orvi/data/OrviData.h"
#include "platform/core/Log.h"
#include "shell/Kelvaro.h"
#include "shell/SceneMgr.h"
#include "tests/orvi/core/OrviScreensDouble.h"

#include "tests/support/tcp/ReplyCase.h"

namespace orvireply {

using Arg = testsupport::ReplyArg;
using testsupport::Make;
using testsupport::Refusal;

// The parts of the data model the replies write, as one comparable text.
inline std::string Fingerprint(OrviData& d) {
    std::string out;
    auto add = [&out](std::string_view key, long long value) {
        out += key;
        out += '=';
        out += std::to_string(value);
        out += ' ';
    };
    for (const auto& item : d.bag->itemList) add("bag" + std::to_string(item.equipID), item.count);
    add("buyID", static_cast<long long>(d.shop->buyIDList.size()));
    add("allCount", static_cast<long long>(d.shop->allCountList.size()));
    add("count", static_cast<long long>(d.shop->countList.size()));
    add("signDay", d.sign->day);
    add("signType", d.sign->signType);
    add("activities", static_cast<long long>(d.activity->itemList.size()));
    add("moonType", d.moonCard->type);
    add("moonDay", d.moonCard->day);
    add("event", d.stroyLine->currentEventID);
    add("eventState", d.stroyLine->currentEventState);
    add("unlocked", static_cast<long long>(d.stroyLine->unlockEventIDList.size()));
    add("mails", static_cast<long long>(d.mail->itemList.size()));
    add("newMail", d.mail->newMailNum);
    for (const auto& mail : d.mail->itemList) add("mailState" + std::to_string(mail.ID), mail.state);
    for (const auto& c : d.character->itemList) {
        add("level" + std::to_string(c.ID), c.level);
        out += "skin" + std::to_string(c.ID) + "=" + c.skin + " ";
    }
    for (const auto& node : d.chapter->itemList) add("star" + std::to_string(node.nodeID), node.star);
    add("wardrobe", static_cast<long long>(d.wardrobe->wardrobeList.size()));
    add("videos", static_cast<long long>(d.video->videoList.size()));
    add("rankNow", static_cast<long long>(d.rank->currentList.size()));
    add("rankLast", static_cast<long long>(d.rank->lastList.size()));
    for (const auto& r : d.rank->currentList) add("favor" + std::to_string(r.characterID), r.totalPoint);
    add("invUnlock", d.invitation->unlock);
    add("invValue", d.invitation->myValue);
    add("invVotes", d.invitation->labelCount);
    for (int id : d.invitation->chotheList) add("invOutfit", id);
    for (const auto& label : d.invitation->labelList) add("invLabel" + std::to_string(label.ID), label.count);
    add("money", d.role->money);
    add("diamond", d.role->diamond);
    return out;
}

// One reply of a table: the records before, the reply, the screen calls in
// order and the records after.
struct Row {
    const char* what;
    std::function<void(OrviData&)> before;
    const char* method;
    Arg args;
    OrviScreenCalls calls;
    std::function<void(OrviData&)> after;
};

// The Orvi command with an open game root: a data model, the replies' screen
// calls recorded in `calls`, and the scene manager's `orvi` slot filled. Detach()
// empties the slot (the root is gone) while the model stays readable.
class ReplyRoot : public ::testing::Test {
protected:
    void SetUp() override {
        orvi.data = std::make_unique<OrviData>();
        orvi.data->Init();
        orvi.sound = std::make_unique<OrviSound>();
        orvi.replyScreens = &screens;
        sceneMgr.orvi = plat::Ref<SceneBehaviour>(&orvi, orvi.lifeToken());
        Kelvaro::sceneMgr = plat::Ref<SceneMgr>(&sceneMgr, sceneMgr.lifeToken());
    }
    void TearDown() override { Kelvaro::sceneMgr.reset(); }

    void Detach() { sceneMgr.orvi.reset(); }
    void Attach() { sceneMgr.orvi = plat::Ref<SceneBehaviour>(&orvi, orvi.lifeToken()); }
    void FreshData() {
        orvi.data = std::make_unique<OrviData>();
        orvi.data->Init();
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

    // The same rows with the root gone: nothing shown, no record changed.
    void RunRowsWithoutRoot(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            FreshData();
            if (row.before) row.before(data());
            const std::string kept = Fingerprint(data());
            Detach();
            calls.clear();
            Reply(row.method, row.args);
            Attach();
            EXPECT_TRUE(calls.empty());
            EXPECT_EQ(Fingerprint(data()), kept);
        }
    }

    // A refusal: the receiver's calls, the log line, no record changed.
    void ExpectRefused(const char* method, const ReplyArgs& args, const OrviScreenCalls& receiver,
                       const std::string& line) {
        SCOPED_TRACE(method);
        const std::string kept = Fingerprint(data());
        calls.clear();
        plat::LogCapture log;
        Reply(method, args);
        EXPECT_EQ(calls, receiver);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{line});
        EXPECT_EQ(Fingerprint(data()), kept);
    }
    // Refusals: each with the root (its receiver's calls and the log line),
    // then each again without it (only the log line).
    struct Refused {
        const char* method;
        Arg args;
        OrviScreenCalls receiver;
        std::string line;
    };
    void RunRefusals(const std::vector<Refused>& cases) {
        for (const Refused& c : cases) ExpectRefused(c.method, c.args, c.receiver, c.line);
        Detach();
        for (const Refused& c : cases) ExpectRefused(c.method, c.args, {}, c.line);
    }
    OrviData& data() { return *orvi.data; }

    // Runs the reply method of that name with the reply, as the queue does.
    void Reply(const char* method, const ReplyArgs& args) {
        ASSERT_TRUE(command.HasMethod(method)) << method;
        command.Analytical(method, args);
    }

    SceneMgr sceneMgr;
    Orvi orvi;
    OrviScreensDouble screens;
    CommandOrvi command;
    OrviScreenCalls& calls = screens.calls;
};

}  // namespace orvireply
