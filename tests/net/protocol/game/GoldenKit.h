#pragma once

// Shared by the golden-byte tests of both catalogues.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "tests/net/protocol/game/GameCatalogueKit.h"
#include "tests/support/tcp/WireWriter.h"

namespace gamekit {

// A request's whole frame in hex.
inline std::string FrameHex(const DedudPexoDLL::IWriteMessage& m) {
    return testsupport::Hex(DedudPexoDLL::Message(m).ToBytes());
}

// Parses a frame that must reach exactly the operation of Reply and be read
// to its last byte.
template <class Handler, class Reply>
std::shared_ptr<Reply> ReadOne(const std::vector<uint8_t>& frame) {
    auto out = Parse<Handler>(frame);
    EXPECT_FALSE(out.failed) << out.failure;
    EXPECT_EQ(out.remain, 0);
    if (out.calls.size() != 1) {
        ADD_FAILURE() << "expected one call, got " << out.calls.size();
        return std::make_shared<Reply>();
    }
    auto reply = std::dynamic_pointer_cast<Reply>(out.calls[0].message);
    if (!reply) {
        ADD_FAILURE() << "wrong reply " << out.calls[0].message->ClassName();
        return std::make_shared<Reply>();
    }
    return reply;
}

}  // namespace gamekit
