/*
 * Serves length-prefixed frames over loopback TCP, giving each client a session object made by the
 * factory. A pool of threads runs one io_context; accepting happens on one strand and each
 * connection has its own, so a connection's handlers never overlap while different clients run in
 * parallel. Frames go from the read handlers to the session, and replies go through a queue that
 * is written one buffer at a time. Pending handlers keep a connection alive, while the server's
 * table holds weak references under a mutex. Start must succeed before connections are served, and
 * Stop ends them in a fixed order.
 */
#include "tests/support/server/FrameServer.h"

#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <future>
#include <iostream>
#include <list>
#include <optional>
#include <thread>

namespace testbench {

using asio::ip::tcp;

namespace {

// Declared ahead because Impl stores weak pointers to it, while its own code needs the complete
// Impl.
class Connection;

}  // namespace

// The member order matters: io is built before the strand, acceptor and timer that use it. It is
// destroyed after them but before the factory and limits, so handlers dropped with it still find
// those alive.
struct FrameServer::Impl {
    Impl(SessionFactory f, Limits l) : factory(std::move(f)), limits(l) {}

    void Accept();
    // Takes the mutex, so nothing that can lead to DoClose may run while the caller holds it. An
    // id that is already gone is ignored.
    void Forget(uint64_t id) {
        std::lock_guard lock(mutex);
        connections.erase(id);
    }

    SessionFactory factory;
    Limits limits;
    asio::io_context io;
    // Keeps run() from returning while there is nothing to do; Stop releases it so that the
    // threads can finish.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    asio::strand<asio::io_context::executor_type> acceptStrand{asio::make_strand(io)};
    tcp::acceptor acceptor{acceptStrand};
    asio::steady_timer backoff{acceptStrand};
    std::vector<std::thread> threads;
    std::atomic<int> port{0};
    // Ids rise and are not reused, so the order of the connections map is also the order of age.
    std::atomic<uint64_t> nextId{1};
    std::atomic<uint64_t> accepted{0};
    std::atomic<uint64_t> acceptFailures{0};
    std::atomic<uint64_t> evicted{0};
    mutable std::mutex mutex;
    // Weak, so an entry does not prolong a connection's life; the handlers under way do that.
    std::map<uint64_t, std::weak_ptr<Connection>> connections;
};

namespace {

// One client: reads frames, hands them to its session on its strand, and
// writes the queued replies in order.
class Connection : public FrameConnection, public std::enable_shared_from_this<Connection> {
public:
    // The timers take the socket's executor, which is the connection's strand, so their handlers
    // need no lock against the reads and writes.
    Connection(FrameServer::Impl& server, uint64_t id, tcp::socket socket, std::unique_ptr<FrameSession> session)
        : server_(server),
          id_(id),
          socket_(std::move(socket)),
          idle_(socket_.get_executor()),
          frameTimer_(socket_.get_executor()),
          writeTimer_(socket_.get_executor()),
          session_(std::move(session)) {}

    uint64_t Id() const override { return id_; }
    // Whether a whole frame has come (the client holds a session).
    bool Framed() const { return framed_; }

    // Separate from the constructor because shared_from_this needs a shared_ptr that already owns
    // the object.
    void Begin() {
        asio::dispatch(socket_.get_executor(), [self = shared_from_this()] {
            self->ArmIdle();
            self->ReadHeader();
        });
    }

    // Can be called from any thread. From within the session's own callback the dispatch runs at
    // once, so the connection may already be closed when Send returns, for instance if the queue
    // limit is passed.
    void Send(std::vector<uint8_t> bytes) override {
        asio::dispatch(socket_.get_executor(), [self = shared_from_this(), bytes = std::move(bytes)]() mutable {
            self->Enqueue(std::move(bytes));
        });
    }

    void SendAfter(std::chrono::milliseconds delay, std::vector<uint8_t> bytes) override {
        asio::dispatch(socket_.get_executor(), [self = shared_from_this(), delay, bytes = std::move(bytes)]() mutable {
            if (self->closed_) return;
            // A list keeps the iterator valid while other timers come and go, so the handler can
            // erase exactly its own entry. Frames leave in the order their delays end: one due in
            // 50 ms goes after one queued later with 10 ms.
            auto timer = self->delayed_.emplace(self->delayed_.end(), self->socket_.get_executor());
            timer->expires_after(delay);
            timer->async_wait([self, timer, bytes = std::move(bytes)](std::error_code ec) mutable {
                self->delayed_.erase(timer);
                if (!ec) self->Enqueue(std::move(bytes));
            });
        });
    }

