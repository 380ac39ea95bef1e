/*
 * Sends frames and queue drains to the receiver the phase selects; a phase without a receiver does
 * nothing. Frames that fail to parse leave a count and a list of protocol numbers, which another
 * thread can collect.
 */
#include "net/NetCallBack.h"

#include "net/NetDef.h"

void NetCallBack::Init() {
    auto make = [](const Maker& maker, std::unique_ptr<ReplyReceiver>& slot) {
        if (maker) slot = maker();
        // A receiver already in the slot is still initialised when no maker is set.
        if (slot) slot->Init();
    };
    make(makeLogin, login);
    make(makeSuvex, suvex);
    make(makeOrvi, orvi);
}

void NetCallBack::ParseMessage(int phase, void* session, DedudPexoDLL::OutStream& stream, int16_t number) {
    try {
        if (phase == NetDef::LOGIN && login) login->ParseMessage(session, stream);
        if (phase == NetDef::GAME)
            if (ReplyReceiver* game = Game()) game->ParseMessage(session, stream);
    } catch (...) {
        {
            std::lock_guard<std::mutex> lock(unreadableLock_);
            // A flood of unreadable frames keeps only the first numbers.
            if (unreadableNumbers_.size() < kKeptNumbers) unreadableNumbers_.push_back(number);
        }
        // Raised after the number is stored, so a reader that sees the new count can already take
        // the number, unless the list was full.
        unreadable_.fetch_add(1);
        throw;
    }
}

std::vector<int16_t> NetCallBack::TakeUnreadableNumbers() {
    std::lock_guard<std::mutex> lock(unreadableLock_);
    std::vector<int16_t> taken;
    taken.swap(unreadableNumbers_);
    return taken;
}

void NetCallBack::CheckParamQueue(int phase, CommandMgr* commandMgr) {
    if (phase == NetDef::LOGIN && login) login->CheckParamQueue(commandMgr);
    if (phase == NetDef::GAME)
        if (ReplyReceiver* game = Game()) game->CheckParamQueue(commandMgr);
}

void NetCallBack::Clear() {
    for (auto* r : {login.get(), suvex.get(), orvi.get()})
        if (r) r->Clear();
}
