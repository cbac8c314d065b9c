#pragma once
// What a player asks for: a pool, a guarantee "t if p" and key numbers, read from text and
// checked before anything is computed.
#include <exception>
#include <string>

#include "wheel/Numbers.h"

namespace zw::wheel {

// The field of a task that is wrong.
enum class WheelField { Pool, Guarantee, Keys };

// Why a task is refused: a kind and its figures, worded where it is shown.
struct WheelInputFault {
    enum class Kind {
        NotANumber,           // text: an entry that is no number
        OutOfRange,           // value: a number outside 1..59
        EmptyEntry,           // text: the whole list, with an empty entry in it
        RangeBackwards,       // text: a range "high-low"
        Repeated,             // value: a number given twice
        NotAGuarantee,        // text: not of the form "TifP"
        PAboveSix,            // value: t, other: p (more than six)
        TBelowTwo,            // value: t (less than two), other: p
        TAboveP,              // value: t, other: p
        PoolOutsideGame,      // bits outside 1..59 in the pool or the keys
        PoolTooSmall,         // value: the numbers in the pool
        ImpossibleGuarantee,  // value: t, other: p
        KeysOutsidePool,      // numbers: the key numbers the pool lacks
        NoRoomForT,           // value: the key numbers, other: the free places of a row; t, p
        NoRestForP,           // value: the key numbers, other: the pool's other numbers; t, p
    };
    Kind kind = Kind::NotANumber;
    WheelField field = WheelField::Pool;
    std::string text;
    int value = 0;
    int other = 0;
    int t = 0;  // the guarantee, for the faults of room
    int p = 0;
    Mask numbers = 0;
};

// Bad input, with the fault that names the field.
class WheelInputError : public std::exception {
public:
    explicit WheelInputError(WheelInputFault fault) : m_fault(std::move(fault)) {}
    const WheelInputFault& fault() const { return m_fault; }

private:
    WheelInputFault m_fault;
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

// "1-20", "3,7,11-19" (spaces allowed); field names the field in the faults.
Mask ParseNumberList(const std::string& text, WheelField field);
// "3if4" (also "3 if 4", "3/4").
Guarantee ParseGuarantee(const std::string& text);
// The rules of a task, one at a time in the order a player fills the fields (each throws
// WheelInputError): numbers in 1..59 and at least six in the pool; 2 <= t <= p <= 6.
void CheckPool(Mask pool);
void CheckGuarantee(Guarantee guarantee);
// The whole task, checked: the pool and the guarantee, keys inside the pool and few enough that a
// row still has room for t numbers of the rest and the rest holds p.
WheelTask MakeWheelTask(Mask pool, Guarantee guarantee, Mask keys);
WheelTask ParseWheelTask(const std::string& pool, const std::string& guarantee,
                         const std::string& keys);

}  // namespace zw::wheel
