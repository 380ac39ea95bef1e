#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/device/Reachability.h"

namespace plat {
class LogCapture;
}

namespace kelvaro {

// Runs an automation script against the screen, one command a line:
//
//   wait SECONDS              run frames for that long (frame time)
//   click NAME_OR_PATH        press and release on a node's button or input
//   type NAME_OR_PATH TEXT    replace an input field's text by typing TEXT
//   expect-text NAME_OR_PATH TEXT   the node's text (input text, label, or first label below) is TEXT
//   expect-scene TYPE         the open scene's type is TYPE
//   dump                      print the shown tree with its texts
//   screenshot FILE           save the screen (window backend)
//   quit                      stop, successfully
//   press NAME_OR_PATH        pointer down on the node (it must take the press)
//   release NAME_OR_PATH      pointer up over the node (a click when it was pressed)
//   expect-shown NAME_OR_PATH / expect-hidden NAME_OR_PATH
//   wait-until NAME_OR_PATH [TEXT]  run frames until the node is shown (with
//                             that text); fails after the timeout
//   wait-until-hidden NAME_OR_PATH  run frames until no such node is shown
//   timeout SECONDS           the limit of both waits from here on (default 10)
//   key Escape|Backspace|Enter
//   drag NAME_OR_PATH DX DY   press at the node, move by DX DY screen units, release
//   answer CALLBACK [ARG]     a native callback of the activity bridge
//   reachability off|mobile|wifi
//   expect-log TEXT           a line logged since the start holds TEXT
//   call OPERATION [ARG]      a screen operation the app registered in Calls()
//
// A name is the first shown node of that name, depth first; "name#N" the
// N-th (from 1); "a/b/c" is a path (see FindShown). TEXT is the rest of the line; put it in double
// quotes to keep spaces at its ends. Blank lines and lines starting with '#'
// are skipped. Commands run between frames; the script ends successfully
// after its last line.
class ScriptRunner {
public:
    enum class Status { Running, Done, Failed };
    static constexpr double kDefaultUntilTimeout = 10;

    ScriptRunner();
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Unknown commands and missing arguments are reported here, with the line.
    bool Load(std::string_view text, std::string* error);
    bool LoadFile(const std::string& path, std::string* error);

    // The open scene's type for expect-scene; none: not available.
    std::function<std::optional<std::string>()> sceneName;
    // Saves a screenshot; unset: not available (the command is skipped with a note).
    std::function<bool(const std::string& file, std::string* error)> screenshot;

    // The operations `call` reaches, by name: each takes the rest of the
    // line and gives false with a reason when it cannot run.
    using Call = std::function<bool(const std::string& arg, std::string* error)>;
    static std::map<std::string, Call>& Calls();

    // Runs the commands due at frame time `now`. Output (dump, notes) goes
    // to out, failures to err: the line number and text, and what was found.
    Status Step(plat::Backend& backend, double now, std::ostream& out, std::ostream& err);

private:
    struct Command {
        int line = 0;
        std::string text;
        std::string verb;
        std::string name;  // the node, file, scene type or seconds
        std::string rest;  // the text
        double seconds = 0;
        float dx = 0, dy = 0;  // drag: the move; wait-until-number: MIN and MAX
        plat::Key key = plat::Key::Escape;
        plat::Reachability reachability = plat::Reachability::LocalNetwork;
    };
    bool Run(const Command& c, plat::Backend& backend, double now, std::ostream& out, std::string* failure);
    // expect-shown, expect-hidden and wait-until: true when so, else what was found.
    bool Holds(const Command& c, plat::Backend& backend, std::string* found) const;

    std::vector<Command> commands_;
    size_t next_ = 0;
    double waitUntil_ = 0;
    double untilTimeout_ = kDefaultUntilTimeout;
    std::optional<double> waitingSince_;
    std::unique_ptr<plat::LogCapture> log_;
};

}  // namespace kelvaro
