#include "tests/support/server/Scenario.h"

#include <fstream>
#include <sstream>

namespace testbench {

namespace {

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
    if (e.get_int64().get(number) == simdjson::SUCCESS && number >= INT16_MIN && number <= INT16_MAX)
        return catalogue.ByNumber(static_cast<int16_t>(number));
    return nullptr;
}

}  // namespace

Scenario Scenario::Empty(const Catalogue& catalogue) {
    Scenario s;
    s.catalogue_ = &catalogue;
    return s;
}

std::vector<uint8_t> Scenario::Send::FrameFor(const std::string& account) const {
    if (!named || account.empty()) return frame;
    nlohmann::json record = nlohmann::json::parse(fields, nullptr, false);
    if (record.is_discarded()) return frame;
    record["playerinfo"]["name"] = account;
    simdjson::dom::parser parser;
    simdjson::dom::element element;
    std::vector<uint8_t> out;
    std::string why;
    if (parser.parse(record.dump()).get(element) != simdjson::SUCCESS || !named->encode(element, &out, &why))
        return frame;
    return out;
}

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
    const simdjson::dom::element none = nullParser.parse("null", 4).value();
    Scenario s;
    std::string_view catalogueName = "Orvi";
    if (doc["catalogue"].error() != simdjson::NO_SUCH_FIELD &&
        doc["catalogue"].get_string().get(catalogueName) != simdjson::SUCCESS)
        return fail("\"catalogue\" must be \"Orvi\" or \"Suvex\"");
    s.catalogue_ = Catalogue::Named(std::string(catalogueName));
    if (!s.catalogue_) return fail("unknown catalogue \"" + std::string(catalogueName) + "\"");

    // Reads a "send" list into sends; the failure text, or "" when it reads.
    auto parseSends = [&](simdjson::dom::element list, const std::string& where,
                          std::vector<Send>& out) -> std::string {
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
            simdjson::dom::element fields = none;
            if (m["fields"].error() != simdjson::NO_SUCH_FIELD) fields = m["fields"].value_unsafe();
            std::string why;
            if (!message->encode(fields, &send.frame, &why)) return at + ": " + why;
            // The Suvex player record names the logged-in player.
            if (std::string_view name; s.catalogue_->name() == "Suvex" &&
                                       fields["playerinfo"]["name"].get_string().get(name) == simdjson::SUCCESS) {
                send.named = message;
                send.fields = simdjson::to_string(fields);
            }
            if (m["delayMs"].error() != simdjson::NO_SUCH_FIELD) {
                int64_t delay = 0;
                if (m["delayMs"].get_int64().get(delay) != simdjson::SUCCESS || delay < 0 || delay > 600000)
                    return at + ": \"delayMs\" must be 0 to 600000";
                send.delay = std::chrono::milliseconds(delay);
            }
            simdjson::dom::object sendKeys;
            if (m.get_object().get(sendKeys) != simdjson::SUCCESS) return at + ": must be an object";
            for (auto [key, value] : sendKeys) {
                if (key != "message" && key != "fields" && key != "delayMs")
                    return at + ": unknown key \"" + std::string(key) + "\"";
                (void)value;
            }
            out.push_back(std::move(send));
        }
        return std::string();
    };
    // What the game server pushes once the pay server has a purchase.
    if (doc["payment"].error() != simdjson::NO_SUCH_FIELD) {
        if (std::string why = parseSends(doc["payment"].value_unsafe(), "payment", s.payment_); !why.empty())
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
        simdjson::dom::object keys;
        if (a.get_object().get(keys) != simdjson::SUCCESS) return fail(where + ": an answer must be an object");
        for (auto [key, value] : keys) {
            if (key != "request" && key != "when" && key != "times" && key != "afterBuiltIn" && key != "close" &&
                key != "send")
                return fail(where + ": unknown key \"" + std::string(key) + "\"");
            (void)value;
        }
        if (simdjson::dom::element when; a["when"].get(when) == simdjson::SUCCESS) {
            if (!when.is_object()) return fail(where + ": \"when\" must be an object of field values");
            answer.when = ToValue(when);
            // Conditions on fields the request has.
            std::vector<uint8_t> defaults;
            nlohmann::json fields;
            std::string why;
            request->encode(none, &defaults, &why);
            request->decode(defaults, &fields, &why);
            for (auto& [key, value] : answer.when.items())
                if (!fields.contains(key)) return fail(where + ": " + request->name + " has no field \"" + key + "\"");
        }
        if (a["times"].error() != simdjson::NO_SUCH_FIELD) {
            int64_t times = 0;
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
            if (std::string why = parseSends(a["send"].value_unsafe(), where, answer.send); !why.empty())
                return fail(why);
        }
        s.answers_.push_back(std::move(answer));
    }
    return s;
}

std::optional<size_t> Scenario::Match(int16_t request, const nlohmann::json& fields, std::vector<int>& used) const {
    used.resize(answers_.size(), 0);
    for (size_t i = 0; i < answers_.size(); ++i) {
        const Answer& a = answers_[i];
        if (a.request != request) continue;
        if (a.times >= 0 && used[i] >= a.times) continue;
        bool holds = true;
        for (auto& [key, value] : a.when.items())
            if (!fields.contains(key) || fields[key] != value) holds = false;
        if (!holds) continue;
        ++used[i];
        return i;
    }
    return std::nullopt;
}

}  // namespace testbench
