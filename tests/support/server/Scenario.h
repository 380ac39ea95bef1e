#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/server/Catalogue.h"

namespace testbench {

// What the bench game server answers, read from a scenario file (the format
// is in docs/bench-scenarios.md):
//
//   {"catalogue": "Orvi",
//    "answers": [
//      {"request": "CS_MarketItem", "when": {"id": 9},
//       "send": [{"message": "SC_MarketItem", "fields": {"result": -1, "id": 9}}]},
//      {"request": "CS_LoadingFinish", "afterBuiltIn": true,
//       "send": [{"message": "SC_NewMailNotify", "fields": {...}, "delayMs": 200}]}]}
//
// The first answer whose request and conditions match is taken. Every
// message is checked against the catalogue and framed when the file loads,
// so a scenario that names a missing message or field never starts.
class Scenario {
public:
    // Changes to the session's player record: "add" sums amounts into
    // number fields, "set" replaces values, "copy" (answers only) takes a
    // field of the request ({"guideStep": "step"}).
    struct RecordChange {
        nlohmann::json add = nlohmann::json::object();
        nlohmann::json set = nlohmann::json::object();
        nlohmann::json copy = nlohmann::json::object();
        bool Empty() const { return add.empty() && set.empty() && copy.empty(); }
        void Apply(nlohmann::json& record, const nlohmann::json& request = nlohmann::json::object()) const;
    };
    struct Send {
        std::string message;
        std::vector<uint8_t> frame;
        std::chrono::milliseconds delay{0};
        // A player record (a message with a "playerinfo") names the player
        // the session logged in as, not the file's name.
        std::vector<uint8_t> FrameFor(const std::string& account) const;
        // The same, remembered in record (the session's player record). With
        // "player" the record sent is the session's, changed; the file's
        // fields stand in until the session has one. guideStep >= 0 replaces
        // the guide step of a record taken from the file.
        // request: the fields of the request answered, for "echo".
        std::vector<uint8_t> FrameFor(const std::string& account, nlohmann::json* record, int guideStep,
                                      const nlohmann::json& request = nlohmann::json::object()) const;

        const Catalogue::Message* type = nullptr;   // the message, to frame it again
        const Catalogue::Message* named = nullptr;  // set for a player record
        std::string fields;                         // its fields, as JSON text
        bool fromRecord = false;                    // "player": the session's record
        RecordChange change;
        // "echo": reply field -> the request field whose value it takes.
        nlohmann::json echo = nlohmann::json::object();
    };
    struct Answer {
        int16_t request = 0;
        std::string requestName;
        nlohmann::json when = nlohmann::json::object();  // field -> value, all must be equal
        int times = -1;                                  // uses per connection; -1: every time
        bool afterBuiltIn = false;                       // the session road's own reply first
        bool close = false;                              // close the connection after sending
        RecordChange player;                             // applied to the session's record first
        std::vector<Send> send;
    };

    static std::optional<Scenario> Load(const std::string& path, std::string* error);
    static std::optional<Scenario> Parse(std::string_view text, std::string* error);
    // No answers: the session road alone, over the Orvi catalogue.
    static Scenario Empty(const Catalogue& catalogue = Catalogue::Orvi());

    const Catalogue& catalogue() const { return *catalogue_; }
    const std::vector<Answer>& answers() const { return answers_; }
    // Pushed to every logged-in client when the pay server takes a purchase
    // ("payment", a list like an answer's "send").
    const std::vector<Send>& payment() const { return payment_; }

    // The index of the first answer for that request whose conditions hold
    // and whose uses (counted in used, one entry per answer) are not spent;
    // none when no answer fits. Counts the use.
    std::optional<size_t> Match(int16_t request, const nlohmann::json& fields, std::vector<int>& used) const;

private:
    const Catalogue* catalogue_ = &Catalogue::Orvi();
    std::vector<Answer> answers_;
    std::vector<Send> payment_;
};

}  // namespace testbench
