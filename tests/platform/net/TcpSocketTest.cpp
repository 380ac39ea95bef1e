/*
 * Runs TcpSocket, TcpAcceptor and ListenerThread over real loopback connections. Pair opens both
 * ends of a connection; the tests built on it send, close or shut down and check what the reading
 * side sees.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/net/ListenerThread.h"
#include "platform/net/TcpAcceptor.h"
#include "platform/net/TcpSocket.h"

namespace {

struct Pair {
    plat::TcpAcceptor acceptor;
    plat::TcpSocket client;
    std::unique_ptr<plat::TcpSocket> server;
    // Listen(0) comes first because it lets the system choose the port that Connect needs. The
    // connection completes in the backlog, so Accept can follow on the same thread.
    Pair() {
        EXPECT_TRUE(acceptor.Listen(0));
        EXPECT_EQ(client.Connect("127.0.0.1", acceptor.Port(), plat::AddressFamily::IPv4), plat::ConnectError::None);
        server = acceptor.Accept(5);
        EXPECT_TRUE(server);
    }
};

TEST(TcpSocket, ConnectFailuresAreClassifiedByCause) {
    // Listening and closing again yields a port where nothing listens, which is what Refused
    // needs.
    plat::TcpAcceptor probe;
    ASSERT_TRUE(probe.Listen(0));
    int closedPort = probe.Port();
    probe.Close();

    plat::TcpSocket s;
    EXPECT_EQ(s.Connect("127.0.0.1", closedPort, plat::AddressFamily::IPv4), plat::ConnectError::Refused);
    EXPECT_FALSE(s.IsOpen());
    EXPECT_EQ(s.Connect("localhost", 80, plat::AddressFamily::IPv4), plat::ConnectError::InvalidAddress);
    EXPECT_EQ(s.Connect("::1", 80, plat::AddressFamily::IPv4), plat::ConnectError::InvalidAddress);
    EXPECT_EQ(s.Connect("127.0.0.1", 70000, plat::AddressFamily::IPv4), plat::ConnectError::InvalidAddress);
    EXPECT_TRUE(plat::TcpSocket::IsNumericAddress("::1", plat::AddressFamily::IPv6));
    EXPECT_FALSE(plat::TcpSocket::IsNumericAddress("example.org", plat::AddressFamily::IPv4));
}

TEST(TcpSocket, ShutdownWakesABlockedReader) {
    Pair p;
    // Starts above 0, so the check at the end fails unless Receive returned.
    long got = 1;
    plat::ListenerThread reader;
    reader.Start([&] {
        uint8_t buf[16];
        got = p.client.Receive(buf, sizeof buf);
    });
    // Gives the reader time to block in Receive before the shutdown.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    p.client.Shutdown();
    EXPECT_TRUE(reader.Join());
    EXPECT_LE(got, 0);
}

TEST(TcpSocket, PeerCloseReadsAsEndAndSendingAfterItDoesNotKillTheProcess) {
    Pair p;
    const uint8_t hello[] = {1, 2, 3};
    ASSERT_TRUE(p.server->SendAll(hello, 3));
    uint8_t buf[16];
    EXPECT_EQ(p.client.Receive(buf, sizeof buf), 3);
    p.server->Close();
    EXPECT_EQ(p.client.Receive(buf, sizeof buf), 0);
    // The first write may still be taken by the kernel; a later one fails.
    bool failed = false;
    for (int i = 0; i < 50 && !failed; ++i) {
        failed = !p.client.SendAll(hello, 3);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(failed);
}

TEST(TcpSocket, AvailableCountsBytesReadyToRead) {
    Pair p;
    const uint8_t bytes[5] = {9, 9, 9, 9, 9};
    ASSERT_TRUE(p.server->SendAll(bytes, 5));
    for (int i = 0; i < 100 && p.client.Available() < 5; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(p.client.Available(), 5u);
}

TEST(ListenerThread, RefusesToJoinItself) {
    plat::ListenerThread t;
    // Starts true, so false can only come from the inner Join, which would wait for itself forever
    // if it did not refuse. The outer Join makes the value readable here.
    bool joinedSelf = true;
    t.Start([&] { joinedSelf = t.Join(); });
    EXPECT_TRUE(t.Join());
    EXPECT_FALSE(joinedSelf);
    EXPECT_FALSE(t.Joinable());
}

}  // namespace
