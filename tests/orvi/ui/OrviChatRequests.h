#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "orvi/core/CommandOrvi.h"
#include "tests/support/server/Catalogue.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace orviuitest {

// Reads the chat and call requests a test server received, each as
// "CS_Name girl/event/story step N" (the parts its kind carries).
class ChatRequests {
public:
    // The requests since the last call; a closing marker request makes sure
    // nothing else is still on its way.
    std::vector<std::string> Since(testsupport::TcpTestServer& server, CommandOrvi& command) {
        command.GetMailList();
        std::vector<std::string> out;
        for (;;) {
            if (!server.WaitForFrames(seen_ + 1)) {
                out.push_back("marker lost");
                return out;
            }
            const auto frame = server.Frames()[seen_++];
            const auto* m = testbench::Catalogue::Orvi().ByNumber(frame.protocol);
            if (!m) {
                out.push_back("unknown " + std::to_string(frame.protocol));
                continue;
            }
            if (m->name == "CS_MailList") return out;
            nlohmann::json fields;
            std::string error;
            if (!m->decode(frame.bytes, &fields, &error)) {
                out.push_back(m->name + " unreadable: " + error);
                continue;
            }
            std::string line = m->name;
            if (fields.contains("personid"))
                line += " " + std::to_string(fields["personid"].get<int>()) + "/" +
                        std::to_string(fields["affairid"].get<int>()) + "/" +
                        std::to_string(fields["storyid"].get<int>());
            if (fields.contains("stepid")) line += " step " + std::to_string(fields["stepid"].get<int>());
            out.push_back(line);
        }
    }

private:
    size_t seen_ = 0;
};

}  // namespace orviuitest
