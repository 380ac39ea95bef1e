#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "net/OutStream.h"

namespace gamekit {

// One reply of a catalogue as a frame of its default values.
struct CatalogueReply {
    std::string name;
    int16_t protocol;
    std::vector<uint8_t> frame;
};

// The frame through the handler's parser, as the listener does.
template <class Handler>
void ParseFrame(Handler& handler, const std::vector<uint8_t>& frame) {
    DedudPexoDLL::OutStream stream(frame);
    handler.ParseMessage(nullptr, stream);
}

// Checks that each reply not in `dropped` queues exactly one entry and has a
// method of its own, and that each dropped one queues nothing and has none;
// gives the methods found.
template <class Handler, class MethodOf>
std::set<std::string> ExpectUsedRepliesQueueOnce(Handler& handler, const std::vector<CatalogueReply>& replies,
                                                 const std::set<std::string>& dropped, MethodOf methodOf) {
    std::set<std::string> methods;
    size_t used = 0;
    for (const CatalogueReply& reply : replies) {
        SCOPED_TRACE(reply.name);
        const size_t before = handler._paramQueue.Count();
        ParseFrame(handler, reply.frame);
        const char* method = methodOf(reply.protocol);
        if (dropped.count(reply.name)) {
            EXPECT_EQ(handler._paramQueue.Count(), before);
            EXPECT_EQ(method, nullptr);
            continue;
        }
        ++used;
        EXPECT_EQ(handler._paramQueue.Count(), before + 1);
        if (!method) {
            ADD_FAILURE() << "no method";
            continue;
        }
        methods.insert(method);
    }
    EXPECT_EQ(dropped.size() + used, replies.size());
    // No two replies share a method.
    EXPECT_EQ(methods.size(), used);
    return methods;
}

}  // namespace gamekit
