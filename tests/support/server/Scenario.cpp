/*
 * Turns a JSON scenario into checked answers with their messages already framed, then picks and
 * completes those answers while a session runs. Loading resolves the catalogue first because the
 * message lookups depend on it, then reads the payment pushes and the answers through one shared
 * send reader, stopping at the first problem. At run time Match chooses an answer, and FrameFor
 * rebuilds a frame that depends on the session's record or the request. Both are const: use counts
 * and records belong to the caller.
 */
#include "tests/support/server/Scenario.h"

#include <fstream>
#include <sstream>

namespace testbench {

namespace {

// Copies a parsed element into a value that owns its memory. simdjson elements point into their
// parser, which is gone once Parse returns, while conditions, changes and echoes stay in the
// scenario. When an object repeats a key, the last value wins.
nlohmann::json ToValue(simdjson::dom::element e) {
    switch (e.type()) {
        case simdjson::dom::element_type::ARRAY: {
            nlohmann::json out = nlohmann::json::array();
            const simdjson::dom::array items = e.get_array().value();
            for (simdjson::dom::element item : items) out.push_back(ToValue(item));
            return out;
        }
        case simdjson::dom::element_type::OBJECT: {
            nlohmann::json out = nlohmann::json::object();
            const simdjson::dom::object fields = e.get_object().value();
            for (auto [key, value] : fields) out[std::string(key)] = ToValue(value);
            return out;
        }
        case simdjson::dom::element_type::INT64:
            return e.get_int64().value();
        case simdjson::dom::element_type::UINT64:
            return e.get_uint64().value();
        case simdjson::dom::element_type::DOUBLE:
            return e.get_double().value();
        case simdjson::dom::element_type::STRING:
            return std::string(e.get_string().value());
        case simdjson::dom::element_type::BOOL:
            return e.get_bool().value();
        default:
            return nullptr;
    }
}

// A message named or numbered in the catalogue.
const Catalogue::Message* Find(const Catalogue& catalogue, simdjson::dom::element e) {
    std::string_view name;
    if (e.get_string().get(name) == simdjson::SUCCESS) return catalogue.ByName(std::string(name));
    int64_t number = 0;
    // The range is checked before the cast, so 65537 finds nothing instead of wrapping to 1.
    if (e.get_int64().get(number) == simdjson::SUCCESS && number >= INT16_MIN && number <= INT16_MAX)
        return catalogue.ByNumber(static_cast<int16_t>(number));
    return nullptr;
}

// A "player" object: "add" of whole numbers, "set" of values and, given the
// request's fields, "copy" of request field names. The failure, or "".
std::string ParseChange(simdjson::dom::element e, const nlohmann::json* request, Scenario::RecordChange& out) {
    // Each key is stored into out as soon as it passes, so out may be half filled after a failure;
    // the callers then drop the whole scenario.
    simdjson::dom::object keys;
    if (e.get_object().get(keys) != simdjson::SUCCESS) return "\"player\" must be an object";
    for (auto [key, value] : keys) {
        nlohmann::json v = ToValue(value);
        if (key == "set" && v.is_object()) {
            out.set = std::move(v);
        } else if (key == "add" && v.is_object()) {
            // Apply reads the amounts as int64_t, so fractions are stopped here. Even 1.0 is
            // refused, because it arrives as a floating-point value.
            for (auto& [field, amount] : v.items())
                if (!amount.is_number_integer()) return "\"player\" adds a whole number to \"" + field + "\"";
            out.add = std::move(v);
        } else if (key == "copy" && request && v.is_object()) {
            // A null request, as passed for a send, skips this branch and makes "copy" a malformed
            // key.
            for (auto& [field, from] : v.items())
                if (!from.is_string() || !request->contains(from.get<std::string>()))
                    return "\"player\" copies \"" + field + "\" from no field of the request";
            out.copy = std::move(v);
        } else {
            return "\"player\": unknown or malformed key \"" + std::string(key) + "\"";
        }
    }
    return std::string();
}

}  // namespace

Scenario Scenario::Empty(const Catalogue& catalogue) {
    Scenario s;
    s.catalogue_ = &catalogue;
    return s;
}

// Works in the order set, add, copy, so a later step sees or replaces what an earlier one wrote.
// With {"gold": 100}, setting gold to 50 and adding 5 leaves 55; a copy onto gold would then
// replace the sum. A record that is not an object, such as null, is first made an empty one.
void Scenario::RecordChange::Apply(nlohmann::json& record, const nlohmann::json& request) const {
    if (!record.is_object()) record = nlohmann::json::object();
    for (auto& [key, value] : set.items()) record[key] = value;
    for (auto& [key, value] : add.items()) {
        // The conditional yields a copy that the reference keeps alive, so a missing key reads as
        // 0. A value that is not a whole number also counts as 0: adding 5 to the text "x" stores
        // 5.
        const nlohmann::json& now = record.contains(key) ? record[key] : nlohmann::json(0);
        record[key] = (now.is_number_integer() ? now.get<int64_t>() : 0) + value.get<int64_t>();
    }
    for (auto& [key, field] : copy.items())
        if (request.contains(field.get<std::string>())) record[key] = request[field.get<std::string>()];
}

std::vector<uint8_t> Scenario::Send::FrameFor(const std::string& account) const {
    return FrameFor(account, nullptr, -1);
}

// Rebuilds the message from the stored field text: echoes first, then the player record, then its
// changes, then encoding. The frame made at load is the fallback, returned when there is nothing
// to adapt or the rebuilt message cannot be encoded.
std::vector<uint8_t> Scenario::Send::FrameFor(const std::string& account, nlohmann::json* record, int guideStep,
                                              const nlohmann::json& request) const {
    if (!named && echo.empty()) return frame;
    nlohmann::json message = nlohmann::json::parse(fields, nullptr, false);
    if (message.is_discarded()) return frame;
    if (!message.is_object()) message = nlohmann::json::object();
    // An echo of {"id": "itemId"} with a request holding itemId 9 sets the reply's id to 9. If the
    // request lacks the field, the file's value stays.
    for (auto& [key, from] : echo.items())
        if (request.contains(from.get<std::string>())) message[key] = request[from.get<std::string>()];
    nlohmann::json player;
    if (named && fromRecord && record && record->is_object()) {
        // The session's record keeps the name it has (a rename changes it).
        player = *record;
    } else if (named) {
        // A "player" send may have no playerinfo in its fields, so an empty object stands in. The
        // guide step replaces an existing key and is not added to a record without one.
        player = message.contains("playerinfo") ? message["playerinfo"] : nlohmann::json::object();
        if (guideStep >= 0 && player.is_object() && player.contains("guideStep")) player["guideStep"] = guideStep;
        if (!account.empty()) player["name"] = account;
    }
    if (named) {
        change.Apply(player);
        message["playerinfo"] = player;
    }
    // encode reads simdjson elements, so the message goes through text once more. The element
    // points into the parser, which must outlive the encode call.
    simdjson::dom::parser parser;
    simdjson::dom::element element;
    std::vector<uint8_t> out;
    std::string why;
    if (!type || parser.parse(message.dump()).get(element) != simdjson::SUCCESS || !type->encode(element, &out, &why))
        return frame;
    // Stored after encoding has succeeded, so a message that falls back to the load-time frame
    // leaves the session's record as it was.
    if (named && record) *record = std::move(player);
    return out;
}

// error must not be null, here and in Parse: failures write through it unchecked.
std::optional<Scenario> Scenario::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "scenario " + path + ": cannot read the file";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::optional<Scenario> s = Parse(text.str(), error);
    if (!s) *error = "scenario " + path + ": " + *error;
    return s;
}

