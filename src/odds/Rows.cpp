#include "odds/Rows.h"

namespace zw::odds {

std::optional<RowFault> FaultOfRow(std::span<const int> numbers) {
    if (numbers.size() != kNumbersPerRow)
        return RowFault{RowFault::Kind::Count, static_cast<long long>(numbers.size()), {}};
    RowMask seen = 0;
    for (const int n : numbers) {
        if (n < 1 || n > kHighestNumber)
            return RowFault{RowFault::Kind::OutOfRange, n, {}};
        if (seen & NumberBit(n))
            return RowFault{RowFault::Kind::Twice, n, {}};
        seen |= NumberBit(n);
    }
    return std::nullopt;
}

std::string_view RowFaultKey(RowFault::Kind kind) {
    switch (kind) {
        case RowFault::Kind::Count:
            return "count";
        case RowFault::Kind::OutOfRange:
            return "outOfRange";
        case RowFault::Kind::Twice:
            return "twice";
        case RowFault::Kind::NotANumber:
            return "notANumber";
    }
    return "other";
}

}  // namespace zw::odds
