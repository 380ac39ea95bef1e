#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "net/OutStream.h"
#include "net/ReplyReceiver.h"

class CommandMgr;

// The reply dispatcher: picks the catalogue and the queue by phase.
// The receivers live above this layer; the root sets their makers before
// NetMgr::Init (NetCallbackLogin::Install, and later the game cores').
class NetCallBack {
public:
    using Maker = std::function<std::unique_ptr<ReplyReceiver>()>;
    Maker makeLogin;
    Maker makeSuvex;
    Maker makeOrvi;

    // Makes the login, Suvex and Orvi receivers in this order and runs each Init.
    void Init();
    // Listener thread. LOGIN: login catalogue; GAME: the selected game's
    // catalogue; NULL: nothing read. A frame that cannot be read is counted
    // (Unreadable), its protocol number kept, and its failure raised on.
    void ParseMessage(int phase, void* session, DedudPexoDLL::OutStream& stream, int16_t number = 0);
    // How many frames could not be read so far (any thread).
    uint64_t Unreadable() const { return unreadable_.load(); }
    // The protocol numbers of the frames that could not be read since the
    // last call, oldest first (any thread).
    std::vector<int16_t> TakeUnreadableNumbers();
    // Main thread. LOGIN drains the login queue, GAME the selected game's
    // queue, NULL nothing.
    void CheckParamQueue(int phase, CommandMgr* commandMgr);
    // Main thread, before the game connection starts: which game's catalogue
    // the game phase speaks (Orvi until told otherwise).
    void SelectGame(bool suvexGame) { suvexGame_.store(suvexGame); }
    bool IsSuvexGame() const { return suvexGame_.load(); }
    // Empties the three queues.
    void Clear();

    std::unique_ptr<ReplyReceiver> login;
    std::unique_ptr<ReplyReceiver> suvex;
    std::unique_ptr<ReplyReceiver> orvi;

private:
    ReplyReceiver* Game() const { return suvexGame_.load() ? suvex.get() : orvi.get(); }
    std::atomic<bool> suvexGame_{false};
    std::atomic<uint64_t> unreadable_{0};
    static constexpr size_t kKeptNumbers = 64;
    std::mutex unreadableLock_;
    std::vector<int16_t> unreadableNumbers_;
};
