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
        MergeResult result;
        change([&](DrawHistory& next) { result = next.merge(rows, source); });
        return result;
    }

    // Sources whose first reading is still to come (answers say so instead of "no draw").
    void startLoading(const std::vector<std::string>& sources) {
        change([&](DrawHistory& next) {
            auto loading = next.loading();
            loading.insert(loading.end(), sources.begin(), sources.end());
            next.setLoading(std::move(loading));
        });
    }
    // The first reading of source has ended, read or not.
    void finishLoading(const std::string& source) {
        change([&](DrawHistory& next) {
            auto loading = next.loading();
            std::erase(loading, source);
            next.setLoading(std::move(loading));
        });
    }

private:
    template <typename Change>
    void change(const Change& edit) {
        // One change at a time; the requests go on reading the current version meanwhile.
        std::lock_guard changing(m_mergeMutex);
        auto next = std::make_shared<DrawHistory>(*current());
        edit(*next);
        std::lock_guard lock(m_mutex);
        m_current = std::move(next);
    }

    mutable std::mutex m_mutex;
    std::mutex m_mergeMutex;
    std::shared_ptr<const DrawHistory> m_current;
};

}  // namespace zw::service
