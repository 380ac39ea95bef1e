/*
 * Runs the app in-process on templates and scripts written to a temporary folder, then checks its
 * exit code and the text it wrote. A script that ends well gives 0, a failing script 1 and a
 * refused start 2. The fixture's Script helper writes the script and passes it on to Kelvaro,
 * which starts a new App with its own output streams. Two further tests leave App out: one looks
 * up packed assets by name, the other parses settings and then lays flags over them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Flags.h"
#include "app/ScriptRunner.h"
#include "app/Settings.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/template/Template.h"
#include "shell/ShellAssets.h"

using namespace kelvaro;

namespace {

// The mask is listed after offBtn, shares its centre and is larger (200x200 over 100x60), so it
// covers the button. A click on offBtn is still expected to report "not interactable", and a click
// on the mask "not clickable".
const char* kScreen = R"({"root": {"name": "Screen", "rect": {"size": [1280, 720]}, "children": [
  {"name": "nameInput", "rect": {"position": [0, 100], "size": [300, 40]}, "input": {},
   "children": [{"name": "Text", "text": {}}]},
  {"name": "okBtn", "rect": {"position": [0, -100], "size": [200, 60]}, "button": {},
   "children": [{"name": "label", "text": {"text": "OK"}}]},
  {"name": "offBtn", "rect": {"position": [300, -100], "size": [100, 60]}, "button": {"interactable": false}},
  {"name": "mask", "rect": {"position": [300, -100], "size": [200, 200]}, "blocker": {}}
]}})";

// Runs kelvaro on a temporary template and script.
struct Outcome {
    // Matches none of the exit codes the tests expect, so an Outcome that was never filled in
    // cannot pass.
    int code = -1;
    std::string out, err;
};

class AppFixture : public ::testing::Test {
protected:
    std::filesystem::path dir;
    plat::LogCapture log;  // keeps the start-up line out of the test output
    AppFixture() {
        // The test's name is part of the path, so two tests of this fixture do not share files
        // even when they run at the same time.
        dir = std::filesystem::temp_directory_path() /
              ("kelvaro-app-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        Write("screen.json", kScreen);
    }
    ~AppFixture() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed to a reader. Writing the same name again replaces the
        // old content.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    Outcome Kelvaro(std::vector<std::string> args) {
        std::ostringstream out, err;
        Outcome r;
        r.code = App(out, err).Main(args);
        r.out = out.str();
        r.err = err.str();
        return r;
    }
    Outcome Script(const std::string& script) {
        // The 0.5 second limit bounds each script run through here; it is also what ends the "wait
        // 60" case with an error instead of a minute's wait.
        return Kelvaro({"--headless", "--fps", "1000", "--template", (dir / "screen.json").string(), "--script",
                        Write("test.script", script), "--max-seconds", "0.5"});
    }
};

}  // namespace

TEST_F(AppFixture, ScriptDrivesTheScreen) {
    // type takes the rest of its line as the text, so Ann Lee needs no quotes there, while
    // expect-text is given the same text in quotes.
    Outcome r = Script("type nameInput Ann Lee\nexpect-text nameInput \"Ann Lee\"\nclick okBtn\nwait 0.01\ndump\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("nameInput [Input] \"Ann Lee\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("label [Text] \"OK\""), std::string::npos) << r.out;
    // Without a settings file the start-up line names the built-in package id.
    EXPECT_TRUE(log.Contains("package id \"com.kelvaro.client\"")) << (log.Lines().empty() ? "" : log.Lines()[0]);
    r = Script("quit\nclick nowhere\n");  // nothing after quit runs
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(AppFixture, ScriptErrorsGiveTheLineAndWhatWasFound) {
    struct Case {
        const char* script;
        const char* err;
    } cases[] = {
        {"wait 0\nfly away\n", "script line 2: fly away\n  unknown command \"fly\""},
        {"click\n", "script line 1: click\n  click needs an argument"},
        {"wait soon\n", "wait needs a number of seconds, got \"soon\""},
        {"\n# note\nclick ghost\n", "script line 3: click ghost\n  no shown node \"ghost\""},
        {"expect-text okBtn Cancel\n", "script line 1: expect-text okBtn Cancel\n  expected \"Cancel\", found \"OK\""},
        {"click offBtn\n", "click \"offBtn\": not interactable"},
        {"click okBtn\nclick mask\n", "script line 2: click mask\n  click \"mask\": not clickable"},
        {"type okBtn hi\n", "type \"okBtn\": not clickable (not an input field)"},
        {"expect-scene LOGIN\n", "expect-scene is not available"},
        {"wait 60\n", "--max-seconds 0.5 ran out before the script ended"},
    };
    for (const Case& c : cases) {
        Outcome r = Script(c.script);
        EXPECT_EQ(r.code, 1) << c.script;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << "got: " << r.err << "\nwanted: " << c.err;
    }
}

TEST_F(AppFixture, StartErrorsExitTwo) {
    std::string screen = (dir / "screen.json").string();
    // The Write calls run while this table is built, so the broken files exist before the loop
    // starts the app. The expected message calls bad.json "bad", without folder or extension.
    struct Case {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--headless", "--bogus"}, "unknown flag \"--bogus\""},
        {{"--screen", "1280by720"}, "--screen: expected WIDTHxHEIGHT"},
        {{"--fps", "0"}, "--fps: expected a number"},
        {{"--login-server", "localhost"}, "--login-server: expected HOST:PORT"},
        {{"--login-server", "localhost:0"}, "--login-server: expected HOST:PORT, got \"localhost:0\""},
        {{"--script"}, "--script needs a value"},
        {{"--game-one-client", "suvx"}, "--game-one-client: expected suvex or orvi, got \"suvx\""},
        {{"--headless", "--window"}, "exclude each other"},
        {{"--headless"}, "nothing to show: give a screen template with --template FILE"},
        {{"--template", Write("bad.json", R"({"root": {"name": "x", "button": {"clickable": true}}})")},
         "template \"bad\", node \"x\": unknown key \"clickable\" in button"},
        {{"--settings", Write("bad.settings", R"({"loginServer": "10.0.0.1"})"), "--template", screen},
         "\"loginServer\" must be \"HOST:PORT\""},
        {{"--settings", Write("bad2.settings", R"({"gameOneClient": "both"})"), "--template", screen},
         "\"gameOneClient\" must be \"suvex\" or \"orvi\""},
    };
    for (const Case& c : cases) {
        Outcome r = Kelvaro(c.args);
        // The last argument labels a failure, as it is the offending value or flag in many of the
        // cases.
        EXPECT_EQ(r.code, 2) << c.args.back();
        EXPECT_NE(r.err.find(c.err), std::string::npos) << "got: " << r.err << "\nwanted: " << c.err;
    }
    {
        // A stale display: SDL would fall back to an invisible window.
        const char* display = std::getenv("DISPLAY");
        // setenv may overwrite the storage getenv points to, so the value is copied first. The
        // pointer itself serves afterwards only to tell whether the variable was set.
        std::string saved = display ? display : "";
        setenv("DISPLAY", ":99", 1);
        // With either of these set, SDL could pick a driver that does not look at DISPLAY, and the
        // stale value would not be put to the test.
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
        Outcome r = Kelvaro({"--window", "--template", screen});
        // An unset variable and an empty one are different things, so the variable is removed
        // again when it was not there before.
        if (display)
            setenv("DISPLAY", saved.c_str(), 1);
        else
            unsetenv("DISPLAY");
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("--window needs a display and none answers (DISPLAY=\":99\")"), std::string::npos)
            << r.err;
    }
    // A window that cannot open is a start error too.
    setenv("SDL_VIDEODRIVER", "nonexistent", 1);
    Outcome r = Kelvaro({"--window", "--template", screen});
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("cannot open a window"), std::string::npos) << r.err;

    // A file where the data folder should be: nothing can be written there (also as root).
    r = Kelvaro({"--headless", "--data-dir", Write("not-a-folder", "x") + "/data", "--template", screen});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("the data folder \"" + (dir / "not-a-folder/data").string() +
                         "\" cannot be written (Not a directory)"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(log.Contains("moved aside"));
    plat::Files::SetDataDir((dir / "data").string());  // later tests start from a usable folder
}

TEST_F(AppFixture, PackedAssetsStayInsideTheirFolders) {
    std::filesystem::create_directories(dir / "packed");
    // A valid template right beside the packed folder. Joining "../outside" to the folder would
    // find it, so a failed lookup shows that the name was refused and not that the file was
    // absent.
    Write("outside.json", R"({"root": {"name": "outside"}})");
    Write("packed/row.json", R"({"root": {"name": "row"}})");
    ShellAssets assets;
    assets.AddFolder((dir / "packed").string());
    // The positive case comes first: if the folder had not been added at all, the refusals below
    // would pass for the wrong reason.
    ASSERT_TRUE(assets.FindTemplate("row"));
    EXPECT_EQ(assets.FindTemplate("row")->root().name, "row");
    // A name in content cannot walk out of the folder.
    EXPECT_FALSE(assets.FindTemplate("../outside"));
    EXPECT_FALSE(assets.FindTemplate(".."));
    EXPECT_FALSE(assets.FindTexture("missing"));
}

// Follows the order in which settings are built up: defaults, then the file, then flags, each
// replacing what the one before it set.
TEST(Settings, FileThenFlagsAndSecretsNeverPrinted) {
    Settings s;
    std::string error;
    ASSERT_TRUE(s.Parse(R"({"loginServer": "10.1.2.3:23000", "packageId": "com.example.k", "clientVersion": 104,
                          "gameOneClient": "orvi",
                          "channels": {"wechat": {"appId": "wx42", "secret": "s3cr3t-value"}}})",
                        "test", &error))
        << error;
    EXPECT_EQ(s.loginHost, "10.1.2.3");
    EXPECT_EQ(s.loginPort, 23000);
    EXPECT_EQ(s.channels["wechat"].secret, "s3cr3t-value");
    EXPECT_EQ(s.gameOneClient, "orvi");
    Flags f;
    // The address itself holds colons, so the brackets mark where it ends: "[::1]:22001" becomes
    // host "::1", without brackets, and port 22001.
    ASSERT_TRUE(Flags::Parse({"--login-server", "[::1]:22001", "--game-one-client", "suvex"}, &f, &error)) << error;
    s.ApplyFlags(f);
    EXPECT_EQ(s.loginHost, "::1");
    EXPECT_EQ(s.loginPort, 22001);
    EXPECT_EQ(s.gameOneClient, "suvex");
    std::string described = s.Describe();
    // The description has to say that a secret exists without showing it, so both halves are
    // checked: no part of the value, but the words "secret set".
    EXPECT_EQ(described.find("s3cr3t"), std::string::npos) << described;
    EXPECT_NE(described.find("secret set"), std::string::npos) << described;

    // A fresh object, since s already carries values from the file and the flags.
    Settings defaults;
    EXPECT_EQ(defaults.packageId, "com.kelvaro.client");
    EXPECT_NE(defaults.Describe().find("package id \"com.kelvaro.client\""), std::string::npos);
    EXPECT_EQ(defaults.clientVersion, 104);
    EXPECT_EQ(defaults.loginPort, 22000);
    EXPECT_EQ(defaults.gameOneClient, "suvex");
    // A misspelt key makes Parse fail instead of being ignored; otherwise the channel would be
    // left without its secret and nobody told.
    EXPECT_FALSE(defaults.Parse(R"({"channels": {"wechat": {"appSecret": "x"}}})", "test", &error));
    EXPECT_NE(error.find("unknown key \"appSecret\""), std::string::npos) << error;
    EXPECT_EQ(error.find("\"x\""), std::string::npos) << error;  // the value is not echoed
}
