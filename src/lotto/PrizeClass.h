#pragma once
// The UK Lotto prize classes, best first: the order of every per-class array of the program.
namespace zw::lotto {

enum class PrizeClass { Six, FivePlusBonus, Five, Four, Three, Two };
inline constexpr int kPrizeClasses = 6;

inline constexpr int Index(PrizeClass prizeClass) {
    return static_cast<int>(prizeClass);
}

}  // namespace zw::lotto
