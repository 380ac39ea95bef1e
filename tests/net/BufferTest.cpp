/*
 * Tests the receive buffer's indices and its growth: bytes written at the end come out in order
 * from the front, and an emptied buffer starts again at 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "net/__Buffer.h"

namespace {

TEST(ReceiveBuffer, ConsumesInOrderAndRewindsWhenEmpty) {
    DedudPexoDLL::__Buffer b;
    const uint8_t in[] = {0x00, 0x05, 0xAA, 0xBB, 0xCC, 0x01};
    b.Write(in, 6);
    // ReadShort only looks: the 5 bytes removed next still begin with the two length bytes, so
    // out[4] is 0xCC.
    EXPECT_EQ(b.ReadShort(), 5);
    uint8_t out[5];
    b.RemoveBytes(out, 5);
    EXPECT_EQ(out[4], 0xCC);
    EXPECT_EQ(b.GetLength(), 1);
    EXPECT_EQ(b.readIndex, 5);
    const uint8_t rest[] = {0x02};
    b.Write(rest, 1);
    b.RemoveBytes(out, 2);
    EXPECT_EQ(b.readIndex, 0);
    EXPECT_EQ(b.writeIndex, 0);
}

TEST(ReceiveBuffer, StaysBoundedWhenReadsAlwaysEndMidFrame) {
    // Every read ends inside a frame, so the buffer is never fully consumed.
    DedudPexoDLL::__Buffer b;
    std::vector<uint8_t> chunk(500, 0);
    uint8_t frame[700];
    // The bytes left run 500, 300, 100, 600, 400, 200, 700 and repeat, never 0.
    for (int i = 0; i < 10000; ++i) {
        b.Write(chunk.data(), 500);
        while (b.GetLength() > 700) b.RemoveBytes(frame, 700);
    }
    EXPECT_LE(b.buffer.size(), 4096u);
}

TEST(ReceiveBuffer, GrowsToSizePlusTwiceTheLengthWhenFull) {
    DedudPexoDLL::__Buffer b;
    std::vector<uint8_t> big(1500, 1);
    b.Write(big.data(), 1500);
    EXPECT_EQ(b.buffer.size(), 1500u + 2 * 1024u);
    EXPECT_EQ(b.GetLength(), 1500);
}

}  // namespace
