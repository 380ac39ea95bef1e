#pragma once

namespace kelvaro::test {

// A clock that moves only when told to: seconds since start.
class FakeClock {
public:
    double Now() const { return now_; }
    void Set(double seconds) { now_ = seconds; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

}  // namespace kelvaro::test
