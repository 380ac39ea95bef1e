// Game replies with hostile field values through the client's own dispatch,
// with the game's screens up. The real root runs on a headless app with the
// sample content in its resource cache (as the download leaves it) and a
// connection to a local sink that reads and drops every request. Each input
// opens the STROY scene of one game and plays a list of steps:
//
//   byte 0        bit 0: the game (0 Orvi, game 2; 1 Suvex, game 1)
//   then steps    (at most kMaxSteps) [kind] [arg] [length: 2 bytes, big-endian] [payload]
//     kind % 8  0-3  a reply: arg picks it in the catalogue; the payload
//                    fills its fields, one after the other, through the
//                    catalogue's field visitor (a payload that runs out
//                    reads as zeros, so every field takes its default)
//               4    frames: arg % 8 + 1 of them, arg / 8 % 4 picks their
//                    length (a 60th of a second, 0.25 s, 2 s, 31 s)
//               5    a click on the shown button arg % count
//               6    a reply as for 0-3, cut short at a point the payload's
//                    first byte picks: the frame cannot be read
//               7    the scene is opened again
//
// Every reply is written as the server frames it and read by the receiver
// of the game's catalogue, as the listener does; one frame runs after it, so
// the reply methods run from the frame's drain. FUZZ_REPLY_LOG=1 shows the
// client's log lines. The seed corpus is written by make_corpus.py.

#include <pthread.h>
#include <signal.h>
#include <simdjson.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "app/Flags.h"
#include "app/Settings.h"
#include "app/ShellRoot.h"
#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/OutStream.h"
#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/MessageForm.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "platform/content/Bundle.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/io/Files.h"
#include "platform/net/TcpAcceptor.h"
#include "platform/ui/Button.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/DataStroy.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneDef.h"
#include "shell/SceneMgr.h"
#include "shell/ShellAssets.h"
#include "tests/support/app/HeadlessApp.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOrviGame = 2;
constexpr int kSuvexGame = 1;
// Longest list a reply gets; the frame limit bounds the rest.
constexpr size_t kMaxList = 512;
constexpr size_t kMaxFrame = 32767;
constexpr size_t kMaxText = 4096;
// Steps one input plays, so that one input stays well within the time limit.
constexpr int kMaxSteps = 64;

// ---- field values out of the payload ----

