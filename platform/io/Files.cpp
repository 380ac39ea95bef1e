/*
 * Builds paths under two process-wide folders and does file work on POSIX calls, reporting failure
 * through return values. DataPath and PackedPath pass a name through IsSafeName before joining it
 * to a folder, while the functions that take a full path use it unchecked. A replacing write runs
 * CreateTemp, writes, close, then CommitTemp, and WriteAtomic wraps that sequence; callers using
 * the pieces must keep the same order. The temporary name carries the process id, which
 * RemoveStaleTemps later reads back to tell abandoned files from live ones.
 */
#include "platform/io/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/core/Log.h"

namespace plat {

namespace {

std::mutex dirsMutex;
// CreateTemp builds names with this infix and RemoveStaleTemps searches for it, so both depend on
// the same spelling.
constexpr const char* kTempInfix = ".tmp.";

// The static is built on first use. Until SetWriteHook fills it the function object is empty and
// tests false, so CommitTemp skips the call.
Files::WriteHook& Hook() {
    static Files::WriteHook hook;
    return hook;
}

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset. With neither variable usable, the folder
    // is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/kelvaro";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/kelvaro";
    return "kelvaro-data";
}

std::string& DataDirRef() {
    static std::string dir = DefaultDataDir();
    return dir;
}

std::string& PackedDirRef() {
    static std::string dir = "assets";
    return dir;
}

// write may accept fewer bytes than asked, so the loop advances past what was taken and goes on.
// An interrupted call is retried; on other errors errno is left for the caller's log line.
bool WriteAll(int fd, const void* data, size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A rename is an entry in the folder, so the folder itself must be synced for the new name to
// survive a power loss. This is best effort: the rename has already happened, and a failure here
// is not reported.
void SyncDir(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent path, which open would reject.
    if (dir.empty()) dir.assign(1, '.');
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

const std::string& Files::DataDir() {
    std::lock_guard lock(dirsMutex);
    return DataDirRef();
}

const std::string& Files::PackedDir() {
    std::lock_guard lock(dirsMutex);
    return PackedDirRef();
}

// Paths already built from the old folder do not change; the new one applies to later lookups.
void Files::SetDataDir(std::string dir) {
    std::lock_guard lock(dirsMutex);
    DataDirRef() = std::move(dir);
}

void Files::SetPackedDir(std::string dir) {
    std::lock_guard lock(dirsMutex);
    PackedDirRef() = std::move(dir);
}

void Files::ApplyFlags(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        for (auto [flag, set] : {std::pair{std::string_view("--data-dir"), &Files::SetDataDir},
                                 std::pair{std::string_view("--packed-dir"), &Files::SetPackedDir}}) {
            // Given "--data-dir=/tmp/x", the flag is 10 characters, arg[10] is '=' and the value
            // starts at 11. "--data-directory" has 'e' at that position and is left alone. A bare
            // flag as the last argument has no value and is ignored.
            if (arg == flag && i + 1 < argc) {
                set(argv[++i]);
            } else if (arg.size() > flag.size() && arg.substr(0, flag.size()) == flag && arg[flag.size()] == '=') {
                set(std::string(arg.substr(flag.size() + 1)));
            }
        }
    }
}

bool Files::IsSafeName(std::string_view name, std::string_view context) {
    bool ok = !name.empty() && name.size() <= kMaxNameBytes && name != "." && name != "..";
    for (char c : name) {
        if (!ok) break;
        // Explicit ranges keep the test independent of the locale. With no '/' in the set, an
        // accepted name cannot leave its folder once "." and ".." are excluded.
        ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
             c == '-';
    }
    if (!ok) {
        std::string line = "refused unsafe name";
        if (!context.empty()) line += " from " + std::string(context);
        line += ": " + Printable(name);
        Log(line);
    }
    return ok;
}

std::string Files::Printable(std::string_view name) {
    std::string out(1, '"');
    for (unsigned char c : name.substr(0, kMaxNameBytes)) {
        // Escaping control bytes keeps a refused name from breaking the log into false lines: a
        // newline, 0x0a, comes out as \x0a. Bytes from 0x80 up pass through unchanged.
        if (c < 0x20 || c == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    if (name.size() > kMaxNameBytes) {
        out.append(" (").append(std::to_string(name.size())).append(" bytes, too long)");
    }
    return out;
}

std::string Files::Join(std::string_view dir, std::string_view rest) {
    std::string out(dir);
    // An empty dir adds no slash, so the result stays relative instead of pointing at the root.
    if (!out.empty() && out.back() != '/') out += '/';
    out += rest;
    return out;
}

std::optional<std::string> Files::DataPath(std::string_view name, std::string_view context) {
    if (!IsSafeName(name, context)) return std::nullopt;
    return Join(DataDir(), name);
}

std::optional<std::string> Files::PackedPath(std::string_view name, std::string_view context) {
    if (!IsSafeName(name, context)) return std::nullopt;
    return Join(PackedDir(), name);
}

bool Files::Exists(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts, while a folder or device
    // does not.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t Files::Length(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

bool Files::Delete(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

std::optional<std::vector<uint8_t>> Files::Read(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> out;
    struct stat st {};
    // The size only saves reallocations. The loop reads to end of file, so a file that grows, or
    // one that reports size 0, is still read in full.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            // Bytes read so far are dropped, so a caller never takes a partial file for a whole
            // one.
            return std::nullopt;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return out;
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    auto bytes = Read(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::MakeDirs(const std::string& dir) {
    if (dir.empty()) return false;
    // Each missing folder is made by hand so that it is private (0700)
    // whatever the umask; folders that exist already are left as they are.
    std::filesystem::path path = std::filesystem::path(dir).lexically_normal();
    std::filesystem::path at;
    for (const auto& part : path) {
        at /= part;
        // The root and dot parts are not folders to create, and a trailing slash yields an empty
        // last part.
        if (part.empty() || part == "/" || part == "." || part == "..") continue;
        if (::mkdir(at.c_str(), 0700) == 0) {
            ::chmod(at.c_str(), 0700);
        } else if (errno != EEXIST) {
            return false;
        }
    }
    std::error_code ec;
    // EEXIST is also what mkdir gives when a plain file has the name, so the final path is checked
    // to be a folder.
    return std::filesystem::is_directory(dir, ec);
}

bool Files::MakePrivateFile(const std::string& path) {
    // Without O_TRUNC an existing file keeps its content. O_NOFOLLOW makes the open fail when the
    // last segment is a symbolic link, so the mode of the link's target is not touched.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    // The mode is set on the open file, so the umask cannot widen or narrow it.
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && ((st.st_mode & 07777) == 0600 || ::fchmod(fd, 0600) == 0);
    ::close(fd);
    return ok;
}

bool Files::WriteAtomic(const std::string& path, const void* data, size_t size) {
    return WriteAtomic(path, [&](const Sink& sink) { return sink(data, size); });
}

bool Files::WriteAtomic(const std::string& path, const std::function<bool(const Sink&)>& produce) {
    std::string temp;
    int fd = CreateTemp(path, &temp);
    if (fd < 0) return false;
    bool ok = true;
    // The flag is sticky: after one failed write, later calls write nothing and return false. The
    // whole write therefore fails even if the producer ignores the sink's result.
    Sink sink = [&](const void* data, size_t size) {
        ok = ok && WriteAll(fd, data, size);
        return ok;
    };
    bool produced = produce(sink);
    ok = ok && produced;
    // Some file systems report a delayed write error only at close, so its result counts before
    // the rename.
    if (::close(fd) != 0) ok = false;
    // CommitTemp has already logged and removed the temporary file when it fails, so this returns
    // without doing either again.
    if (ok && !CommitTemp(temp, path, true)) return false;
    if (!ok) {
        // A producer that returned false chose to stop, which is not logged as a write error.
        if (produced) Log("write failed: " + path + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// For "/d/a.bin" in process 4242 the first name is "/d/a.bin.tmp.4242.0". Staying in the target's
// folder keeps the later rename within one file system, where it is atomic. The atomic counter
// separates threads, and O_EXCL refuses a name that already exists.
int Files::CreateTemp(const std::string& path, std::string* temp) {
    static std::atomic<unsigned> counter{0};
    *temp = path + kTempInfix + std::to_string(::getpid()) + "." + std::to_string(counter++);
    int fd = ::open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == ENOENT) {
        // First write into a folder that does not exist yet.
        MakeDirs(std::filesystem::path(path).parent_path().string());
        fd = ::open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (fd < 0) {
        Log("write failed: cannot create " + *temp + ": " + std::strerror(errno));
        return fd;
    }
    // Readable by the user only, whatever the umask.
    ::fchmod(fd, 0600);
    return fd;
}

bool Files::WriteFd(int fd, const void* data, size_t size) { return WriteAll(fd, data, size); }

void Files::CloseFd(int fd) { ::close(fd); }

bool Files::CommitTemp(const std::string& temp, const std::string& path, bool sync) {
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on an incomplete file. The file is reopened by name because the writer's descriptor is
    // closed by now, and fsync covers the file's data whichever descriptor wrote it.
    if (sync) {
        int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
        bool synced = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!synced) {
            Log("write failed: cannot sync " + temp + ": " + std::strerror(errno));
            ::unlink(temp.c_str());
            return false;
        }
    }
    if (WriteHook& hook = Hook()) hook(WritePoint::BeforeRename, path);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Log("write failed: " + path + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    if (sync) SyncDir(path);
    if (WriteHook& hook = Hook()) hook(WritePoint::AfterRename, path);
    return true;
}

int Files::RemoveStaleTemps(const std::string& dir) {
    int removed = 0;
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty range, so the result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        // The last infix is the one CreateTemp added, even when the target's own name contains
        // ".tmp.".
        const size_t at = name.rfind(kTempInfix);
        if (at == std::string::npos || !entry.is_regular_file(ec)) continue;
        // "<target>.tmp.<pid>.<n>": only files of a process that is gone.
        const std::string rest = name.substr(at + std::strlen(kTempInfix));
        char* end = nullptr;
        const long pid = std::strtol(rest.c_str(), &end, 10);
        // "a.bin.tmp.4242.0" leaves "4242.0", and parsing must stop at the dot after a positive
        // number. Zero and negative values would address process groups in kill.
        if (end == rest.c_str() || *end != '.' || pid <= 0) continue;
        // Signal 0 sends nothing and only probes the process. Only ESRCH proves it is gone; EPERM,
        // for instance, means it runs under another user, so its file stays.
        if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        if (::unlink(entry.path().c_str()) == 0) {
            Log("removed a temporary file left by a stopped write: " + name);
            ++removed;
        }
    }
    return removed;
}

void Files::SetWriteHook(WriteHook hook) { Hook() = std::move(hook); }

}  // namespace plat
