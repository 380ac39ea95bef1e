/*
 * Runs the program from command line to exit code: it parses the flags, lays them over the
 * settings file, points Files at its folders, loads the script, picks a backend, builds the root
 * and loops over frames. A stage that fails writes its message to err_ and returns before the next
 * one starts. In the loop the script acts first, then the time limit is tested, then the backend
 * runs the frame and the preferences are committed. AppContext hands the root references to
 * objects living in App::Main, which must outlive it.
 */
#include "app/App.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/AppRoot.h"
#include "app/Flags.h"
#include "app/FramePacer.h"
#include "app/ScriptRunner.h"
#include "app/Settings.h"
#include "app/TemplateRoot.h"
#include "platform/backend/DesktopBackend.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"
#include "platform/core/Random.h"
#include "platform/device/Screen.h"
#include "platform/device/UrlOpener.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "platform/media/SilentAudioSink.h"
#include "shell/ShellAssets.h"

namespace kelvaro {

namespace {
std::unique_ptr<plat::Backend> MakeWindowBackend(const Flags& flags, std::string* error) {
    plat::DesktopBackend::Options options;
    options.width = flags.screenWidth;
    options.height = flags.screenHeight;
    options.fps = flags.fps;
    return plat::DesktopBackend::Create(options, error);
}

// SDL falls back to its invisible offscreen driver when no display answers.
// That window is only wanted when SDL_VIDEODRIVER names a driver.
bool DisplayAnswers(std::string* error) {
    // A non-empty SDL_VIDEODRIVER is taken at its word and skips the probe; an empty one counts as
    // unset.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return true;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string where = std::string("DISPLAY=\"") + (display ? display : "") + "\"" +
                        (wayland && *wayland ? std::string(", WAYLAND_DISPLAY=\"") + wayland + "\"" : "");
    std::string driver;
    // Starts SDL video just long enough to learn which driver it picked. The name is copied before
    // the subsystem quits, and a failed start leaves driver empty, which the test below treats as
    // no display.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (const char* name = SDL_GetCurrentVideoDriver()) driver = name;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (!driver.empty() && driver != "offscreen" && driver != "dummy") return true;
    *error = "--window needs a display and none answers (" + where +
             "); run with --headless, or set SDL_VIDEODRIVER=offscreen for an invisible window";
    return false;
}

// The stores and downloads live in the data folder: it must take a new file.
bool DataFolderWritable(const std::string& dir, std::string* error) {
    // The folder is made first so that one that does not exist yet can pass; the open below is
    // what decides.
    plat::Files::MakeDirs(dir);
    const std::string probe = plat::Files::Join(dir, ".kelvaro-write-check");
    // O_CREAT with O_TRUNC also accepts a probe file left behind by a run that ended before the
    // unlink.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = "the data folder \"" + dir + "\" cannot be written (" + std::strerror(errno) +
                 "); give a writable one with --data-dir DIR";
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// The folder part of a path: "ui/login.json" gives "ui", and a bare "login.json" gives ".", the
// current folder.
std::string Folder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}
}  // namespace

int App::Main(const std::vector<std::string>& args) {
    Flags flags;
    std::string error;
    if (!Flags::Parse(args, &flags, &error)) {
        err_ << "kelvaro: " << error << "\n" << Flags::Usage();
        return 2;
    }
    if (flags.help) {
        out_ << Flags::Usage();
        return 0;
    }
    Settings settings;
    if (!flags.settingsFile.empty() && !settings.LoadFile(flags.settingsFile, &error)) {
        err_ << "kelvaro: " << error << "\n";
        return 2;
    }
    // Applied after the file is loaded, so a value on the command line wins over the same one in
    // the settings.
    settings.ApplyFlags(flags);
    plat::SetLogDetail(flags.logDetail);
    // Folders first: the stores open under the data folder on first use.
    if (!flags.dataDir.empty()) plat::Files::SetDataDir(flags.dataDir);
    if (!flags.packedDir.empty()) plat::Files::SetPackedDir(flags.packedDir);
    // Checked without --data-dir too, on whatever folder DataDir gives by then.
    if (!DataFolderWritable(plat::Files::DataDir(), &error)) {
        err_ << "kelvaro: " << error << "\n";
        return 2;
    }

    ScriptRunner script;
    bool hasScript = !flags.scriptFile.empty();
    if (hasScript && !script.LoadFile(flags.scriptFile, &error)) {
        err_ << "kelvaro: " << error << "\n";
        // A mistake in the script's text gives 1, an unreadable file 2. ScriptRunner::Load begins
        // its messages with "script line" and LoadFile with the quoted path, and rfind at position
        // 0 is a starts-with test, so rewording those messages changes the exit code.
        return hasScript && error.rfind("script line", 0) == 0 ? 1 : 2;
    }

    // The seed is optional, so --seed 0 still sets one. It is set before the root is built, so
    // picks made while the root starts follow it too.
    if (flags.seed) plat::Random::SetSeed(*flags.seed);
    // Web addresses go to the desktop's browser only from a window.
    plat::UrlOpener::SetDesktop(flags.window);
    std::unique_ptr<plat::Backend> backend;
    if (flags.window) {
        if (!DisplayAnswers(&error)) {
            err_ << "kelvaro: " << error << "\n";
            return 2;
        }
        backend = MakeWindowBackend(flags, &error);
        if (!backend) {
            err_ << "kelvaro: " << error << "\n";
            return 2;
        }
    } else {
        backend = std::make_unique<plat::HeadlessBackend>(flags.fps);
    }
    backend->SetScreenSize(flags.screenWidth, flags.screenHeight);
    plat::Screen::SetSize(flags.screenWidth, flags.screenHeight);
    // Headless runs advance sound with the frame clock (the window opens a device).
    std::unique_ptr<plat::SilentAudioSink> silent;
    if (!flags.window) {
        silent = std::make_unique<plat::SilentAudioSink>();
        // silent is declared after backend and so is destroyed before it, while the loop it is
        // attached to still exists.
        silent->Attach(backend->loop());
    }
    plat::Log("kelvaro: " + std::string(flags.window ? "window" : "headless") + " " +
              std::to_string(flags.screenWidth) + "x" + std::to_string(flags.screenHeight) + ", " +
              settings.Describe());

    ShellAssets assets;
    if (!flags.templateFile.empty()) assets.AddFolder(Folder(flags.templateFile));
    assets.AddFolder(plat::Files::PackedDir());
    AppContext ctx{flags, settings, *backend, &assets};
    std::unique_ptr<AppRoot> root;
    const RootFactory& factory = GetRootFactory();
    // --template wins over a registered factory, and TemplateRoot is also the fallback while no
    // factory is set.
    if (flags.templateFile.empty() && factory) {
        root = factory(ctx, &error);
    } else {
        root = TemplateRoot::Create(ctx, &error);
    }
    if (!root) {
        err_ << "kelvaro: " << error << "\n";
        return 2;
    }
    // The root opens the stores while it starts.
    if (plat::Preferences* prefs = plat::Preferences::SharedIfOpened(); prefs && !prefs->IsOpen()) {
        err_ << "kelvaro: the preferences cannot be kept: " << prefs->OpenError() << "\n";
        return 2;
    }
    // Holds root by reference: the hook is called from Step, inside the loop, while root is set.
    script.sceneName = [&root] { return root->SceneName(); };
    if (auto* desktop = dynamic_cast<plat::DesktopBackend*>(backend.get()))
        script.screenshot = [desktop](const std::string& file, std::string* failure) {
            return desktop->Screenshot(file, failure);
        };

    // Frames are paced to the wall clock at --fps; frame time itself moves
    // by exactly 1/fps a frame.
    auto* headless = dynamic_cast<plat::HeadlessBackend*>(backend.get());
    FramePacer pacer(flags.fps);
    int code = 0;
    while (true) {
        // Headless time is that of the frame about to run, counted and not measured; a window run
        // reads the loop's clock.
        double now = headless ? headless->NextFrameTime() : backend->loop().ReadClock();
        if (hasScript) {
            ScriptRunner::Status s = script.Step(*backend, now, out_, err_);
            if (s == ScriptRunner::Status::Failed) {
                code = 1;
                break;
            }
            if (s == ScriptRunner::Status::Done) break;
        }
        // Tested after the script's step, so a script that ends on the very pass that reaches the
        // limit counts as done and leaves code at 0.
        if (flags.maxSeconds > 0 && now >= flags.maxSeconds) {
            if (hasScript) {
                err_ << "kelvaro: --max-seconds " << flags.maxSeconds << " ran out before the script ended\n";
                code = 1;
            }
            break;
        }
        bool more = backend->RunFrame();
        // Every preference set during the frame is on disk once it ends.
        if (plat::Preferences* prefs = plat::Preferences::SharedIfOpened()) prefs->CommitFrame();
        // Leaves after the commit above, so preferences set in the last frame are kept too.
        if (!more) break;
        if (headless) pacer.FrameDone();
    }
    out_ << std::flush;
    // Ends the root while the backend, assets and settings it was given still exist.
    root.reset();
    return code;
}

}  // namespace kelvaro
