// The start-up download killed with SIGKILL at each of its write points, and
// in the middle of a body: the next start finds nothing half-written current,
// no temporary files, and completes the download.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/content/Bundle.h"
#include "platform/io/Files.h"
#include "tests/shell/DownloadFixture.h"
#include "tests/support/content/ContentBuilder.h"
#include "tests/support/http/ResourceServer.h"

extern char** environ;

namespace {

// The parent passes the child its device folder, server address and kill point through these
// environment variables.
const char* kDirVar = "KELVARO_KILL_DIR";
const char* kServerVar = "KELVARO_KILL_SERVER";
const char* kAtVar = "KELVARO_KILL_AT";

const std::vector<std::string> kBundles = {"a", "b", "c"};
const std::vector<std::string> kVideos = {"v1", "v2"};

// Large enough to be written as a real body, and different for each name: v1 gives 40000 times '1'
// followed by "v1", 40002 bytes. A cut or mixed-up file cannot compare equal.
std::string VideoBytes(const std::string& name) { return std::string(40000, name.back()) + name; }

// Queues bundles and videos in turn as a, v1, b, v2, c, so the kill points fall into both kinds of
// write. Parent and child use the same list.
void QueueAll(shelltest::ShellEnv& env) {
    for (size_t i = 0; i < kBundles.size(); ++i) {
        env.dl().SaveLoadingInfo(2, kBundles[i], 1);
        if (i < kVideos.size()) env.dl().SaveLoadingInfo(5, kVideos[i], 1);
    }
}

// Run in a child process: the start-up download over the given folder, killed
// by itself at write point N (-1: never; the parent may kill it instead).
TEST(KillDuringDownloadChild, Run) {
    // In a normal run of the test program the variable is unset and this test skips itself.
    const char* dir = std::getenv(kDirVar);
    if (!dir) GTEST_SKIP() << "only run as the child of KillDuringDownload";
    const int killAt = std::atoi(std::getenv(kAtVar));
    int points = 0;
    plat::Files::SetWriteHook([&](plat::Files::WritePoint, const std::string&) {
        // The count is compared before it is raised, so 0 dies at the first write point, and -1 is
        // never reached. SIGKILL cannot be caught: no destructor or flush runs, as in a real
        // sudden stop.
        if (points++ == killAt) ::kill(::getpid(), SIGKILL);
    });
    shelltest::ShellEnv env{std::filesystem::path(dir)};
    env.dl().SaveResourcesAddress(std::getenv(kServerVar));
    QueueAll(env);
    auto& counts = env.Watch();
    env.loading->StartLoading();
    ASSERT_TRUE(env.RunUntil([&] { return counts.Done(); }, 30));
    plat::Files::SetWriteHook({});
    // Leaves without destructors or exit handlers. Status 0 means one completed run and 3 a run
    // that ended in failure; the parent accepts only 0 from a child that was not killed.
    std::_Exit(counts.complete == 1 ? 0 : 3);
}

class KillDuringDownload : public ::testing::Test {
protected:
    void SetUp() override {
        serverDir = shelltest::MakeTempDir();
        for (const auto& name : kBundles) {
            std::vector<uint8_t> zip = testbench::BundleBuilder().Text(name, "text of " + name).Bytes();
            Put("AndroidResGG2p4/" + name, std::string(zip.begin(), zip.end()));
        }
        for (const auto& name : kVideos) Put("VideoCS/" + name + ".mp4", VideoBytes(name));
        server = std::make_unique<testbench::ResourceServer>(serverDir.string());
    }
    void TearDown() override {
        // The server stops before the folder it serves is removed.
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(serverDir, ec);
    }
    void Put(const std::string& path, const std::string& bytes) {
        plat::Files::MakeDirs((serverDir / path).parent_path().string());
        plat::Files::WriteAtomic((serverDir / path).string(), bytes);
    }

    // Starts this same test program again as a child that runs only the download test, with the
    // three variables put ahead of the inherited environment. Returns the child's pid, or -1 if it
    // could not be started.
    pid_t Spawn(const std::filesystem::path& device, int killAt) {
        std::vector<std::string> env = {std::string(kDirVar) + "=" + device.string(),
                                        std::string(kServerVar) + "=" + server->Url("/"),
                                        std::string(kAtVar) + "=" + std::to_string(killAt)};
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        // The pointers are collected only after env is complete, because adding to the vector may
        // move its strings and leave earlier pointers dangling. The list ends with a null, as
        // posix_spawn requires.
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
        std::string filter = "--gtest_filter=KillDuringDownloadChild.Run";
        char* argv[] = {exe.data(), filter.data(), nullptr};
        pid_t pid = -1;
        // posix_spawn reports failure through a nonzero return value.
        if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
        return pid;
    }

