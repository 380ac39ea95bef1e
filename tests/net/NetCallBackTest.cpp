/*
 * Checks that the phase passed to ParseMessage and CheckParamQueue, together with the game chosen
 * by SelectGame, decides which receiver gets the call. The three receivers are recorders appending
 * to one shared string, so a single comparison proves the target, the order and that no other
 * receiver was touched. The factories are set before Init, which builds the receivers from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/NetCallBack.h"
#include "net/NetDef.h"

namespace {

// Records which receiver got a frame or a drain.
class Recorder : public ReplyReceiver {
public:
    Recorder(std::string name, std::string* log) : name_(std::move(name)), log_(log) {}
    void ParseMessage(void*, DedudPexoDLL::OutStream&) override { *log_ += "parse " + name_ + ";"; }
    void CheckParamQueue(CommandMgr*) override { *log_ += "drain " + name_ + ";"; }
    void Clear() override { *log_ += "clear " + name_ + ";"; }

private:
    std::string name_;
    std::string* log_;
};

// The game phase reads and drains the selected game's receiver only; the
// login phase the login one; the NULL phase none.
TEST(NetCallBack, TheGamePhaseGoesToTheSelectedGamesReceiver) {
    std::string log;
    NetCallBack callBack;
    callBack.makeLogin = [&] { return std::make_unique<Recorder>("login", &log); };
    callBack.makeSuvex = [&] { return std::make_unique<Recorder>("suvex", &log); };
    callBack.makeOrvi = [&] { return std::make_unique<Recorder>("orvi", &log); };
    callBack.Init();
    const uint8_t frame[] = {0, 4, 0, 1};
    auto step = [&](int phase) {
        // A new stream for each step, so no step depends on how far an earlier one read.
        DedudPexoDLL::OutStream stream(frame, sizeof frame);
        callBack.ParseMessage(phase, nullptr, stream);
        callBack.CheckParamQueue(phase, nullptr);
    };
    EXPECT_FALSE(callBack.IsSuvexGame());
    step(NetDef::GAME);
    step(NetDef::LOGIN);
    step(NetDef::NULL_);
    EXPECT_EQ(log, "parse orvi;drain orvi;parse login;drain login;");
    log.clear();
    callBack.SelectGame(true);
    step(NetDef::GAME);
    callBack.SelectGame(false);
    step(NetDef::GAME);
    EXPECT_EQ(log, "parse suvex;drain suvex;parse orvi;drain orvi;");
    log.clear();
    callBack.Clear();
    // Clear reaches all three receivers, not just the selected one.
    EXPECT_EQ(log, "clear login;clear suvex;clear orvi;");
}

}  // namespace
