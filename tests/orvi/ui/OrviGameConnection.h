#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/OutStream.h"
#include "net/protocol/MessageForm.h"
#include "orvi/core/NetCallbackOrvi.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace orviuitest {

// The client's game connection over real TCP to a test server on 127.0.0.1,
// in the GAME phase: every request the screens send reaches `server`.
class GameConnection {
public:
    bool Open() {
        NetService::SocketError.Reset();
        if (!server.Start()) return false;
        NetCallbackOrvi::Install(net.callBack);
        net.Init();
        net.commandMgr = &commands;
        net.dataNet->loginPort = server.Port();
        net.ConnectLogin();
        if (!server.WaitForConnections(1)) return false;
        net.SetNetPhase(NetDef::GAME);
        return true;
    }
    ~GameConnection() {
        net.Close();
        server.Stop();
    }

    // The frame after `before` read with its class, as "field=value " pairs
    // of its numbers (and of its texts with withTexts).
    template <class Request>
    std::string Next(size_t before, bool withTexts = false) {
        if (!server.WaitForFrames(before + 1)) return "nothing sent";
        const testsupport::ReceivedFrame frame = server.Frames()[before];
        if (frame.protocol != Request::PROTOCOL) return "protocol " + std::to_string(frame.protocol);
        const Request request = Read<Request>(frame);
        std::ostringstream out;
        request.VisitNamedFields([&](const char* field, const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_arithmetic_v<V>)
                out << field << '=' << static_cast<int64_t>(value) << ' ';
            else if constexpr (std::is_same_v<V, std::string>)
                if (withTexts) out << field << '=' << value << ' ';
        });
        return out.str();
    }
    // Every request of that kind received so far, read with its class.
    template <class Request>
    std::vector<Request> All() {
        std::vector<Request> out;
        for (const auto& frame : server.Frames())
            if (frame.protocol == Request::PROTOCOL) out.push_back(Read<Request>(frame));
        return out;
    }
    size_t Received() { return server.Frames().size(); }
    // Nothing more arrives within a short wait.
    bool Quiet(size_t count) { return !server.WaitForFrames(count + 1, 0.15) && server.Frames().size() == count; }

    testsupport::TcpTestServer server;
    CommandMgr commands;
    NetMgr net;

private:
    template <class Request>
    static Request Read(const testsupport::ReceivedFrame& frame) {
        DedudPexoDLL::OutStream s(frame.bytes);
        s.ReadShort();
        s.ReadShort();
        Request request;
        netform::ReadFields(s, request);
        return request;
    }
};

}  // namespace orviuitest