    // What a restart over `device` finds, then the download run to its end.
    void ExpectConsistentAfterRestart(const std::filesystem::path& device) {
        // Building the environment over the device folder is the restart. The checks below run
        // before any new download, so they see just what the killed process left and what start-up
        // cleaned.
        shelltest::ShellEnv env{device};
        for (const auto& e : std::filesystem::recursive_directory_iterator(env.dataDir))
            EXPECT_EQ(e.path().filename().string().find(".tmp."), std::string::npos) << e.path();
        // Every video in place is whole, and listed ones are in place.
        for (const auto& name : kVideos) {
            const std::string path = plat::Files::Join(env.dataDir, name + ".mp4");
            if (plat::Files::Exists(path)) {
                EXPECT_EQ(plat::Files::ReadText(path).value_or(""), VideoBytes(name)) << name;
            }
            // Only this direction is required: a stored version promises a file. A file without a
            // version is allowed, since the kill may fall between the two writes.
            if (env.prefs->GetInt(name) > 0) {
                EXPECT_TRUE(plat::Files::Exists(path)) << name;
            }
        }
        // Every kept bundle reads whole.
        std::error_code ec;
        // The error code turns a missing bundles folder into an empty walk, which happens when the
        // kill came before the first bundle.
        for (const auto& e : std::filesystem::directory_iterator(env.dataDir + "/bundles", ec)) {
            std::string why;
            EXPECT_NE(plat::Bundle::LoadFromFile(e.path().string(), &why), nullptr) << e.path() << why;
        }
        // The same list is queued again, and the run must complete whatever mix of finished and
        // missing items it starts from.
        env.dl().SaveResourcesAddress(server->Url("/"));
        QueueAll(env);
        auto& counts = env.Watch();
        env.loading->StartLoading();
        ASSERT_TRUE(env.RunUntil([&] { return counts.Done(); }));
        EXPECT_EQ(counts.complete, 1);
        for (const auto& name : kVideos)
            EXPECT_EQ(plat::Files::ReadText(plat::Files::Join(env.dataDir, name + ".mp4")).value_or(""),
                      VideoBytes(name));
    }

    std::filesystem::path serverDir;
    std::unique_ptr<testbench::ResourceServer> server;
};

TEST_F(KillDuringDownload, AtEveryWritePointNothingHalfWrittenIsCurrent) {
    // Tries write points 0, 1, 2 and so on, each on a new device folder. The first child that is
    // not killed has passed its last write point and ends the loop; 41 is a ceiling in case that
    // does not happen.
    for (int at = 0;; ++at) {
        SCOPED_TRACE("killed at write point " + std::to_string(at));
        std::filesystem::path device = shelltest::MakeTempDir();
        pid_t pid = Spawn(device, at);
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!killed) {
            // A child that survived must have completed its download; any other ending is a
            // failure and not the end of the write points.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        ExpectConsistentAfterRestart(device);
        std::error_code ec;
        std::filesystem::remove_all(device, ec);
        // Past the last write point the child runs to its end.
        if (!killed || at > 40) break;
    }
}

TEST_F(KillDuringDownload, MidBodyLeavesOnlyATemporaryThatTheRestartRemoves) {
    // Slows the body of v2 so that its temporary file exists long enough to be noticed by the
    // polling below.
    server->SlowBody("/VideoCS/v2.mp4", 1000, 20);
    std::filesystem::path device = shelltest::MakeTempDir();
    pid_t pid = Spawn(device, -1);
    ASSERT_GT(pid, 0);
    // Kill it once the body of v2 is on its way to disk.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool seen = false;
    while (!seen && std::chrono::steady_clock::now() < until) {
        // The child may not have created its data folder yet; the error code makes such a round
        // find nothing instead of throwing.
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(device / "data", ec))
            seen = seen || e.path().filename().string().rfind("v2.mp4.tmp.", 0) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(seen);
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The final name may appear only once the body is whole, so at this moment just the temporary
    // may exist.
    EXPECT_FALSE(plat::Files::Exists((device / "data" / "v2.mp4").string()));
    // Back to normal speed, so the restart can fetch v2 whole within its time limit.
    server->Clear("/VideoCS/v2.mp4");
    ExpectConsistentAfterRestart(device);
    std::error_code ec;
    std::filesystem::remove_all(device, ec);
}

}  // namespace