    void Close() override {
        asio::dispatch(socket_.get_executor(), [self = shared_from_this()] { self->DoClose(); });
    }

private:
    // The idle clock starts in Begin and restarts after a whole frame, not after single bytes.
    // Setting a new expiry cancels the wait before it.
    void ArmIdle() {
        // A read that completed as the connection closed must not keep a
        // closed connection's timer alive.
        if (closed_) return;
        idle_.expires_after(server_.limits.idle);
        idle_.async_wait([self = shared_from_this()](std::error_code ec) {
            // A wait cancelled by a later frame, or one that expired as the
            // frame came in, leaves the connection open.
            if (ec || self->idle_.expiry() > std::chrono::steady_clock::now()) return;
            self->DoClose();
        });
    }

    // The frame must be whole within the limit; a later arm or the frame's
    // end makes an earlier wait moot.
    void ArmFrame() {
        if (closed_) return;
        // Cancelling cannot recall a handler that is already queued with success, so the number
        // decides. The first frame arms with 1 and its end raises the counter to 2; a late handler
        // holding 1 then does nothing.
        const uint64_t armed = ++frameArm_;
        frameTimer_.expires_after(server_.limits.wholeFrame);
        frameTimer_.async_wait([self = shared_from_this(), armed](std::error_code ec) {
            if (ec || self->frameArm_ != armed) return;
            self->DoClose();
        });
    }

    void EndFrame() {
        ++frameArm_;
        frameTimer_.cancel();
    }

    // A frame's clock starts with its first byte. A client that sends
    // nothing yet (a player still on the login screen) is left to the idle
    // limit and, at the cap, gives way to new connections.
    void ReadHeader() {
        // This wait takes no bytes from the socket, so ReadHeaderNow still reads both length
        // bytes. A peer that closes also makes the socket readable; the read then fails and closes
        // this side.
        socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](std::error_code ec) {
            if (ec || self->closed_) return self->DoClose();
            self->ArmFrame();
            self->ReadHeaderNow();
        });
    }

    void ReadHeaderNow() {
        asio::async_read(socket_, asio::buffer(header_), [self = shared_from_this()](std::error_code ec, size_t) {
            if (ec || self->closed_) return self->DoClose();
            // The length is big-endian and counts its own two bytes: 00 0A means 10 bytes in all,
            // of which 8 are still to be read.
            const size_t length = (static_cast<size_t>(self->header_[0]) << 8) | self->header_[1];
            // Four bytes are the least that hold a length and a protocol number. With a smaller
            // length the start of the next frame is unknown, so the connection ends after the
            // session is told.
            if (length < 4) {
                self->Deliver([&] { self->session_->OnBadFrame(*self, {self->header_[0], self->header_[1]}); });
                return self->DoClose();
            }
            self->body_.assign(length, 0);
            self->body_[0] = self->header_[0];
            self->body_[1] = self->header_[1];
            self->ReadBody();
        });
    }

    void ReadBody() {
        asio::async_read(socket_, asio::buffer(body_.data() + 2, body_.size() - 2),
                         [self = shared_from_this()](std::error_code ec, size_t) {
                             if (ec || self->closed_) return self->DoClose();
                             self->ArmIdle();
                             self->EndFrame();
                             // From here on the connection is passed over when Accept looks for
                             // one to evict.
                             self->framed_ = true;
                             Frame frame;
                             // Also big-endian: 01 02 gives 258, and values from 80 00 up come out
                             // negative. It has to be read before the body is moved into the
                             // frame.
                             frame.protocol = static_cast<int16_t>((self->body_[2] << 8) | self->body_[3]);
                             frame.bytes = std::move(self->body_);
                             self->body_.clear();
                             self->Deliver([&] { self->session_->OnFrame(*self, frame); });
                             // The next read starts after the session has returned, so a session
                             // handles one frame at a time. The session may have closed the
                             // connection or thrown, hence the test.
                             if (!self->closed_) self->ReadHeader();
                         });
    }

