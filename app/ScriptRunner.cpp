/*
 * Parses a text script into commands and plays them against the running client. Load turns each
 * command line into a Command with its arguments checked, so a malformed script is refused before
 * anything is clicked. Step is then called once per frame and works through the list from next_:
 * it deals with the timing verbs and quit itself, passes the others to Run, and returns when a
 * command needs frames to pass. Holds judges what is on screen for the wait-until verbs and for
 * expect-shown and expect-hidden.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/backend/NodeQuery.h"
#include "platform/core/Log.h"
#include "platform/device/DesktopActivityBridge.h"
#include "platform/device/Reachability.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace kelvaro {

namespace {
// Dropping a trailing "\r" lets scripts with Windows line ends load.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

// Splits off the first word.
std::string_view Word(std::string_view* s) {
    *s = Trim(*s);
    // Spaces before the word are dropped, but after it just one goes: "Name  hi" yields "Name" and
    // leaves " hi". Without a separator the whole text is the word and *s becomes empty.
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

// needsName makes the second word mandatory; it is stored in Command::name, whatever the verb uses
// it for.
struct Verb {
    const char* name;
    bool needsName;
};
// The verbs Load accepts. One added here also needs its branch in Step or Run, since a verb that
// Run does not know falls through to its last part and is treated as typing.
constexpr Verb kVerbs[] = {{"wait", true},
                           {"click", true},
                           {"type", true},
                           {"expect-text", true},
                           {"expect-scene", true},
                           {"dump", false},
                           {"screenshot", true},
                           {"quit", false},
                           {"press", true},
                           {"release", true},
                           {"expect-shown", true},
                           {"expect-hidden", true},
                           {"wait-until", true},
                           {"timeout", true},
                           {"key", true},
                           {"drag", true},
                           {"answer", true},
                           {"reachability", true},
                           {"expect-log", false},
                           {"call", true},
                           {"wait-until-hidden", true},
                           {"wait-until-number", true}};

// A number of seconds: finite and not negative.
bool Seconds(const std::string& text, double* out) {
    // from_chars also reads "inf" and "nan", which isfinite rules out; an endless wait would never
    // let the script go on.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(*out) && *out >= 0;
}

bool Number(std::string_view text, float* out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(*out);
}

// Leaves *key alone for an unknown name. Load puts the accepted names in its error message, so a
// key added here belongs there too.
bool KeyNamed(std::string_view name, plat::Key* key) {
    if (name == "Escape")
        *key = plat::Key::Escape;
    else if (name == "Backspace")
        *key = plat::Key::Backspace;
    else if (name == "Enter")
        *key = plat::Key::Enter;
    else
        return false;
    return true;
}

bool ReachabilityNamed(std::string_view name, plat::Reachability* out) {
    if (name == "off")
        *out = plat::Reachability::None;
    else if (name == "mobile")
        *out = plat::Reachability::Mobile;
    else if (name == "wifi")
        *out = plat::Reachability::LocalNetwork;
    else
        return false;
    return true;
}

// The point where press, release and drag act; a node without a RectTransform gives a default
// Vec2.
plat::Vec2 CentreOf(plat::Object& node) {
    const plat::RectTransform* rect = plat::RectTransform::Of(&node);
    return rect ? rect->WorldRect().Center() : plat::Vec2{};
}
}  // namespace

ScriptRunner::ScriptRunner() = default;
ScriptRunner::~ScriptRunner() = default;

// Starts from a clean state, then reads line by line and stops at the first bad one, with its
// number and text in *error. The commands read up to then stay in commands_, so a failed Load must
// not be followed by Step.
bool ScriptRunner::Load(std::string_view text, std::string* error) {
    commands_.clear();
    next_ = 0;
    waitUntil_ = 0;
    waitingSince_.reset();
    log_.reset();
    int lineNo = 0;
    // The lineNo test lets an empty text through for one round, which ends at the blank-line
    // break. Such a script has no commands, and Step reports Done at once.
    while (!text.empty() || lineNo == 0) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++lineNo;
        std::string_view trimmed = Trim(line);
        // Blank and comment lines were already counted, so the line numbers in messages match the
        // file.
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
        // Quotes keep outer spaces or give an empty text: expect-text Title " Hi " compares with
        // the spaces included. A lone quote is shorter than 2 and stays as text.
        if (body.size() >= 2 && body.front() == '"' && body.back() == '"') body = body.substr(1, body.size() - 2);
        c.rest = std::string(body);
        if ((c.verb == "wait" || c.verb == "timeout") && !Seconds(c.name, &c.seconds))
            return fail(c.verb + " needs a number of seconds, got " + Quoted(c.name));
        if (c.verb == "key" && !KeyNamed(c.name, &c.key))
            return fail("key needs Escape, Backspace or Enter, got " + Quoted(c.name));
        if (c.verb == "reachability" && !ReachabilityNamed(c.name, &c.reachability))
            return fail("reachability needs off, mobile or wifi, got " + Quoted(c.name));
        // "drag Knob 120 -40" gives dx 120 and dy -40; a third figure is refused. The words are
        // views into c.rest, so it is cleared after they have been used.
        if (c.verb == "drag") {
            std::string_view moves = c.rest;
            std::string_view dx = Word(&moves), dy = Word(&moves);
            if (!Number(dx, &c.dx) || !Number(dy, &c.dy) || !Trim(moves).empty())
                return fail("drag needs NAME_OR_PATH DX DY, got " + Quoted(c.rest));
            c.rest.clear();
        }
        // Borrows dx for MIN and dy for MAX. "Gold 5 10" waits for 5 to 10; "Gold 5" leaves MAX
        // infinite, so any figure from 5 up will do. A MAX below MIN is refused, as nothing could
        // satisfy it.
        if (c.verb == "wait-until-number") {
            // MIN, or MIN MAX: a figure a slow frame cannot step over.
            std::string_view bounds = c.rest;
            std::string_view low = Word(&bounds), high = Word(&bounds);
            c.dy = std::numeric_limits<float>::infinity();
            if (!Number(low, &c.dx) || (!high.empty() && (!Number(high, &c.dy) || c.dy < c.dx)) ||
                !Trim(bounds).empty())
                return fail("wait-until-number needs NAME_OR_PATH MIN [MAX], got " + Quoted(c.rest));
            c.rest.clear();
        }
        if (c.verb == "expect-log") {
            if (c.rest.empty()) return fail("expect-log needs a text");
            // Lines logged from the start of the run on.
            if (!log_) log_ = std::make_unique<plat::LogCapture>(/*quiet=*/false);
        }
        // Trailing words after these verbs are an error rather than ignored: "click Play now"
        // fails on "now", since a name ends at the first space.
        if ((c.verb == "click" || c.verb == "dump" || c.verb == "quit" || c.verb == "expect-scene" ||
             c.verb == "wait" || c.verb == "screenshot" || c.verb == "press" || c.verb == "release" ||
             c.verb == "expect-shown" || c.verb == "expect-hidden" || c.verb == "timeout" || c.verb == "key" ||
             c.verb == "reachability") &&
            !c.rest.empty())
            return fail("unexpected " + Quoted(c.rest) + " after " + c.verb);
        commands_.push_back(std::move(c));
        if (text.empty()) break;
    }
    return true;
}

