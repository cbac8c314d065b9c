#pragma once
// The service's signals, taken by a thread of their own from the first moment: SIGHUP asks for a
// reload, SIGTERM and SIGINT for the end. The end is kept within a second in every state: when
// the orderly end has not come by then (a large file being parsed, a download that does not
// answer), the process ends at once, the log written first.
#include <chrono>
#include <memory>

#include "service/LineLog.h"

namespace zw::service {

// Blocks the signals the watch takes, in the calling thread and every thread started after it:
// call it before any thread starts.
void BlockServiceSignals();

class SignalWatch {
public:
    explicit SignalWatch(LineLog& log,
                         std::chrono::milliseconds grace = std::chrono::milliseconds(900));
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // Whether the end was asked for.
    bool ending() const;
    // Waits for a reload (true) or the end (false).
    bool waitForReloadOrEnd();
    // The orderly end is done: nothing is cut short any more.
    void ended();

    struct State;  // shared with the watching thread

private:
    std::shared_ptr<State> m_state;
};

}  // namespace zw::service