    // A session that throws loses its connection, not the server.
    template <class F>
    void Deliver(F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            std::cerr << "bench server: connection " << id_ << ": " << e.what() << std::endl;
            DoClose();
        }
    }

    void Enqueue(std::vector<uint8_t> bytes) {
        if (closed_) return;
        // The count includes the buffer being written until it is done. With a limit of 100 and 80
        // bytes queued, 20 more are accepted and 21 close the connection.
        if (queuedBytes_ + bytes.size() > server_.limits.maxQueuedBytes) {
            // The client does not read what it is sent.
            return DoClose();
        }
        queuedBytes_ += bytes.size();
        queue_.push_back(std::move(bytes));
        StartWrite();
    }

    // Overlapping async_write calls could mix their bytes, so a single write is under way at a
    // time and its completion starts the next.
    void StartWrite() {
        if (writing_ || queue_.empty() || closed_) return;
        writing_ = true;
        writeTimer_.expires_after(server_.limits.writeStall);
        writeTimer_.async_wait([self = shared_from_this()](std::error_code ec) {
            // The time limit covers one whole buffer. A wait that expired just as the write ended
            // may run after the next write has set a later expiry; the comparison makes it
            // harmless.
            if (!ec && self->writing_ && self->writeTimer_.expiry() <= std::chrono::steady_clock::now())
                self->DoClose();
        });
        // The buffer stays at the front of the queue until the write completes. Appending to a
        // deque does not move its elements, so Enqueue may add more meanwhile.
        asio::async_write(socket_, asio::buffer(queue_.front()),
                          [self = shared_from_this()](std::error_code ec, size_t) {
                              self->writing_ = false;
                              self->writeTimer_.cancel();
                              if (ec) return self->DoClose();
                              self->queuedBytes_ -= self->queue_.front().size();
                              self->queue_.pop_front();
                              self->StartWrite();
                          });
    }

    // Runs on the strand and can be called repeatedly; the first call does the work. Cancelled
    // operations still complete later with an error, and their handlers release the last
    // references to the connection.
    void DoClose() {
        if (closed_) return;
        closed_ = true;
        std::error_code ignored;
        idle_.cancel();
        EndFrame();
        writeTimer_.cancel();
        // The timers are cancelled but not erased, since each handler still holds an iterator and
        // erases its own entry.
        for (auto& timer : delayed_) timer.cancel();
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
        // The queue stays: a write under way still points into it. It goes
        // with the connection.
        server_.Forget(id_);
    }

    // A plain reference, so the Impl must outlive the connection's handlers; Stop joins the
    // threads before the Impl goes.
    FrameServer::Impl& server_;
    const uint64_t id_;
    tcp::socket socket_;
    asio::steady_timer idle_;
    asio::steady_timer frameTimer_;
    uint64_t frameArm_ = 0;
    // Atomic because Accept reads it from another strand; the flags below are touched on this
    // connection's strand alone.
    std::atomic<bool> framed_{false};
    asio::steady_timer writeTimer_;
    std::list<asio::steady_timer> delayed_;
    std::unique_ptr<FrameSession> session_;
    uint8_t header_[2] = {0, 0};
    std::vector<uint8_t> body_;
    std::deque<std::vector<uint8_t>> queue_;
    size_t queuedBytes_ = 0;
    bool writing_ = false;
    bool closed_ = false;
};

}  // namespace

// One accept is outstanding at a time: the handler starts the next when it is done, or leaves that
// to the backoff timer. The new socket is given a strand of its own here.
void FrameServer::Impl::Accept() {
    acceptor.async_accept(asio::make_strand(io), [this](std::error_code ec, tcp::socket socket) {
        // Closing the acceptor ends the loop. The second test catches an accept that had succeeded
        // just before the close.
        if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
        if (ec) {
            // Out of descriptors, or the peer gone before the accept: wait a
            // little rather than spin on the same failure.
            ++acceptFailures;
            backoff.expires_after(limits.acceptBackoff);
            backoff.async_wait([this](std::error_code waited) {
                if (!waited && acceptor.is_open()) Accept();
            });
            return;
        }
        ++accepted;
        std::error_code ignored;
        // Sends small replies at once instead of letting TCP hold them back to combine them. A
        // failure to set either option is ignored.
        socket.set_option(tcp::no_delay(true), ignored);
        socket.set_option(asio::socket_base::send_buffer_size(limits.socketSendBuffer), ignored);
        std::shared_ptr<Connection> connection, evict;
        {
            std::lock_guard lock(mutex);
            // With a cap of 3 and connections 4, 6 and 9, of which 4 has sent a frame, 6 is
            // evicted. It leaves the table at once, so the newcomer fits before the old socket is
            // closed. If all have sent a frame, nothing is evicted and the newcomer is refused
            // below.
            if (connections.size() >= limits.maxConnections) {
                // The ids grow with age: the first one without a frame is
                // the oldest that holds no session.
                for (auto it = connections.begin(); it != connections.end(); ++it) {
                    std::shared_ptr<Connection> c = it->second.lock();
                    if (c && c->Framed()) continue;
                    evict = std::move(c);
                    connections.erase(it);
                    ++evicted;
                    break;
                }
            }
            if (connections.size() < limits.maxConnections) {
                const uint64_t id = nextId++;
                // The factory runs with the mutex held, so it must not call server methods that
                // take it, such as SendTo or OpenConnections.
                connection = std::make_shared<Connection>(*this, id, std::move(socket), factory());
                connections[id] = connection;
            }
        }
        // Close may run straight away on this thread and reach Forget, which takes the mutex, so
        // it has to wait until the lock is released.
        if (evict) evict->Close();
        if (connection) {
            connection->Begin();
        } else {
            // No connection was built, so the socket was not moved from and is still ours to
            // close.
            socket.close(ignored);
        }
        Accept();
    });
}

