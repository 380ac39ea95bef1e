#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The app's two folders and the file operations the client needs.
//
// The data folder is private and writable (downloads, preferences, keys); the
// packed folder holds read-only content shipped with the app. Both are set by
// the --data-dir and --packed-dir flags; by default the data folder is
// $XDG_DATA_HOME/kelvaro (or ~/.local/share/kelvaro) and the packed folder
// "assets".
class Files {
public:
    static const std::string& DataDir();
    static const std::string& PackedDir();
    static void SetDataDir(std::string dir);
    static void SetPackedDir(std::string dir);
    // Reads --data-dir DIR and --packed-dir DIR (also --flag=DIR); other
    // arguments are left for their owners.
    static void ApplyFlags(int argc, const char* const* argv);

    // A name that came from a server or from content may become one path
    // segment only: [A-Za-z0-9_.-]+, at most kMaxNameBytes long (room for the
    // suffixes the client adds), and neither "." nor "..". Anything else is
    // refused with a log line naming what asked for it.
    static constexpr size_t kMaxNameBytes = 200;
    static bool IsSafeName(std::string_view name, std::string_view context = {});
    // The name quoted for a log line: control bytes escaped, long names cut.
    static std::string Printable(std::string_view name);
    // DataDir()/name (or PackedDir()/name) when the name is safe.
    static std::optional<std::string> DataPath(std::string_view name, std::string_view context = {});
    static std::optional<std::string> PackedPath(std::string_view name, std::string_view context = {});
    static std::string Join(std::string_view dir, std::string_view rest);

    static bool Exists(const std::string& path);
    // Size in bytes, or -1 when there is no such file.
    static int64_t Length(const std::string& path);
    // True when the file is gone afterwards (also when it never existed).
    static bool Delete(const std::string& path);
    static std::optional<std::vector<uint8_t>> Read(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path);
    // Creates the folder and its parents; every folder it creates is 0700
    // whatever the umask.
    static bool MakeDirs(const std::string& dir);
    // Creates the file empty when it is missing; the file (new or old) ends
    // up 0600 whatever the umask. False when it cannot be opened or set.
    static bool MakePrivateFile(const std::string& path);

    // Writes to a temporary file beside the target, syncs it, then renames it
    // over the target and syncs the folder: a crash leaves either the old
    // file or the complete new one under the final name, never a torn one.
    // A missing folder is created; the file is readable by the user only.
    static bool WriteAtomic(const std::string& path, const void* data, size_t size);
    static bool WriteAtomic(const std::string& path, std::string_view bytes) {
        return WriteAtomic(path, bytes.data(), bytes.size());
    }
    // Streaming form: `produce` is handed a sink and returns false to abort;
    // an aborted or failed write leaves the old file as it was.
    using Sink = std::function<bool(const void* data, size_t size)>;
    static bool WriteAtomic(const std::string& path, const std::function<bool(const Sink&)>& produce);

    // The pieces of an atomic write, for data that arrives over time: a new
    // temporary file beside `path` (its name in *temp; -1 on failure), plain
    // writes to it, and the rename over `path` (synced first when `sync`).
    static int CreateTemp(const std::string& path, std::string* temp);
    static bool WriteFd(int fd, const void* data, size_t size);
    static void CloseFd(int fd);
    static bool CommitTemp(const std::string& temp, const std::string& path, bool sync);
    // Deletes the temporary files in `dir` left by processes that are gone
    // (a kill during a write); returns how many went.
    static int RemoveStaleTemps(const std::string& dir);

    // Test seam: called just before a finished temporary file is renamed
    // into place, and just after, with the final path.
    enum class WritePoint { BeforeRename, AfterRename };
    using WriteHook = std::function<void(WritePoint, const std::string& path)>;
    static void SetWriteHook(WriteHook hook);
};

}  // namespace plat
