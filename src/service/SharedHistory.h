#pragma once
// The history as the request threads see it: each request takes the current version and keeps it
// to the end; a refresh builds a new version beside it and swaps it in, so no request ever sees a
// half-merged history.
#include <memory>
#include <mutex>

#include "service/DrawHistory.h"

namespace zw::service {

class SharedHistory {
public:
    SharedHistory() : m_current(std::make_shared<DrawHistory>()) {}

    std::shared_ptr<const DrawHistory> current() const {
        std::lock_guard lock(m_mutex);
        return m_current;
    }

    MergeResult merge(const std::vector<TZiehung>& rows, const std::string& source) {
        // One merge at a time; the requests go on reading the current version meanwhile.
        std::lock_guard merging(m_mergeMutex);
        auto next = std::make_shared<DrawHistory>(*current());
        MergeResult result = next->merge(rows, source);
        std::lock_guard lock(m_mutex);
        m_current = std::move(next);
        return result;
    }

private:
    mutable std::mutex m_mutex;
    std::mutex m_mergeMutex;
    std::shared_ptr<const DrawHistory> m_current;
};

}  // namespace zw::service
