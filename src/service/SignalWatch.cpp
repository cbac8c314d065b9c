#include "service/SignalWatch.h"

#include <pthread.h>
#include <signal.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace zw::service {

namespace {

sigset_t watchedSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals, s);
    return signals;
}

}  // namespace

struct SignalWatch::State {
    State(LineLog& l, std::chrono::milliseconds g) : log(l), grace(g) {}

    LineLog& log;
    const std::chrono::milliseconds grace;
    std::mutex mutex;
    std::condition_variable changed;
    int reloads = 0;
    bool ending = false;
    bool done = false;

    void watch() {
        const sigset_t signals = watchedSignals();
        for (;;) {
            int received = 0;
            if (sigwait(&signals, &received) != 0)
                continue;
            std::unique_lock lock(mutex);
            if (done)
                return;
            if (received == SIGHUP) {
                ++reloads;
                changed.notify_all();
                continue;
            }
            ending = true;
            changed.notify_all();
            if (changed.wait_for(lock, grace, [this] { return done; }))
                return;
            log.line("stopped; a reading under way was given up");
            log.flush(std::chrono::milliseconds(50));
            std::_Exit(0);
        }
    }
};

void BlockServiceSignals() {
    const sigset_t signals = watchedSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

SignalWatch::SignalWatch(LineLog& log, std::chrono::milliseconds grace)
    : m_state(std::make_shared<State>(log, grace)) {
    BlockServiceSignals();
    // Detached: it waits in sigwait for as long as the process lives; after ended() it only
    // returns.
    std::thread([state = m_state] { state->watch(); }).detach();
}

SignalWatch::~SignalWatch() {
    ended();
}

bool SignalWatch::ending() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->ending;
}

bool SignalWatch::waitForReloadOrEnd() {
    std::unique_lock lock(m_state->mutex);
    m_state->changed.wait(lock, [this] { return m_state->ending || m_state->reloads > 0; });
    if (m_state->ending)
        return false;
    --m_state->reloads;
    return true;
}

void SignalWatch::ended() {
    std::lock_guard lock(m_state->mutex);
    m_state->done = true;
    m_state->changed.notify_all();
}

}  // namespace zw::service
