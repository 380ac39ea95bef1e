/*
 * Checks which addresses UrlOpener accepts and how it hands them on. Without desktop mode accepted
 * addresses are only recorded; with it a program is started, here a small script that writes down
 * what it received. Mode, program and record are static, so each test begins with an OpenerReset.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/device/UrlOpener.h"

using plat::UrlOpener;

namespace {
// Resets in the destructor, so it also happens when a failed ASSERT leaves the test early.
struct OpenerReset {
    ~OpenerReset() {
        UrlOpener::SetDesktop(false);
        UrlOpener::SetProgram({});
        UrlOpener::ClearOpened();
    }
};
}  // namespace

TEST(UrlOpener, OnlyHttpAndHttpsAddressesAreAccepted) {
    OpenerReset reset;
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://live.example.com/room?id=7", true},
        {"HTTP://example.com", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"", false},
    };
    plat::LogCapture log;
    for (const auto& c : cases) EXPECT_EQ(UrlOpener::Open(c.url), c.ok) << c.url;
    // A query may carry secrets: the log shows the address without it.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("id=7"), std::string::npos) << line;
    // Headless: what was accepted is recorded, nothing is started.
    EXPECT_EQ(UrlOpener::Opened(),
              (std::vector<std::string>{"https://live.example.com/room?id=7", "HTTP://example.com"}));
}

TEST(UrlOpener, DesktopPassesTheAddressAsOneArgumentWithoutAShell) {
    OpenerReset reset;
    char tmpl[] = "/tmp/kelvaro-opener-XXXXXX";
    std::filesystem::path dir = ::mkdtemp(tmpl);
    std::filesystem::path out = dir / "args";
    std::filesystem::path opener = dir / "opener";
    {
        std::ofstream s(opener);
        // The script writes to a temporary name and then renames it, so once the final file exists
        // it is complete.
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '" << out.string() << ".tmp' '"
          << out.string() << "'\n";
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    UrlOpener::SetDesktop(true);
    UrlOpener::SetProgram(opener.string());
    // Shell syntax in the address stays text.
    const std::string url = "https://example.com/a;touch${IFS}" + (dir / "pwned").string() + "&x=$(id)|y`id`";
    // Open refuses blanks, so the address uses ${IFS}, which a shell would expand to one. If a
    // shell ran it, the file pwned would appear.
    ASSERT_TRUE(UrlOpener::Open(url));
    // Open does not wait for the program to end, so poll for up to 500 x 5 ms = 2.5 seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));

    UrlOpener::SetProgram((dir / "missing").string());
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    std::filesystem::remove_all(dir);
}
