#include "ui/CoverageCurve.h"

#include <algorithm>
#include <chrono>

#include "wheel/WheelBuilder.h"

namespace zw {

std::vector<int> CurveSizes(int lowerBound, int wheelRows, int most) {
    const int first = std::clamp(lowerBound, 1, std::max(1, wheelRows));
    std::vector<int> sizes;
    if (wheelRows < 1 || most < 1)
        return sizes;
    const int span = wheelRows - first;
    if (span + 1 <= most || most == 1) {
        for (int n = most == 1 ? wheelRows : first; n <= wheelRows; ++n)
            sizes.push_back(n);
        return sizes;
    }
    for (int i = 0; i < most; ++i) {
        const int n = first + static_cast<int>((static_cast<long long>(span) * i + (most - 1) / 2) /
                                               (most - 1));
        if (sizes.empty() || sizes.back() != n)
            sizes.push_back(n);
    }
    return sizes;
}

CoverageCurve::~CoverageCurve() {
    for (Worker& worker : m_workers) {
        worker.shared->stop = true;
        worker.thread.join();
    }
}

void CoverageCurve::Start(const wheel::WheelTask& task, int lowerBound, int wheelRows,
                          std::uint64_t seed, double secondsPerSize) {
    Stop();
    auto shared = std::make_shared<Shared>();
    m_shared = shared;
    // Workers of earlier curves that have ended are joined here.
    for (auto worker = m_workers.begin(); worker != m_workers.end();) {
        if (!worker->shared->done) {
            ++worker;
            continue;
        }
        worker->thread.join();
        worker = m_workers.erase(worker);
    }
    const std::vector<int> sizes = CurveSizes(lowerBound, wheelRows, kMostCurveSizes);
    m_workers.push_back(
        {shared, std::thread([shared, task, sizes, wheelRows, seed, secondsPerSize] {
             for (const int rows : sizes) {
                 if (shared->stop)
                     break;
                 CurvePoint point{rows, 1};
                 if (rows < wheelRows) {
                     wheel::BuildOptions options;
                     options.seconds = secondsPerSize;
                     options.seed = seed;
                     options.rows = static_cast<std::size_t>(rows);
                     options.cancelled = [&shared] { return shared->stop.load(); };
                     try {
                         const wheel::BuiltWheel built = wheel::BuildWheel(task, options);
                         if (shared->stop || built.problem != wheel::BuildProblem::None ||
                             built.cancelled)
                             break;
                         point.coverage = built.coverage;
                     } catch (...) {
                         break;
                     }
                 }
                 const std::lock_guard lock(shared->mutex);
                 shared->points.push_back(point);
             }
             shared->done = true;
         })});
}

void CoverageCurve::Stop() {
    if (!m_shared)
        return;
    m_shared->stop = true;
    m_shared.reset();
}

std::vector<CurvePoint> CoverageCurve::Points() const {
    if (!m_shared)
        return {};
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->points;
}

bool CoverageCurve::Running() const {
    return m_shared && !m_shared->done;
}

void CoverageCurve::Wait() {
    while (Running())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace zw