// The operations that the call verb can run, by name. The map is built on first use, so entries
// can be added even while other static objects are being set up. Names are looked up when the
// command runs, so Load accepts an unknown one.
std::map<std::string, ScriptRunner::Call>& ScriptRunner::Calls() {
    static std::map<std::string, Call> calls;
    return calls;
}

// This message must not begin with "script line": App::Main tells an unreadable file from a bad
// script by that prefix.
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

// Runs commands until one has to wait, so several clicks can happen in a single frame. The 1e-9
// allows for rounding in frame times: a wait that ends at 1 is over at 0.9999999999 and does not
// cost another frame.
ScriptRunner::Status ScriptRunner::Step(plat::Backend& backend, double now, std::ostream& out, std::ostream& err) {
    // A wait holds everything after it, the end of the script included.
    if (now < waitUntil_ - 1e-9) return Status::Running;
    while (next_ < commands_.size()) {
        const Command& c = commands_[next_];
        // next_ stays on this command until it holds, so the following frame checks the same one
        // again.
        if (c.verb == "wait-until" || c.verb == "wait-until-hidden" || c.verb == "wait-until-number") {
            // Checked once a frame until it holds or its time is up.
            if (!waitingSince_) waitingSince_ = now;
            std::string found;
            // The screen is judged before the clock, so a condition that comes true on the last
            // frame still passes. Resetting waitingSince_ gives the next wait its full time.
            if (Holds(c, backend, &found)) {
                waitingSince_.reset();
                ++next_;
                continue;
            }
            // With a timeout of 5 and a wait begun at 2, this fails on the first frame at or after
            // 7.
            if (now - *waitingSince_ >= untilTimeout_ - 1e-9) {
                err << "script line " << c.line << ": " << c.text << "\n  not so after " << untilTimeout_
                    << " s: " << found << "\n";
                return Status::Failed;
            }
            return Status::Running;
        }
        // Advanced before the command runs, so after a wait the next Step goes on with the command
        // behind it.
        ++next_;
        if (c.verb == "wait") {
            // Counted from the time of the frame that reached the command, not from the end of an
            // earlier wait.
            waitUntil_ = now + c.seconds;
            return Status::Running;  // frames run while waiting (at least one)
        }
        if (c.verb == "timeout") {
            // Applies to the wait-until verbs that follow, until another timeout replaces it.
            untilTimeout_ = c.seconds;
            continue;
        }
        // Ends the script at once; commands after it are not run.
        if (c.verb == "quit") return Status::Done;
        std::string failure;
        if (!Run(c, backend, now, out, &failure)) {
            err << "script line " << c.line << ": " << c.text << "\n  " << failure << "\n";
            return Status::Failed;
        }
    }
    return Status::Done;
}