FrameServer::FrameServer(SessionFactory factory) : FrameServer(std::move(factory), Limits{}) {}

FrameServer::FrameServer(SessionFactory factory, Limits limits)
    : impl_(std::make_unique<Impl>(std::move(factory), limits)) {}

FrameServer::~FrameServer() { Stop(); }

// Each step runs if the one before succeeded, so ec keeps the first error.
bool FrameServer::Start(int port, std::string* error) {
    std::error_code ec;
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port));
    impl_->acceptor.open(endpoint.protocol(), ec);
    // Must be set before bind to have effect; it lets a restarted server take a port whose old
    // connections are still winding down.
    if (!ec) impl_->acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) impl_->acceptor.bind(endpoint, ec);
    if (!ec) impl_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        if (error) *error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + ec.message();
        std::error_code ignored;
        // Leaves the acceptor closed, so that Start can be tried again with another port.
        impl_->acceptor.close(ignored);
        return false;
    }
    // Asks the socket rather than using the argument, because port 0 lets the system choose a free
    // one.
    impl_->port = impl_->acceptor.local_endpoint().port();
    impl_->work.emplace(impl_->io.get_executor());
    // Posted to the strand, as the acceptor is used there once the threads run.
    asio::post(impl_->acceptStrand, [impl = impl_.get()] { impl->Accept(); });
    for (int i = 0; i < std::max(1, impl_->limits.threads); ++i)
        impl_->threads.emplace_back([impl = impl_.get()] { impl->io.run(); });
    return true;
}

int FrameServer::Port() const { return impl_->port; }

// Closes the acceptor on its own strand and waits for that, while existing connections go on. The
// wait needs a free pool thread, so call it from outside the pool.
void FrameServer::StopListening() {
    std::promise<void> done;
    asio::post(impl_->acceptStrand, [&] {
        std::error_code ignored;
        impl_->acceptor.close(ignored);
        impl_->backoff.cancel();
        done.set_value();
    });
    if (!impl_->threads.empty()) done.get_future().wait();
}

// Collects strong references under the lock and closes after releasing it, since closing leads
// back to Forget. The closes may still be pending on return.
void FrameServer::CloseAll() {
    std::vector<std::shared_ptr<Connection>> open;
    {
        std::lock_guard lock(impl_->mutex);
        for (auto& [id, weak] : impl_->connections)
            if (auto c = weak.lock()) open.push_back(std::move(c));
    }
    for (auto& c : open) c->Close();
}

// True means the bytes were handed to a connection that still existed, not that they were sent. An
// unknown or ended id gives false.
bool FrameServer::SendTo(uint64_t connection, std::vector<uint8_t> bytes) {
    std::shared_ptr<Connection> c;
    {
        std::lock_guard lock(impl_->mutex);
        auto it = impl_->connections.find(connection);
        if (it != impl_->connections.end()) c = it->second.lock();
    }
    if (!c) return false;
    c->Send(std::move(bytes));
    return true;
}

void FrameServer::Stop() {
    // Covers a server that was never started and a second call, such as the destructor's after an
    // explicit Stop.
    if (impl_->threads.empty()) return;
    // Listening ends first, so no connection can be added after CloseAll has taken its list.
    StopListening();
    CloseAll();
    // With the acceptor and every connection closed the threads run out of
    // work; whatever is still pending after a grace period is abandoned.
    impl_->work.reset();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The context counts as stopped once the threads have run out of handlers, so a clean end does
    // not wait the full two seconds.
    while (!impl_->io.stopped() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    impl_->io.stop();
    // Joining requires a caller outside the pool, because a thread cannot join itself.
    for (auto& t : impl_->threads) t.join();
    impl_->threads.clear();
}

// Counts table entries, so an evicted connection is left out even before its socket has closed.
size_t FrameServer::OpenConnections() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->connections.size();
}

// Includes clients that were refused at the cap, because the count rises before the table is
// checked.
uint64_t FrameServer::AcceptedConnections() const { return impl_->accepted; }

uint64_t FrameServer::AcceptFailures() const { return impl_->acceptFailures; }

uint64_t FrameServer::EvictedConnections() const { return impl_->evicted; }

}  // namespace testbench
