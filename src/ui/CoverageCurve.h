#pragma once
// What fewer rows than a complete wheel still guarantee: for sizes between the task's lower bound
// and the wheel, the best rows of that size (the search of "Reihen") and the exact share of the
// draws meeting the condition that they serve. The sizes are built one after the other on a
// worker thread, so that the page stays usable and shows the curve as it grows.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "wheel/WheelInput.h"

namespace zw {

struct CurvePoint {
    int rows = 0;
    double coverage = 0;  // of the draws meeting the condition, the share some row serves

    bool operator==(const CurvePoint&) const = default;
};

// The sizes the curve measures, ascending: from the lower bound (at least 1) to the wheel's size,
// at most `most` of them, spread evenly, the two ends always among them.
std::vector<int> CurveSizes(int lowerBound, int wheelRows, int most);

// The work budget of one size: a curve of eight sizes costs some eight seconds of one core.
inline constexpr double kCurveSecondsPerSize = 1;
inline constexpr int kMostCurveSizes = 8;

class CoverageCurve {
public:
    CoverageCurve() = default;
    ~CoverageCurve();  // stops the work and waits for it
    CoverageCurve(const CoverageCurve&) = delete;
    CoverageCurve& operator=(const CoverageCurve&) = delete;

    // Starts the curve of a complete wheel of wheelRows rows for the task (its own point is known:
    // the whole share); a curve still running is stopped first.
    void Start(const wheel::WheelTask& task, int lowerBound, int wheelRows, std::uint64_t seed,
               double secondsPerSize = kCurveSecondsPerSize);
    // Stops the work; the points so far are dropped.
    void Stop();
    // The points measured so far, ascending by rows.
    std::vector<CurvePoint> Points() const;
    bool Running() const;
    // Waits until every size is measured (tests).
    void Wait();

private:
    struct Shared {
        std::atomic<bool> stop{false};
        std::atomic<bool> done{false};
        mutable std::mutex mutex;
        std::vector<CurvePoint> points;
    };
    struct Worker {
        std::shared_ptr<Shared> shared;
        std::thread thread;
    };
    std::shared_ptr<Shared> m_shared;  // the curve shown
    // Its worker and those of stopped curves: a size being built ends at its next look at the
    // stop flag, which the window does not wait for; they are joined once done.
    std::vector<Worker> m_workers;
};

}  // namespace zw
