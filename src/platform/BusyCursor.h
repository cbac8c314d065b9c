#pragma once
// The hourglass for the lifetime of the object, also when the operation ends with an error.
#include "platform/Platform.h"

namespace zw {

class BusyCursor {
public:
    explicit BusyCursor(Platform& platform) : m_platform(platform) {
        m_platform.setBusyCursor(true);
    }
    ~BusyCursor() { m_platform.setBusyCursor(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Platform& m_platform;
};

}  // namespace zw
