/*
 * Checks where a log line ends up, on stderr or in a LogCapture, for plain and detail lines. The
 * detail switch is global, so whoever turns it on has to turn it off again before the next test.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"

namespace {

// What one line logged through a loud capture leaves on stderr and in the capture.
struct Seen {
    std::string err;
    bool captured;
};

Seen LogOne(bool detail, bool detailShown) {
    plat::SetLogDetail(detailShown);
    plat::LogCapture capture(/*quiet=*/false);
    testing::internal::CaptureStderr();
    if (detail)
        plat::LogDetail("a chatter line");
    else
        plat::Log("a chatter line");
    // Braced initialisers run left to right: the stderr capture is ended and read first, then the
    // log capture is searched while it is still alive.
    Seen seen{testing::internal::GetCapturedStderr(), capture.Contains("a chatter line")};
    plat::SetLogDetail(false);
    return seen;
}

TEST(Log, DetailLinesAreCapturedAlwaysAndPrintedOnlyWhenShown) {
    struct Case {
        bool detail;
        bool shown;
        bool printed;
    };
    for (const Case& c :
         {Case{false, false, true}, Case{false, true, true}, Case{true, false, false}, Case{true, true, true}}) {
        const Seen seen = LogOne(c.detail, c.shown);
        EXPECT_TRUE(seen.captured) << c.detail << c.shown;
        EXPECT_EQ(seen.err, c.printed ? "a chatter line\n" : "") << c.detail << c.shown;
    }
}

TEST(Log, AQuietCaptureStillSilencesDetailWhenShown) {
    plat::SetLogDetail(true);
    // A default capture is quiet, unlike the one in LogOne, and that outranks the detail switch.
    plat::LogCapture capture;
    testing::internal::CaptureStderr();
    plat::LogDetail("quiet chatter");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(capture.Contains("quiet chatter"));
    plat::SetLogDetail(false);
}

}  // namespace
