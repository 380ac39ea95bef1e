#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace testbench {

// The worker pool of the bench's HTTP roles: a worker per waiting task, up
// to a cap; a new task finds an idle worker or gets a new one; a worker idle
// for a while ends. Past the cap tasks wait their turn. With the roles' read
// timeouts, slow clients hold one worker each and never the others.
class ElasticPool : public httplib::TaskQueue {
public:
    explicit ElasticPool(size_t maxWorkers);
    ~ElasticPool() override;

    void enqueue(std::function<void()> task) override;
    void shutdown() override;

private:
    void Work();
    // Moves this worker's thread to finished_ and joins the ones finished before.
    void RetireSelf();

    const size_t max_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> workers_;
    std::vector<std::thread> finished_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace testbench
