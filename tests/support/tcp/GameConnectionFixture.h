#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "tests/support/server/Catalogue.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace testsupport {

// A game's command object on a game connection to a test server that only
// records what it receives; the replies are sent by each test. Game gives
// the command type (`Command`), `Install(NetMgr&, CommandMgr&)`, the
// server's `Catalogue()` and `Marker`, a request that is never held back.
template <class Game>
class GameConnectionFixture : public ::testing::Test {
public:
    using Command = typename Game::Command;
    using Send = std::function<void(Command&)>;

protected:
    void SetUp() override {
        NetService::SocketError.Reset();
        ASSERT_TRUE(server.Start());
        Game::Install(net, commands);
        commands.Init();
        command = Command::Of(commands);
        ASSERT_NE(command, nullptr);
        net.Init();
        net.commandMgr = &commands;
        Connect(1);
    }
    void TearDown() override {
        net.Close();
        server.Stop();
    }

    void Connect(int nth) {
        net.dataNet->loginPort = server.Port();
        net.ConnectLogin();
        ASSERT_TRUE(server.WaitForConnections(nth));
        net.SetNetPhase(NetDef::GAME);
        net.Run(now);
    }

    // The protocols of the frames received after `before`, once the marker
    // request sent after `send` has arrived: whatever send wrote comes
    // before it.
    std::vector<int16_t> SentBy(const Send& send) {
        size_t before = server.Frames().size();
        send(*command);
        Game::SendMarker(*command);
        std::vector<int16_t> out;
        for (int i = 0; i < 500; ++i) {
            auto frames = server.Frames();
            if (frames.size() > before && frames.back().protocol == Game::Marker) {
                for (size_t f = before; f + 1 < frames.size(); ++f) out.push_back(frames[f].protocol);
                return out;
            }
            server.WaitForFrames(frames.size() + 1, 0.01);
        }
        ADD_FAILURE() << "the marker request never arrived";
        return out;
    }

    // The server's refusal of that request (its reply with result -1).
    std::vector<uint8_t> RefusalOf(int16_t request) {
        const auto* reply = Game::Catalogue().ReplyTo(request);
        EXPECT_TRUE(reply && reply->hasResult) << "no reply with a result for " << request;
        return reply && reply->hasResult ? reply->failure(-1) : std::vector<uint8_t>{};
    }

    // A double tap of send writes the request once; the server's refusal
    // ends the wait, so the next tap goes again.
    void ExpectOnceUntilAnswered(const Send& send, int16_t request) {
        auto twice = [&](Command& c) {
            send(c);
            send(c);
        };
        EXPECT_EQ(SentBy(twice), std::vector<int16_t>{request});
        ASSERT_TRUE(server.Send(RefusalOf(request)));
        ASSERT_TRUE(Answered(request));
        EXPECT_EQ(SentBy(send), std::vector<int16_t>{request}) << "the tap after the reply";
        ASSERT_TRUE(server.Send(RefusalOf(request)));
        ASSERT_TRUE(Answered(request));
    }

    // Frames run until the client has taken the reply to that request.
    bool Answered(int16_t request) {
        for (int i = 0; i < 2000; ++i) {
            net.Run(now);
            if (!NetService::Awaited.IsWaiting(request)) return true;
            server.WaitForFrames(server.Frames().size() + 1, 0.002);
        }
        return false;
    }

    TcpTestServer server;
    CommandMgr commands;
    NetMgr net;
    Command* command = nullptr;
    float now = 100;
};

}  // namespace testsupport