std::optional<Scenario> Scenario::Parse(std::string_view text, std::string* error) {
    simdjson::dom::parser parser;
    simdjson::dom::element doc;
    if (auto ec = parser.parse(text.data(), text.size()).get(doc); ec) {
        *error = std::string("not JSON: ") + simdjson::error_message(ec);
        return std::nullopt;
    }
    auto fail = [&](const std::string& why) -> std::optional<Scenario> {
        *error = why;
        return std::nullopt;
    };
    // Stands for "no fields given": every field at its default.
    simdjson::dom::parser nullParser;
    // Each document has its own parser because a simdjson parser reuses its buffers: a second
    // parse would invalidate the elements of the first.
    const simdjson::dom::element none = nullParser.parse("null", 4).value();
    // Encodes only for a message that carries a player record.
    simdjson::dom::parser probeParser;
    const simdjson::dom::element recordProbe = probeParser.parse(std::string_view(R"({"playerinfo": {}})")).value();
    Scenario s;
    std::string_view catalogueName = "Orvi";
    // Absence is told apart from a wrong type: a missing key keeps the default name, while
    // "catalogue": 5 is an error. The same test recurs for "delayMs", "times" and the two flags.
    if (doc["catalogue"].error() != simdjson::NO_SUCH_FIELD &&
        doc["catalogue"].get_string().get(catalogueName) != simdjson::SUCCESS)
        return fail("\"catalogue\" must be \"Orvi\" or \"Suvex\"");
    s.catalogue_ = Catalogue::Named(std::string(catalogueName));
    if (!s.catalogue_) return fail("unknown catalogue \"" + std::string(catalogueName) + "\"");

    // Reads a "send" list into sends; the failure text, or "" when it reads.
    // request: the answered request's fields, for "echo" (none for the
    // payment).
    auto parseSends = [&](simdjson::dom::element list, const std::string& where, std::vector<Send>& out,
                          const nlohmann::json* request) -> std::string {
        // Looks messages up in s.catalogue_, so it must not be called before that is set.
        // Positions count from 0: the second message of the first answer is "answer 0 send 1".
        simdjson::dom::array sends;
        if (list.get_array().get(sends) != simdjson::SUCCESS) return where + ": \"send\" must be an array";
        size_t n = 0;
        for (simdjson::dom::element m : sends) {
            const std::string at = where + " send " + std::to_string(n++);
            const Catalogue::Message* message = Find(*s.catalogue_, m["message"].value_unsafe());
            if (m["message"].error() || !message || !message->reply)
                return at + ": \"message\" names no reply of the " + s.catalogue_->name() + " catalogue";
            Send send;
            send.message = message->name;
            send.type = message;
            simdjson::dom::element fields = none;
            if (m["fields"].error() != simdjson::NO_SUCH_FIELD) fields = m["fields"].value_unsafe();
            std::string why;
            // A failed encode ends the load, so a send that gets past here has a frame for
            // FrameFor to fall back on.
            if (!message->encode(fields, &send.frame, &why)) return at + ": " + why;
            // A player record names the logged-in player and is the
            // session's record from then on.
            if (simdjson::dom::object record; fields["playerinfo"].get_object().get(record) == simdjson::SUCCESS) {
                send.named = message;
                send.fields = simdjson::to_string(fields);
            }
            if (simdjson::dom::element player; m["player"].get(player) == simdjson::SUCCESS) {
                if (std::string why = ParseChange(player, nullptr, send.change); !why.empty()) return at + ": " + why;
                std::vector<uint8_t> probe;
                // Encoding a bare record tests the message type, not this send's fields, so
                // "player" works without a "playerinfo" in the file. The bytes are discarded.
                if (!message->encode(recordProbe, &probe, &why))
                    return at + ": \"player\" needs a message with a player record";
                send.named = message;
                send.fromRecord = true;
                send.fields = fields.is_null() ? std::string("{}") : simdjson::to_string(fields);
            }
            if (simdjson::dom::element echo; m["echo"].get(echo) == simdjson::SUCCESS) {
                send.echo = ToValue(echo);
                if (!request || !send.echo.is_object()) return at + ": \"echo\" needs an object and a request";
                nlohmann::json reply;
                // Decoding the frame just made lists the reply's fields, so an echo can target one
                // that "fields" does not mention.
                message->decode(send.frame, &reply, &why);
                for (auto& [key, from] : send.echo.items())
                    if (!reply.contains(key) || !from.is_string() || !request->contains(from.get<std::string>()))
                        return at + ": \"echo\" of \"" + key + "\" names no field of the reply or the request";
                send.fields = fields.is_null() ? std::string("{}") : simdjson::to_string(fields);
            }
            if (m["delayMs"].error() != simdjson::NO_SUCH_FIELD) {
                int64_t delay = 0;
                if (m["delayMs"].get_int64().get(delay) != simdjson::SUCCESS || delay < 0 || delay > 600000)
                    return at + ": \"delayMs\" must be 0 to 600000";
                send.delay = std::chrono::milliseconds(delay);
            }
            // Without this check a misspelled key such as "delay" would go unnoticed, since the
            // lookups above would treat "delayMs" as absent.
            simdjson::dom::object sendKeys;
            if (m.get_object().get(sendKeys) != simdjson::SUCCESS) return at + ": must be an object";
            for (auto [key, value] : sendKeys) {
                if (key != "message" && key != "fields" && key != "delayMs" && key != "player" && key != "echo")
                    return at + ": unknown key \"" + std::string(key) + "\"";
                (void)value;
            }
            out.push_back(std::move(send));
        }
        return std::string();
    };
    // What the game server pushes once the pay server has a purchase.
    if (doc["payment"].error() != simdjson::NO_SUCH_FIELD) {
        // Read before the answers, so a scenario with a payment and no "answers" still loads.
        if (std::string why = parseSends(doc["payment"].value_unsafe(), "payment", s.payment_, nullptr); !why.empty())
            return fail(why);
    }

    simdjson::dom::array answers;
    if (doc["answers"].error() == simdjson::NO_SUCH_FIELD) return s;
    if (doc["answers"].get_array().get(answers) != simdjson::SUCCESS) return fail("\"answers\" must be an array");
    size_t index = 0;
    for (simdjson::dom::element a : answers) {
        const std::string where = "answer " + std::to_string(index++);
        Answer answer;
        const Catalogue::Message* request = Find(*s.catalogue_, a["request"].value_unsafe());
        if (a["request"].error() || !request || !request->request)
            return fail(where + ": \"request\" names no request of the " + s.catalogue_->name() + " catalogue");
        answer.request = request->number;
        answer.requestName = request->name;
        // The request's fields, each at its default.
        nlohmann::json requestFields;
        {
            // Encoding no fields and decoding the result gives the request's field names, against
            // which "when", "copy" and "echo" are checked. The default values themselves are not
            // used.
            std::vector<uint8_t> defaults;
            std::string why;
            request->encode(none, &defaults, &why);
            request->decode(defaults, &requestFields, &why);
        }
        simdjson::dom::object keys;
        if (a.get_object().get(keys) != simdjson::SUCCESS) return fail(where + ": an answer must be an object");
        for (auto [key, value] : keys) {
            if (key != "request" && key != "when" && key != "times" && key != "afterBuiltIn" && key != "close" &&
                key != "send" && key != "player")
                return fail(where + ": unknown key \"" + std::string(key) + "\"");
            (void)value;
        }
        if (simdjson::dom::element when; a["when"].get(when) == simdjson::SUCCESS) {
            if (!when.is_object()) return fail(where + ": \"when\" must be an object of field values");
            answer.when = ToValue(when);
            // Conditions on fields the request has.
            for (auto& [key, value] : answer.when.items())
                if (!requestFields.contains(key))
                    return fail(where + ": " + request->name + " has no field \"" + key + "\"");
        }
        if (simdjson::dom::element player; a["player"].get(player) == simdjson::SUCCESS) {
            if (std::string why = ParseChange(player, &requestFields, answer.player); !why.empty())
                return fail(where + ": " + why);
        }
        if (a["times"].error() != simdjson::NO_SUCH_FIELD) {
            int64_t times = 0;
            // The upper limit keeps the cast to int in range. Without the key, times stays -1,
            // which Match reads as no limit.
            if (a["times"].get_int64().get(times) != simdjson::SUCCESS || times < 1 || times > 1000000)
                return fail(where + ": \"times\" must be a positive whole number");
            answer.times = static_cast<int>(times);
        }
        if (a["afterBuiltIn"].error() != simdjson::NO_SUCH_FIELD &&
            a["afterBuiltIn"].get_bool().get(answer.afterBuiltIn) != simdjson::SUCCESS)
            return fail(where + ": \"afterBuiltIn\" must be true or false");
        if (a["close"].error() != simdjson::NO_SUCH_FIELD &&
            a["close"].get_bool().get(answer.close) != simdjson::SUCCESS)
            return fail(where + ": \"close\" must be true or false");
        if (a["send"].error() != simdjson::NO_SUCH_FIELD) {
            if (std::string why = parseSends(a["send"].value_unsafe(), where, answer.send, &requestFields);
                !why.empty())
                return fail(why);
        }
        s.answers_.push_back(std::move(answer));
    }
    return s;
}

// Walks the answers in file order, so a narrow one must stand before a general one for the same
// request. If answer 0 has times 1 and answer 1 has no limit, the first call returns 0 and sets
// used[0] to 1; the second skips it and returns 1.
std::optional<size_t> Scenario::Match(int16_t request, const nlohmann::json& fields, std::vector<int>& used) const {
    used.resize(answers_.size(), 0);
    for (size_t i = 0; i < answers_.size(); ++i) {
        const Answer& a = answers_[i];
        if (a.request != request) continue;
        if (a.times >= 0 && used[i] >= a.times) continue;
        bool holds = true;
        // A field missing from the request fails the condition, and an empty "when" holds.
        // nlohmann compares numbers by value, so a signed 9 equals an unsigned 9.
        for (auto& [key, value] : a.when.items())
            if (!fields.contains(key) || fields[key] != value) holds = false;
        if (!holds) continue;
        // Counted once the conditions hold, so a request that fails them spends no use.
        ++used[i];
        return i;
    }
    return std::nullopt;
}

}  // namespace testbench