class Payload {
public:
    Payload(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint64_t Bytes(int n) {
        uint64_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | Byte();
        return v;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

template <class T>
T Number(Payload& in) {
    using U = std::make_unsigned_t<T>;
    const uint8_t mode = in.Byte();
    switch (mode % 8) {
        case 0:
            return 0;
        case 1:
            return static_cast<T>(static_cast<U>(in.Bytes(sizeof(T))));
        case 2:
            return static_cast<T>(in.Byte());
        case 3:
            return static_cast<T>(-static_cast<int>(in.Byte()) - 1);
        case 4:
            return std::numeric_limits<T>::min();
        case 5:
            return std::numeric_limits<T>::max();
        case 6:
            // Ids of the sample tables sit in the low thousands.
            return static_cast<T>(static_cast<int16_t>(in.Bytes(2)));
        default:
            return 1;
    }
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Text(Payload& in) {
    static constexpr char kListChars[] = "0123456789,|;_-:.# ";
    const uint8_t mode = in.Byte();
    std::string out;
    switch (mode % 8) {
        case 0:
            break;
        case 1:
        case 2: {
            // Characters of every width, controls and markup included.
            const int n = in.Byte() % 48;
            for (int i = 0; i < n; ++i) {
                const uint8_t kind = in.Byte();
                const uint32_t low = in.Byte();
                switch (kind % 5) {
                    case 0:
                        AppendUtf8(out, low % 0x80);
                        break;
                    case 1:
                        AppendUtf8(out, 0x4E00 + low * 37);
                        break;
                    case 2:
                        AppendUtf8(out, 0x1F600 + low);
                        break;
                    case 3:
                        AppendUtf8(out, 0x300 + low);
                        break;
                    default:
                        AppendUtf8(out, 0x20 + low % 0x5F);
                        break;
                }
            }
            break;
        }
        case 3: {
            // Numbers and lists as the tables and replies spell them.
            const int n = in.Byte() % 40;
            for (int i = 0; i < n; ++i) out += kListChars[in.Byte() % (sizeof(kListChars) - 1)];
            break;
        }
        case 4:
            // The longest text a frame carries, of three-byte characters.
            for (size_t i = 0; i + 3 <= kMaxText; i += 3) AppendUtf8(out, 0x4E2D);
            break;
        case 5:
            out.assign(kMaxText, static_cast<char>('A' + in.Byte() % 26));
            break;
        case 6: {
            // Bytes as they come, most often not UTF-8: the reader drops the frame.
            const int n = in.Byte() % 16 + 1;
            for (int i = 0; i < n; ++i) out += static_cast<char>(in.Byte());
            break;
        }
        default:
            out = std::to_string(static_cast<int32_t>(in.Bytes(4)));
            break;
    }
    return out;
}

size_t Count(Payload& in) {
    const uint8_t n = in.Byte();
    if (n < 224) return n % 8;
    if (n < 248) return (n - 224) * 4 + 8;
    return kMaxList - (255 - n) * 32;
}

template <class T>
void Fill(Payload& in, T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        v = (in.Byte() & 1) != 0;
    } else if constexpr (std::is_integral_v<T>) {
        v = Number<T>(in);
    } else if constexpr (std::is_same_v<T, std::string>) {
        v = Text(in);
    } else if constexpr (netform::IsVector<T>::value) {
        const size_t n = Count(in);
        v.clear();
        for (size_t i = 0; i < n; ++i) Fill(in, v.emplace_back());
    } else if constexpr (netform::IsOptional<T>::value) {
        if (in.Byte() & 1) {
            Fill(in, v.emplace());
        } else {
            v.reset();
        }
    } else {
        v.VisitFields([&](auto& field) { Fill(in, field); });
    }
}

// ---- the frame as the server writes it ----

class Frame {
public:
    void Put(uint64_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    template <class T>
    void Field(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            Put(v ? 1 : 0, 1);
        } else if constexpr (std::is_integral_v<T>) {
            Put(static_cast<std::make_unsigned_t<T>>(v), sizeof(T));
        } else if constexpr (std::is_same_v<T, std::string>) {
            // Texts go as they are, invalid UTF-8 included.
            Put(v.size(), 2);
            bytes_.insert(bytes_.end(), v.begin(), v.end());
        } else if constexpr (netform::IsVector<T>::value) {
            Put(v.size(), 2);
            for (const auto& e : v) Field(e);
        } else if constexpr (netform::IsOptional<T>::value) {
            Put(v ? 1 : 0, 1);
            if (v) Field(*v);
        } else {
            v.VisitFields([&](const auto& field) { Field(field); });
        }
    }
    // The length and number in front; none when the frame is over the limit.
    std::optional<std::vector<uint8_t>> Finish(int16_t protocol, size_t cut) const {
        const size_t body = std::min(bytes_.size(), cut);
        if (body + 4 > kMaxFrame) return std::nullopt;
        Frame whole;
        whole.Put(body + 4, 2);
        whole.Put(static_cast<uint16_t>(protocol), 2);
        whole.bytes_.insert(whole.bytes_.end(), bytes_.begin(), bytes_.begin() + static_cast<long>(body));
        return whole.bytes_;
    }

private:
    std::vector<uint8_t> bytes_;
};

using Builder = std::optional<std::vector<uint8_t>> (*)(Payload&, bool cutShort);

template <class Reply>
std::optional<std::vector<uint8_t>> Build(Payload& in, bool cutShort) {
    Reply reply;
    const size_t cutAt = cutShort ? in.Byte() : std::numeric_limits<size_t>::max();
    reply.VisitNamedFields([&](const char*, auto& field) { Fill(in, field); });
    Frame frame;
    frame.Field(reply);
    return frame.Finish(Reply::PROTOCOL, cutAt);
}

#define REPLY_FUZZ_ORVI(Reply, operation) &Build<QuonGameProtocolClient::Reply>,
const std::vector<Builder> kOrviReplies = {QUON_GAME_REPLIES(REPLY_FUZZ_ORVI)};
#undef REPLY_FUZZ_ORVI
#define REPLY_FUZZ_SUVEX(Reply, operation) &Build<GameProtocolClient::Reply>,
const std::vector<Builder> kSuvexReplies = {SUVEX_GAME_REPLIES(REPLY_FUZZ_SUVEX)};
#undef REPLY_FUZZ_SUVEX

// ---- the running client ----

// Accepts the client's connections on 127.0.0.1 and reads and drops what
// they send, so its writes never block. Its threads take no signals (the
// fuzzer's timer would end their waits early).
class Sink {
public:
    bool Start() {
        if (!acceptor_.Listen()) return false;
        sigset_t all;
        sigset_t before;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &before);
        std::thread([this] {
            for (;;) {
                std::shared_ptr<plat::TcpSocket> socket = acceptor_.Accept(3600);
                if (!socket) continue;
                std::thread([socket] {
                    uint8_t buffer[4096];
                    while (socket->Receive(buffer, sizeof buffer) > 0) {
                    }
                }).detach();
            }
        }).detach();
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        return true;
    }
    int Port() const { return acceptor_.Port(); }

private:
    plat::TcpAcceptor acceptor_;
};

// The sample content as the download leaves it in the cache, every item by
// its kind; the story bundle is the selected game's.
struct SampleContent {
    plat::BundlePtr orviStory;
    plat::BundlePtr suvexStory;

    bool Load(const fs::path& dir, ResourcesLoad& cache) {
        simdjson::dom::parser parser;
        simdjson::dom::element manifest;
        if (parser.load((dir / "manifest.json").string()).get(manifest)) return false;
        simdjson::dom::array items;
        if (manifest["resources"].get_array().get(items)) return false;
        for (simdjson::dom::element item : items) {
            std::string_view nameView;
            int64_t type = 0;
            if (item["name"].get_string().get(nameView) || item["type"].get_int64().get(type)) return false;
            const std::string name(nameView);
            if (type == 5) {
                cache.SaveVideo(name, (dir / "VideoCS" / (name + ".mp4")).string());
                continue;
            }
            const fs::path file = dir / (type == 1 ? "AndroidConfigGG2p5" : "AndroidResGG2p4") / name;
            std::string error;
            plat::BundlePtr bundle = plat::Bundle::LoadFromFile(file.string(), &error, name);
            if (!bundle) return false;
            switch (type) {
                case 1: {
                    const std::string* text = bundle->GetText(name);
                    if (!text) return false;
                    cache.SaveConfig(name, *text);
                    break;
                }
                case 2:
                    cache.SaveResources(name, bundle);
                    break;
                case 3:
                    cache.SaveTemplate(name, bundle);
                    break;
                case 6:
                    cache.SaveIconResources(bundle);
                    break;
                case 7: {
                    int64_t gid = 0;
                    (void)item["gid"].get_int64().get(gid);
                    (gid == kSuvexGame ? suvexStory : orviStory) = bundle;
                    break;
                }
                default:
                    break;
            }
        }
        return orviStory && suvexStory;
    }
};

class World {
public:
    static World& Get() {
        static World* world = Make();
        return *world;
    }

    void Play(const uint8_t* data, size_t size) {
        // The client's log lines of one input, kept quiet unless asked for.
        std::optional<plat::LogCapture> quiet;
        if (!std::getenv("FUZZ_REPLY_LOG")) quiet.emplace(true);
        const bool suvex = (data[0] & 1) != 0;
        Open(suvex);
        size_t at = 1;
        for (int steps = 0; at + 4 <= size && steps < kMaxSteps; ++steps) {
            const uint8_t kind = data[at];
            const uint8_t arg = data[at + 1];
            const size_t length = std::min<size_t>((size_t{data[at + 2]} << 8) | data[at + 3], size - at - 4);
            Payload payload(data + at + 4, length);
            at += 4 + length;
            switch (kind % 8) {
                case 4: {
                    static constexpr double kSteps[] = {1.0 / 60, 0.25, 2.0, 31.0};
                    for (int i = 0; i <= arg % 8; ++i) app_.Frame(kSteps[arg / 8 % 4]);
                    break;
                }
                case 5:
                    ClickButton(arg);
                    break;
                case 6:
                    Deliver(suvex, arg, payload, true);
                    break;
                case 7:
                    Open(suvex);
                    break;
                default:
                    Deliver(suvex, arg, payload, false);
                    break;
            }
        }
        app_.Frame(1.0 / 60);
    }

private:
    static World* Make() {
        auto* world = new World();
        if (!world->Start()) {
            fprintf(stderr, "fuzz_reply: %s\n", world->error_.c_str());
            std::abort();
        }
        return world;
    }

    bool Start() {
        dataDir_ = fs::temp_directory_path() / ("kelvaro-fuzz-reply-" + std::to_string(::getpid()));
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
        static fs::path removeAtExit = dataDir_;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(removeAtExit, ec);
        });
        plat::Files::SetDataDir(dataDir_.string());
        plat::Files::SetPackedDir((fs::path(KELVARO_SOURCE_DIR) / "assets").string());
        if (!sink_.Start()) return Fail("no sink");
        settings_.loginPort = sink_.Port();
        flags_.headless = true;
        launcherAssets_.AddFolder(plat::Files::PackedDir());
        kelvaro::AppContext ctx{flags_, settings_, app_.backend(), &launcherAssets_};
        root_ = kelvaro::ShellRoot::Create(ctx, &error_);
        if (!root_) return false;
        for (int i = 0; i < 5; ++i) app_.Frame(1.0 / 60);
        if (!Kelvaro::resourcesMgr || !Kelvaro::resourcesMgr->load) return Fail("no resource cache");
        if (!sample_.Load(fs::path(KELVARO_SOURCE_DIR) / "assets" / "sample", *Kelvaro::resourcesMgr->load))
            return Fail("sample content unreadable");
        // Both games' tables, each read with its game selected.
        for (int game : {kSuvexGame, kOrviGame}) {
            Kelvaro::dataMgr->stroy->SaveStroyID(game);
            Kelvaro::configMgr->Analytical();
        }
        return true;
    }