// Carries out one command that completes within this frame, or returns false with the reason in
// *failure. Verbs that need no node come first; those below the FindShown call can rely on node
// being set.
bool ScriptRunner::Run(const Command& c, plat::Backend& backend, double, std::ostream& out, std::string* failure) {
    plat::Object& root = backend.CanvasRoot();
    if (c.verb == "dump") {
        out << plat::DumpShownTree(root) << std::flush;
        return true;
    }
    if (c.verb == "screenshot") {
        if (!screenshot) {
            // Counts as success, so one script can serve both window and headless runs.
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
        // Both an unset hook and a root that does not know its scene end up as nullopt, and the
        // command fails.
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
    if (c.verb == "key") {
        backend.input().PressKey(c.key);
        return true;
    }
    if (c.verb == "reachability") {
        plat::SetReachability(c.reachability);
        return true;
    }
    if (c.verb == "call") {
        auto it = Calls().find(c.name);
        if (it == Calls().end()) {
            *failure = "no operation " + Quoted(c.name);
            return false;
        }
        // The operation gets the rest of the line as its argument and writes its own failure text.
        return it->second(c.rest, failure);
    }
    if (c.verb == "answer") {
        plat::DesktopActivityBridge* bridge = plat::DesktopActivityBridge::Current();
        if (!bridge) {
            *failure = "no activity bridge to answer " + Quoted(c.name);
            return false;
        }
        bridge->Answer(c.name, c.rest);
        return true;
    }
    if (c.verb == "expect-log") {
        if (log_ && log_->Contains(c.rest)) return true;
        *failure = "no logged line holds " + Quoted(c.rest);
        // Adds the latest captured line to the message, to show how far the run had come.
        if (log_ && !log_->Lines().empty()) *failure += "; the last one: " + Quoted(log_->Lines().back());
        return false;
    }
    if (c.verb == "expect-shown" || c.verb == "expect-hidden") {
        std::string found;
        // The same test as for the wait-until verbs, but made once: if it does not hold in this
        // frame, the script fails.
        if (Holds(c, backend, &found)) return true;
        *failure = found;
        return false;
    }
    plat::Object* node = plat::FindShown(root, c.name);
    if (!node) {
        *failure = "no shown node " + Quoted(c.name);
        return false;
    }
    if (c.verb == "press") {
        plat::Object* handledBy = nullptr;
        // Presses at the node's centre through normal input handling, so something lying on top
        // takes the press. Success requires the node itself to be the handler, not a parent or
        // child.
        plat::Input::Result r = backend.input().PointerDown(root, CentreOf(*node), &handledBy);
        if (r == plat::Input::Result::Clicked && handledBy == node) return true;
        *failure = "press " + Quoted(c.name) + ": " + plat::InputResultName(r);
        if (handledBy && handledBy != node) *failure += ", taken by " + Quoted(handledBy->Path());
        // The press landed on another node; it is let go again so that this node is not left held
        // down.
        if (r == plat::Input::Result::Clicked) backend.input().PointerUp(root, CentreOf(*node));
        return false;
    }
    if (c.verb == "release") {
        // The centre is worked out anew, so a node that moved since its press is released where it
        // is now.
        backend.input().PointerUp(root, CentreOf(*node));
        return true;
    }
    if (c.verb == "drag") {
        const plat::Vec2 from = CentreOf(*node);
        const plat::Vec2 to{from.x + c.dx, from.y + c.dy};
        // The whole drag happens in one call, with no frame between its moves. BeginDrag needs the
        // pointer down first, and EndDrag closes what BeginDrag opened.
        backend.input().PointerDown(root, from);
        backend.input().BeginDrag(root, from);
        constexpr int kSteps = 8;
        for (int i = 1; i <= kSteps; ++i) {
            // Eight equal steps, the last at t = 1: a DX of 80 moves the pointer to 10, 20 and so
            // on up to 80 from the start.
            const float t = static_cast<float>(i) / kSteps;
            backend.input().PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        backend.input().PointerUp(root, to);
        backend.input().EndDrag();
        return true;
    }
    if (c.verb == "expect-text") {
        std::string found;
        if (!plat::ReadShownText(*node, &found)) {
            *failure = "node " + Quoted(c.name) + " shows no text (expected " + Quoted(c.rest) + ")";
            return false;
        }
        // The whole text must match, case and spaces included; part of it is not enough.
        if (found != c.rest) {
            *failure = "expected " + Quoted(c.rest) + ", found " + Quoted(found);
            return false;
        }
        return true;
    }
    // Of the verbs in kVerbs, just click and type get this far. Both report success as Clicked,
    // and blockedBy is filled for click alone.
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

// Looks at the screen without acting on it, so it can be repeated every frame. On false, *found
// says what was there instead, for the error message.
bool ScriptRunner::Holds(const Command& c, plat::Backend& backend, std::string* found) const {
    plat::Object* node = plat::FindShown(backend.CanvasRoot(), c.name);
    if (c.verb == "expect-hidden" || c.verb == "wait-until-hidden") {
        // Hidden means that no shown node answers to the name, so a name that does not exist at
        // all counts as hidden too.
        if (!node) return true;
        *found = "node " + Quoted(c.name) + " is shown: " + Quoted(node->Path());
        return false;
    }
    if (!node) {
        *found = "no shown node " + Quoted(c.name);
        return false;
    }
    const bool number = c.verb == "wait-until-number";
    // expect-shown, and wait-until without a text, are satisfied by the node being shown.
    if (!number && (c.verb != "wait-until" || c.rest.empty())) return true;
    std::string text;
    if (!plat::ReadShownText(*node, &text)) {
        *found = "node " + Quoted(c.name) + " shows no text";
        return false;
    }
    if (number) {
        // The first figure in the text ("-5", "25 %", "LV:3").
        size_t at = text.find_first_of("0123456789");
        // Steps back over a minus sign directly before the digit: in "-5" the digit is at 1, so
        // reading starts at 0.
        if (at != std::string::npos && at > 0 && text[at - 1] == '-') --at;
        float value = 0;
        const char* end = text.data() + text.size();
        // The npos test must come first, as at is then used as an offset. Reading stops at the
        // first character that cannot belong to the number: "25 %" gives 25 and "1,250" gives 1. A
        // text without digits does not hold, so the wait goes on.
        if (at != std::string::npos && std::from_chars(text.data() + at, end, value).ec == std::errc() &&
            value >= c.dx && value <= c.dy)
            return true;
        std::ostringstream want;
        want << "a figure from " << c.dx;
        // An infinite dy means that no MAX was given, so the message leaves it out.
        if (std::isfinite(c.dy)) want << " to " << c.dy;
        *found = "expected " + want.str() + ", found " + Quoted(text);
        return false;
    }
    if (text == c.rest) return true;
    *found = "expected " + Quoted(c.rest) + ", found " + Quoted(text);
    return false;
}

}  // namespace kelvaro
