#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/backend/NodeQuery.h"
#include "platform/ui/InputField.h"

namespace kelvaro {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

// Splits off the first word.
std::string_view Word(std::string_view* s) {
    *s = Trim(*s);
    size_t end = s->find_first_of(" \t");
    std::string_view word = s->substr(0, end);
    s->remove_prefix(end == std::string_view::npos ? s->size() : end);
    if (!s->empty()) s->remove_prefix(1);  // one separator; the rest is kept as typed
    return word;
}

std::string Quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out.push_back('"');
    out.append(s);
    out.push_back('"');
    return out;
}

struct Verb {
    const char* name;
    bool needsName;
};
constexpr Verb kVerbs[] = {{"wait", true},         {"click", true}, {"type", true},       {"expect-text", true},
                           {"expect-scene", true}, {"dump", false}, {"screenshot", true}, {"quit", false}};
}  // namespace

bool ScriptRunner::Load(std::string_view text, std::string* error) {
    commands_.clear();
    next_ = 0;
    waitUntil_ = 0;
    int lineNo = 0;
    while (!text.empty() || lineNo == 0) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++lineNo;
        std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') {
            if (text.empty()) break;
            continue;
        }
        Command c;
        c.line = lineNo;
        c.text = std::string(trimmed);
        std::string_view rest = trimmed;
        c.verb = std::string(Word(&rest));
        const Verb* verb = nullptr;
        for (const Verb& v : kVerbs)
            if (c.verb == v.name) verb = &v;
        auto fail = [&](const std::string& why) {
            *error = "script line " + std::to_string(lineNo) + ": " + c.text + "\n  " + why;
            return false;
        };
        if (!verb) return fail("unknown command " + Quoted(c.verb));
        if (verb->needsName) {
            c.name = std::string(Word(&rest));
            if (c.name.empty()) return fail(c.verb + " needs an argument");
        }
        std::string_view body = rest;
        if (body.size() >= 2 && body.front() == '"' && body.back() == '"') body = body.substr(1, body.size() - 2);
        c.rest = std::string(body);
        if (c.verb == "wait") {
            auto [p, ec] = std::from_chars(c.name.data(), c.name.data() + c.name.size(), c.seconds);
            if (ec != std::errc() || p != c.name.data() + c.name.size() || !std::isfinite(c.seconds) || c.seconds < 0)
                return fail("wait needs a number of seconds, got " + Quoted(c.name));
        }
        if ((c.verb == "click" || c.verb == "dump" || c.verb == "quit" || c.verb == "expect-scene" ||
             c.verb == "wait" || c.verb == "screenshot") &&
            !c.rest.empty())
            return fail("unexpected " + Quoted(c.rest) + " after " + c.verb);
        commands_.push_back(std::move(c));
        if (text.empty()) break;
    }
    return true;
}

bool ScriptRunner::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "script \"" + path + "\": cannot read the file";
        return false;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    return Load(buf.str(), error);
}

ScriptRunner::Status ScriptRunner::Step(plat::Backend& backend, double now, std::ostream& out, std::ostream& err) {
    // A wait holds everything after it, the end of the script included.
    if (now < waitUntil_ - 1e-9) return Status::Running;
    while (next_ < commands_.size()) {
        const Command& c = commands_[next_++];
        if (c.verb == "wait") {
            waitUntil_ = now + c.seconds;
            return Status::Running;  // frames run while waiting (at least one)
        }
        if (c.verb == "quit") return Status::Done;
        std::string failure;
        if (!Run(c, backend, now, out, &failure)) {
            err << "script line " << c.line << ": " << c.text << "\n  " << failure << "\n";
            return Status::Failed;
        }
    }
    return Status::Done;
}

bool ScriptRunner::Run(const Command& c, plat::Backend& backend, double, std::ostream& out, std::string* failure) {
    plat::Object& root = backend.CanvasRoot();
    if (c.verb == "dump") {
        out << plat::DumpShownTree(root) << std::flush;
        return true;
    }
    if (c.verb == "screenshot") {
        if (!screenshot) {
            out << "screenshot " << c.name << ": not available without the window backend\n";
            return true;
        }
        std::string error;
        if (!screenshot(c.name, &error)) {
            *failure = "screenshot failed: " + error;
            return false;
        }
        return true;
    }
    if (c.verb == "expect-scene") {
        std::optional<std::string> scene = sceneName ? sceneName() : std::nullopt;
        if (!scene) {
            *failure = "expect-scene is not available: no scene manager in this build";
            return false;
        }
        if (*scene != c.name) {
            *failure = "expected scene " + Quoted(c.name) + ", found " + Quoted(*scene);
            return false;
        }
        return true;
    }
    plat::Object* node = plat::FindShown(root, c.name);
    if (!node) {
        *failure = "no shown node " + Quoted(c.name);
        return false;
    }
    if (c.verb == "expect-text") {
        std::string found;
        if (!plat::ReadShownText(*node, &found)) {
            *failure = "node " + Quoted(c.name) + " shows no text (expected " + Quoted(c.rest) + ")";
            return false;
        }
        if (found != c.rest) {
            *failure = "expected " + Quoted(c.rest) + ", found " + Quoted(found);
            return false;
        }
        return true;
    }
    plat::Object* blockedBy = nullptr;
    plat::Input::Result r =
        c.verb == "click" ? backend.input().Click(root, *node, &blockedBy) : backend.input().Type(root, *node, c.rest);
    if (r == plat::Input::Result::Clicked) return true;
    *failure = c.verb + " " + Quoted(c.name) + ": " + plat::InputResultName(r);
    if (r == plat::Input::Result::Blocked && blockedBy) *failure += " by " + Quoted(blockedBy->Path());
    if (r == plat::Input::Result::NoHandler)
        *failure += c.verb == "type" ? " (not an input field)" : " (no button, input or slider)";
    return false;
}

}  // namespace kelvaro
