/*
 * Reads the client's settings from JSON text and lets flags override them. LoadFile reads a file
 * whole and hands it to Parse, which checks each value and replaces the object's state only once
 * the entire document has passed. ApplyFlags writes straight to the same fields, so it has to run
 * after loading for the flags to win. Describe turns the current state into one line of text.
 */
#include "app/Settings.h"

#include <simdjson.h>

#include <fstream>
#include <sstream>

namespace kelvaro {

bool Settings::Parse(std::string_view json, const std::string& source, std::string* error) {
    simdjson::dom::parser parser;
    // The parser reads in blocks past the end of its input, so the text is copied into a buffer
    // with padding.
    simdjson::padded_string padded(json);
    simdjson::dom::element doc;
    auto fail = [&](const std::string& what) {
        *error = "settings \"" + source + "\": " + what;
        return false;
    };
    if (auto err = parser.parse(padded).get(doc))
        return fail(std::string("malformed JSON: ") + simdjson::error_message(err));
    simdjson::dom::object obj;
    if (doc.get(obj)) return fail("expected an object");
    // Starts from the current values, so a key missing from the JSON keeps what it had. Every
    // failure below returns before the copy is written back, leaving the object untouched.
    Settings s = *this;
    for (auto [key, value] : obj) {
        if (key == "loginServer") {
            std::string_view text;
            // get gives a nonzero error code on a wrong type, so the split runs only on a real
            // string.
            if (value.get(text) || !SplitHostPort(std::string(text), &s.loginHost, &s.loginPort))
                return fail("\"loginServer\" must be \"HOST:PORT\"");
        } else if (key == "packageId") {
            std::string_view text;
            if (value.get(text) || text.empty()) return fail("\"packageId\" must be a text");
            s.packageId = std::string(text);
        } else if (key == "clientVersion") {
            int64_t v;
            // The range keeps the cast to int lossless: 0 and 1000000 pass, -1 and 1000001 fail.
            // 104.0 fails too, since the parser holds it as a double.
            if (value.get(v) || v < 0 || v > 1000000) return fail("\"clientVersion\" must be a whole number");
            s.clientVersion = static_cast<int>(v);
        } else if (key == "gameOneClient") {
            std::string_view text;
            if (value.get(text) || (text != "suvex" && text != "orvi"))
                return fail("\"gameOneClient\" must be \"suvex\" or \"orvi\"");
            s.gameOneClient = std::string(text);
        } else if (key == "channels") {
            simdjson::dom::object channels;
            if (value.get(channels)) return fail("\"channels\" must be an object");
            for (auto [name, entry] : channels) {
                simdjson::dom::object fields;
                if (entry.get(fields)) return fail("channel \"" + std::string(name) + "\" must be an object");
                Channel c;
                for (auto [field, v] : fields) {
                    std::string_view text;
                    if (v.get(text))
                        return fail("channel \"" + std::string(name) + "\": \"" + std::string(field) +
                                    "\" must be a text");
                    if (field == "appId") {
                        c.appId = std::string(text);
                    } else if (field == "secret") {
                        c.secret = std::string(text);
                    } else {
                        return fail("channel \"" + std::string(name) + "\": unknown key \"" + std::string(field) +
                                    "\"");
                    }
                }
                // Replaces the whole entry: a channel loaded again with only an appId ends with an
                // empty secret. Channels the JSON doesn't name stay.
                s.channels[std::string(name)] = c;
            }
        } else {
            return fail("unknown key \"" + std::string(key) + "\"");
        }
    }
    *this = s;
    return true;
}

bool Settings::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "settings \"" + path + "\": cannot read the file";
        return false;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    // The path doubles as the source, so parse errors name the file. An empty file fails there as
    // malformed JSON.
    return Parse(buf.str(), path, error);
}

void Settings::ApplyFlags(const Flags& flags) {
    if (flags.loginServer) SplitHostPort(*flags.loginServer, &loginHost, &loginPort);
    if (flags.gameOneClient) gameOneClient = *flags.gameOneClient;
}

std::string Settings::Describe() const {
    std::string out = "login server " + loginHost + ":" + std::to_string(loginPort) + ", package id \"" + packageId +
                      "\", client version " + std::to_string(clientVersion) + ", game 1 in the " + gameOneClient +
                      " client";
    for (const auto& [name, c] : channels)
        out += ", channel " + name + " (app id \"" + c.appId + "\", secret " + (c.secret.empty() ? "not set" : "set") +
               ")";
    return out;
}

}  // namespace kelvaro
