/*
 * Tests the device layer without special hardware: the stored device id, command line flags, TCP
 * ping, local time and the activity bridge. Each test brings its own surroundings, such as a
 * temporary folder, a loopback listener, a fixed clock or a hand-stepped frame loop. Screen size,
 * reachability, the clock source and the time zone belong to the whole process, so the tests that
 * change them set them again at the end.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/device/DesktopActivityBridge.h"
#include "platform/device/DeviceFlags.h"
#include "platform/device/DeviceId.h"
#include "platform/device/Ping.h"
#include "platform/device/Reachability.h"
#include "platform/device/Screen.h"
#include "platform/device/WallClock.h"
#include "platform/io/Preferences.h"

using namespace plat;

TEST(DeviceId, MadeOnceAndKeptAcrossStarts) {
    char tmpl[] = "/tmp/kelvaro-device-XXXXXX";
    std::string dir = ::mkdtemp(tmpl);
    std::string first;
    {
        // The inner scope closes this store before the file is opened again, so the later match
        // has to come from disk and not from memory.
        Preferences prefs(dir + "/prefs.db");
        first = DeviceId::Get(prefs);
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(DeviceId::Get(prefs), first);
    }
    Preferences again(dir + "/prefs.db");
    EXPECT_EQ(DeviceId::Get(again), first);
    Preferences other(dir + "/other.db");
    EXPECT_NE(DeviceId::Get(other), first);  // another install, another id
    std::filesystem::remove_all(dir);
}

TEST(DeviceFlags, SetScreenAndReachability) {
    const char* argv[] = {"kelvaro", "--screen", "1024x768", "--reachability=1", "--headless"};
    ApplyDeviceFlags(5, argv);
    EXPECT_EQ(Screen::Width(), 1024);
    EXPECT_EQ(Screen::Height(), 768);
    EXPECT_EQ(GetReachability(), Reachability::Mobile);
    LogCapture log;
    // One size without a height and one reachability value that is not accepted. Each bad flag
    // logs one line and leaves the earlier setting as it was, hence two lines and the old values.
    const char* bad[] = {"kelvaro", "--screen", "1024x", "--reachability", "5"};
    ApplyDeviceFlags(5, bad);
    EXPECT_EQ(Screen::Width(), 1024);
    EXPECT_EQ(GetReachability(), Reachability::Mobile);
    EXPECT_EQ(log.Lines().size(), 2u);
    SetReachability(Reachability::LocalNetwork);
    Screen::SetSize(1280, 720);
}

TEST(Ping, MeasuresATcpRoundTripWithoutBlocking) {
    // The port stays zero in addr, so the system picks a free one and getsockname reads it back.
    // Nobody calls accept: the kernel completes the handshake for a listening socket, and that is
    // all a ping has to measure.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t len = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    const int open = ntohs(addr.sin_port);

    auto finish = [](Ping& p) {
        // The steady clock does not jump when the system time is changed, so the wait ends after
        // ten seconds at most, even if the ping never finishes.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!p.IsDone() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return p.IsDone();
    };
    Ping answered("127.0.0.1", open);
    ASSERT_TRUE(finish(answered));
    EXPECT_GE(answered.Time(), 0);
    ::close(listener);

    Ping refused("127.0.0.1", open);  // nobody listens now: a refusal is an answer
    ASSERT_TRUE(finish(refused));
    EXPECT_GE(refused.Time(), 0);

    LogCapture log;
    Ping named("localhost", open);  // no name lookup on the main thread
    EXPECT_TRUE(named.IsDone());
    EXPECT_EQ(named.Time(), -1);
    EXPECT_TRUE(log.Contains("not a numeric address"));
}

TEST(WallClock, LocalSecondsAddTheZoneOffset) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned. Afterwards old only
    // tells whether the variable was set at all.
    std::string saved = old ? old : "";
    ::setenv("TZ", "UTC-8", 1);  // eight hours east of UTC
    ::tzset();
    // 365 days lead to 1 January 1971, and 17 hours plus 125.5 seconds to 17:02:05.5 UTC. Eight
    // hours more pass midnight, so the local date is 2 January, 01:02:05.5.
    WallClock::SetSource([] { return 86400.0 * 365 + 3600 * 17 + 125.5; });  // 1971-01-01 17:02:05.5 UTC
    LocalTime t = WallClock::Now();
    EXPECT_EQ(t.year, 1971);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 2);
    EXPECT_EQ(t.hour, 1);
    EXPECT_EQ(t.minute, 2);
    EXPECT_EQ(t.second, 5);
    EXPECT_EQ(t.millisecond, 500);
    EXPECT_EQ(t.utcOffsetSeconds, 8 * 3600);
    EXPECT_DOUBLE_EQ(WallClock::LocalSeconds(), WallClock::UtcSeconds() + 8 * 3600);
    WallClock::SetSource(nullptr);
    if (old)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(DesktopActivityBridge, LogsCallNamesOnlyAndDeliversAnswersOnTheFrame) {
    FrameLoop loop;
    DesktopActivityBridge bridge;
    bridge.AttachTo(loop);
    std::vector<std::pair<std::string, std::string>> received;
    bridge.SetReceiver([&](const std::string& name, const std::string& arg) { received.emplace_back(name, arg); });
    bridge.AnswerCallsWith("sdk_login", "LoginCallBack", "{\"token\":\"t\"}");

    LogCapture log;
    bridge.Call("GooglePay", {"order-7781", "gems_100"});
    bridge.Call("sdk_login");
    EXPECT_TRUE(log.Contains("activity call: GooglePay"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("order-7781"), std::string::npos) << line;
    ASSERT_EQ(bridge.Calls().size(), 2u);
    EXPECT_EQ(bridge.Calls()[0].args, (std::vector<std::string>{"order-7781", "gems_100"}));

    // Answers may come from another thread. The join makes sure this one is queued before the
    // frame runs, behind the login answer that the earlier call had already queued, which fixes
    // the order checked below.
    std::thread([&] { bridge.Answer("PayCallBack", "receipt"); }).join();
    EXPECT_TRUE(received.empty());  // nothing arrives outside the frame
    loop.StepAt(0.1);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], (std::pair<std::string, std::string>{"LoginCallBack", "{\"token\":\"t\"}"}));
    EXPECT_EQ(received[1], (std::pair<std::string, std::string>{"PayCallBack", "receipt"}));
}
