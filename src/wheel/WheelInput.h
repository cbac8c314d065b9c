#pragma once
// What a player asks for: a pool, a guarantee "t if p" and key numbers, read from text and
// checked before anything is computed.
#include <stdexcept>
#include <string>

#include "wheel/Numbers.h"

namespace zw::wheel {

// Bad input; the message names the field ("pool", "guarantee", "keys", ...).
class WheelInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Guarantee {
    int t = 0;  // matches at least one row holds ...
    int p = 0;  // ... whenever at least p of the six drawn numbers are in the pool
};

struct WheelTask {
    Mask pool = 0;  // every number a row may use, key numbers included
    Guarantee guarantee;
    Mask keys = 0;  // carried by every row

    // The numbers the guarantee speaks about: the pool without the key numbers.
    Mask rest() const { return pool & ~keys; }
    // How many numbers of a row are not key numbers.
    int freeSlots() const { return kRowSize - Count(keys); }
};

// "1-20", "3,7,11-19" (spaces allowed); field names the field in the messages.
Mask ParseNumberList(const std::string& text, const std::string& field);
// "3if4" (also "3 if 4", "3/4").
Guarantee ParseGuarantee(const std::string& text);
// The whole task, checked: at least six numbers in the pool, 2 <= t <= p <= 6, keys inside the
// pool and few enough that a row still has room for t numbers of the rest and the rest holds p.
WheelTask MakeWheelTask(Mask pool, Guarantee guarantee, Mask keys);
WheelTask ParseWheelTask(const std::string& pool, const std::string& guarantee,
                         const std::string& keys);

// "3 if 4"
std::string GuaranteeText(Guarantee guarantee);

}  // namespace zw::wheel
