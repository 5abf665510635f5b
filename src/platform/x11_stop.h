#pragma once
// The typing's stop: set once when the program is ending (closed, or asked to end by a
// signal). What waits during a line waits through it, so that the line ends at once.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace platform {

class TypingStop {
public:
    void request() { m_requested = true; }
    bool requested() const { return m_requested; }

    // Sleeps until the time, or until the stop is requested.
    void sleepUntil(std::chrono::steady_clock::time_point until) const
    {
        using namespace std::chrono_literals;
        while (!requested() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_until(std::min(until, std::chrono::steady_clock::now() + 5ms));
    }
    void sleepFor(std::chrono::milliseconds d) const { sleepUntil(std::chrono::steady_clock::now() + d); }

private:
    std::atomic<bool> m_requested{false};
};

} // namespace platform