    bool Fail(std::string what) {
        error_ = std::move(what);
        return false;
    }

    // The game's STROY scene on the game connection, nothing waited for.
    void Open(bool suvex) {
        NetMgr& net = *Kelvaro::netMgr;
        net.callBack.Clear();
        NetService::Awaited.Clear();
        DataStroy& stroy = *Kelvaro::dataMgr->stroy;
        stroy.SaveStroyID(suvex ? kSuvexGame : kOrviGame);
        // Any reconnect reaches the sink.
        stroy.SaveIP("127.0.0.1");
        stroy.SavePort(sink_.Port());
        Kelvaro::resourcesMgr->load->SaveStoryBundle(suvex ? sample_.suvexStory : sample_.orviStory);
        net.callBack.SelectGame(suvex);
        net.SetNetPhase(NetDef::GAME);
        Kelvaro::sceneMgr->OpenScene(SceneDef::STROY, suvex ? kSuvexGame : kOrviGame);
        app_.Frame(1.0 / 60);
    }

    void Deliver(bool suvex, uint8_t arg, Payload& payload, bool cutShort) {
        const std::vector<Builder>& replies = suvex ? kSuvexReplies : kOrviReplies;
        std::optional<std::vector<uint8_t>> frame = replies[arg % replies.size()](payload, cutShort);
        if (!frame) return;
        NetMgr& net = *Kelvaro::netMgr;
        DedudPexoDLL::OutStream stream(frame->data(), frame->size());
        // As the listener reads a frame: a failure drops it.
        try {
            net.callBack.ParseMessage(net.GetNetPhase(), nullptr, stream);
        } catch (const std::exception&) {
        }
        app_.Frame(1.0 / 60);
    }

    void ClickButton(uint8_t arg) {
        std::vector<plat::Button*> buttons = app_.canvas().GetComponentsInChildren<plat::Button>(false);
        if (buttons.empty()) return;
        app_.backend().Click(*buttons[arg % buttons.size()]->object());
        app_.Frame(1.0 / 60);
    }

    fs::path dataDir_;
    Sink sink_;
    kelvaro::Flags flags_;
    kelvaro::Settings settings_;
    kelvaro::test::HeadlessApp app_;
    ShellAssets launcherAssets_;
    std::unique_ptr<kelvaro::AppRoot> root_;
    SampleContent sample_;
    std::string error_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 65536) return 0;
    World::Get().Play(data, size);
    return 0;
}
