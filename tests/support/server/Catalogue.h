#pragma once

#include <simdjson.h>

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testbench {

// One game catalogue (Orvi or Suvex) seen from the server: every message by
// number and by name, each able to read a received frame into JSON and to
// make a frame from JSON fields. Built from the client's own declarations.
class Catalogue {
public:
    struct Message {
        std::string name;
        int16_t number = 0;
        bool request = false;  // the client sends it
        bool reply = false;    // the server sends it
        // Reads a whole frame; false with *error when it cannot be read or
        // bytes are left over.
        std::function<bool(const std::vector<uint8_t>& frame, nlohmann::json* fields, std::string* error)> decode;
        // A frame from JSON fields (null: every field at its default).
        std::function<bool(simdjson::dom::element fields, std::vector<uint8_t>* frame, std::string* error)> encode;
        // The first field is an integer named "result": the reply can fail.
        bool hasResult = false;
        std::function<std::vector<uint8_t>(int result)> failure;
    };

    static const Catalogue& Orvi();
    static const Catalogue& Suvex();
    // "Orvi" or "Suvex"; null for another name.
    static const Catalogue* Named(const std::string& name);

    const std::string& name() const { return name_; }
    const Message* ByNumber(int16_t number) const;
    // A request and a reply may share a name only when they are one message.
    const Message* ByName(const std::string& name) const;
    // The reply that answers a request: its number plus one, when that is a
    // reply of this catalogue.
    const Message* ReplyTo(int16_t request) const;

private:
    friend struct CatalogueBuilder;

    std::string name_;
    std::map<int16_t, Message> byNumber_;
    std::map<std::string, int16_t> byName_;
};

}  // namespace testbench
