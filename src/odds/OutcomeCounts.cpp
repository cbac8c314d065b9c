#include "odds/OutcomeCounts.h"

#include <memory>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

namespace zw::odds {

std::uint64_t OutcomeCounts::AnyPrize() const {
    std::uint64_t sum = 0;
    for (const std::uint64_t b : best)
        sum += b;
    return sum;
}

std::uint64_t OutcomeCounts::AnyCash() const {
    return AnyPrize() - best[Index(PrizeClass::Two)];
}

namespace {

constexpr int kSlots = 64;  // numbers 0..63, so a number indexes a mask bit and a table column

// The bits of a mask. Where the machine's popcount instruction is not assumed, std::popcount
// calls a library function; these stay inline.
inline int Bits(RowMask mask) {
#if defined(__POPCNT__)
    return std::popcount(mask);
#else
    mask -= (mask >> 1) & 0x5555555555555555u;
    mask = (mask & 0x3333333333333333u) + ((mask >> 2) & 0x3333333333333333u);
    mask = (mask + (mask >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int>((mask * 0x0101010101010101u) >> 56);
#endif
}

// The same for a mask of at most six bits: a row's numbers among a prefix.
inline int FewBits(RowMask mask) {
#if defined(__POPCNT__)
    return std::popcount(mask);
#else
    int bits = 0;
    for (; mask != 0; mask &= mask - 1)
        ++bits;
    return bits;
#endif
}

// sum[f] = a[f] + b[f] for f from `first`, a multiple of four, on.
void AddGroups(std::int32_t* __restrict sum, const std::int32_t* __restrict a,
               const std::int32_t* __restrict b, int first) {
#if defined(__SSE2__)
    for (int f = first; f < kSlots; f += 4)
        _mm_store_si128(reinterpret_cast<__m128i*>(sum + f),
                        _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + f)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + f))));
#else
    for (int f = first; f < kSlots; ++f)
        sum[f] = a[f] + b[f];
#endif
}

// Per number f from `first` (a multiple of four) on: whether a row with two matches holds f
// (two[f] > 0), whether one lacks it (two[f] < twoRows), and whether a row with one match holds
// it (one[f] > 2 two[f], as one[f] counts the rows with two matches twice).
void MasksOfCounts(const std::int32_t* one, const std::int32_t* two, std::int32_t twoRows,
                   int first, RowMask& twoHolding, RowMask& twoLacking, RowMask& oneHolding) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i rows = _mm_set1_epi32(twoRows);
    for (int f = first; f < kSlots; f += 4) {
        const __m128i o = _mm_load_si128(reinterpret_cast<const __m128i*>(one + f));
        const __m128i t = _mm_load_si128(reinterpret_cast<const __m128i*>(two + f));
        const auto bits = [f](__m128i lanes) {
            return static_cast<RowMask>(_mm_movemask_ps(_mm_castsi128_ps(lanes))) << f;
        };
        twoHolding |= bits(_mm_cmpgt_epi32(t, zero));
        twoLacking |= bits(_mm_cmplt_epi32(t, rows));
        oneHolding |= bits(_mm_cmpgt_epi32(o, _mm_add_epi32(t, t)));
    }
#else
    for (int f = first; f < kSlots; ++f) {
        const RowMask bit = NumberBit(f);
        twoHolding |= two[f] > 0 ? bit : 0;
        twoLacking |= two[f] < twoRows ? bit : 0;
        oneHolding |= one[f] > 2 * two[f] ? bit : 0;
    }
#endif
}

// The draws are walked as a < b < c < d < e < f. For the last number f, which only adds a match
// to the rows holding it, everything is decided with 64-bit masks over the numbers f > e:
//   some row has exactly k matches  <=>  f lies in a row with k-1 matches of the prefix a..e,
//                                        or some row with k matches lacks f;
//   the best row has at least k      <=>  some row has k already, or f lies in a row with k-1.
// Rows with one or two matches of a prefix are many once there are thousands of rows, so they
// are never visited one by one: for every f, how many rows with exactly one or two matches hold
// f follows from how many rows hold each pair and each triple of numbers. For a prefix P and a
// row r with m = |r ∩ P| matches,
//   sum over x in P of rows holding {x, f}          = sum over rows holding f of m,
//   sum over pairs {x, y} in P of rows with {x,y,f} = sum over rows holding f of C(m, 2),
// and subtracting what the few rows with three or more matches add leaves the rows with one and
// two matches, in integers. These sums grow by one number at a time along the walk, so the work
// per draw is a few additions whatever the number of rows. The rows with three or more matches
// of a..e are visited: they are those with three of a..d, and those with two of a..d that
// hold e, found once per a..d through the rows holding each of its pairs.
class Enumeration {
public:
    explicit Enumeration(std::span<const RowMask> rows) : rows_(rows) {
        pairRank_.fill(-1);
        int rank = 0;
        for (int x = 1; x <= kHighestNumber; ++x)
            for (int y = x + 1; y <= kHighestNumber; ++y)
                pairRank_[x * kSlots + y] = rank++;
        withPair_.assign(static_cast<std::size_t>(kSlots) * kSlots, 0);
        withTriple_.assign(static_cast<std::size_t>(rank) * kSlots, 0);
        pairStart_.assign(static_cast<std::size_t>(rank) + 1, 0);
        for (const RowMask row : rows) {
            const std::vector<int> n = NumbersOf(row);
            for (std::size_t i = 0; i < n.size(); ++i)
                for (std::size_t j = 0; j < n.size(); ++j) {
                    if (i == j)
                        continue;
                    ++withPair_[n[i] * kSlots + n[j]];
                    if (n[i] > n[j])
                        continue;
                    ++pairStart_[pairRank_[n[i] * kSlots + n[j]] + 1];
                    for (std::size_t k = 0; k < n.size(); ++k)
                        if (k != i && k != j)
                            ++withTriple_[pairs(n[i], n[j]) + n[k]];
                }
        }
        for (int t = 0; t < rank; ++t)
            pairStart_[t + 1] += pairStart_[t];
        std::vector<std::uint32_t> next(pairStart_.begin(), pairStart_.end() - 1);
        rowsWithPair_.resize(pairStart_.back());
        for (const RowMask row : rows)
            for (RowMask first = row; first != 0; first &= first - 1)
                for (RowMask second = first & (first - 1); second != 0; second &= second - 1) {
                    const int t =
                        pairRank_[std::countr_zero(first) * kSlots + std::countr_zero(second)];
                    rowsWithPair_[next[t]++] = row;
                }
        // A row is listed once for each of its numbers above a..d: four at most.
        holding_.resize(4 * rows.size());
        many4_.reserve(rows.size());
    }

    OutcomeCounts Run() {
        for (int a = 1; a <= kHighestNumber - 5; ++a) {
            const RowMask p1 = NumberBit(a);
            addLevel(1, a);
            for (int b = a + 1; b <= kHighestNumber - 4; ++b) {
                const RowMask p2 = p1 | NumberBit(b);
                addLevel(2, b);
                for (int c = b + 1; c <= kHighestNumber - 3; ++c) {
                    const RowMask p3 = p2 | NumberBit(c);
                    addLevel(3, c);
                    for (int d = c + 1; d <= kHighestNumber - 2; ++d) {
                        const RowMask p4 = p3 | NumberBit(d);
                        addLevel(4, d);
                        gatherRowsWithTwo(p4, d);
                        takeOutManyMatches(p4, d);
                        for (int e = d + 1; e <= kHighestNumber - 1; ++e)
                            settleLastNumber(p4, e);
                    }
                }
            }
        }
        return result();
    }

private:
    int pairs(int x, int y) const { return pairRank_[x * kSlots + y] * kSlots; }

    std::span<const RowMask> rowsWith(int x, int y) const {
        const int t = pairRank_[x * kSlots + y];
        return {rowsWithPair_.data() + pairStart_[t], pairStart_[t + 1] - pairStart_[t]};
    }

    // The sums over the prefix after adding its `level`-th number x, for the numbers above x:
    // over its numbers, its pairs, and (for two numbers e < f still to come) over its numbers y
    // of the rows holding y, e and f.
    void addLevel(int level, int x) {
        const std::int32_t* withX = &withPair_[x * kSlots];
        const std::int32_t* before = &byNumber_[level - 1][0];
        const std::int32_t* pairsBefore = &byPair_[level - 1][0];
        const std::int32_t* triplesBefore = &byTriple_[level - 1][x * kSlots];
        pairSum_[level] = pairSum_[level - 1] + before[x];
        for (int f = x + 1; f <= kHighestNumber; ++f) {
            byNumber_[level][f] = before[f] + withX[f];
            byPair_[level][f] = pairsBefore[f] + triplesBefore[f];
        }
        for (int e = x + 1; e < kHighestNumber; ++e) {
            AddGroups(&byTriple_[level][e * kSlots], &byTriple_[level - 1][e * kSlots],
                      &withTriple_[pairs(x, e)], (e + 1) & ~3);
        }
    }

    // The rows with two or more of the four numbers p4, each once (through its two lowest of
    // them): those with three or more in many4_, and per number e above d the rows holding e.
    void gatherRowsWithTwo(RowMask p4, int d) {
        const RowMask above = kAllNumbers & ~((NumberBit(d) << 1) - 1);
        many4_.clear();
        int held = 0;
        for (int e = d + 1; e <= kHighestNumber; ++e)
            firstHolding_[e] = -1;
        for (RowMask first = p4; first != 0; first &= first - 1) {
            const int y = std::countr_zero(first);
            for (RowMask second = first & (first - 1); second != 0; second &= second - 1) {
                const RowMask lowest = NumberBit(y) | (second & -second);
                const RowMask upToSecond = (second & -second) * 2 - 1;
                for (const RowMask row : rowsWith(y, std::countr_zero(second))) {
                    if ((row & p4 & upToSecond) != lowest)
                        continue;
                    const int m = FewBits(row & p4);
                    if (m >= 3)
                        many4_.push_back(row);
                    for (RowMask rest = row & above; rest != 0; rest &= rest - 1) {
                        const int e = std::countr_zero(rest);
                        holding_[held] = {row, m, firstHolding_[e]};
                        firstHolding_[e] = held++;
                    }
                }
            }
        }
    }

    // The sums of the four-number prefix without what its rows with three or more matches add.
    void takeOutManyMatches(RowMask p4, int d) {
        const RowMask above = kAllNumbers & ~((NumberBit(d) << 1) - 1);
        std::int32_t pairSum = pairSum_[4];
        for (int f = d + 1; f <= kHighestNumber; ++f) {
            one4_[f] = byNumber_[4][f];
            two4_[f] = byPair_[4][f];
        }
        for (const RowMask row : many4_) {
            const int m = FewBits(row & p4);
            const int pairsOfRow = m * (m - 1) / 2;
            pairSum -= pairsOfRow;
            for (RowMask rest = row & above; rest != 0; rest &= rest - 1) {
                const int f = std::countr_zero(rest);
                one4_[f] -= m;
                two4_[f] -= pairsOfRow;
            }
        }
        pairSum4_ = pairSum;
    }

    void settleLastNumber(RowMask p4, int e) {
        const RowMask prefix = p4 | NumberBit(e);
        const RowMask range = kAllNumbers & ~((NumberBit(e) << 1) - 1);

        // one[f] and two[f]: rows holding f with one and with two matches of the prefix; the
        // four-number prefix's sums, with e added, less what rows with three or more add.
        const std::int32_t* withE = &withPair_[e * kSlots];
        const std::int32_t* withTriplesE = &byTriple_[4][e * kSlots];
        // Whole groups of four, so that the masks below take four numbers at once.
        const int firstGroup = (e + 1) & ~3;
        alignas(16) std::int32_t one[kSlots];
        alignas(16) std::int32_t two[kSlots];
        AddGroups(one, one4_, withE, firstGroup);
        AddGroups(two, two4_, withTriplesE, firstGroup);
        std::int32_t twoMatchRows = pairSum4_ + byNumber_[4][e];

        RowMask unionOf[6] = {};
        RowMask intersectionOf[6] = {~RowMask{0}, ~RowMask{0}, ~RowMask{0},
                                     ~RowMask{0}, ~RowMask{0}, ~RowMask{0}};
        bool any[6] = {};
        fours_.clear();
        fives_.clear();
        const auto count = [&](RowMask row, int m) {
            any[m] = true;
            unionOf[m] |= row;
            intersectionOf[m] &= row;
            if (m == 4)
                fours_.push_back(row);
            else if (m == 5)
                fives_.push_back(row);
        };
        for (const RowMask row : many4_)
            count(row, FewBits(row & prefix));
        // The rows holding e and two or more of a..d gain a match.
        for (int i = firstHolding_[e]; i >= 0; i = holding_[i].next) {
            const RowMask row = holding_[i].row;
            const int before = holding_[i].matches;
            const int m = before + 1;
            if (before == 2)
                count(row, m);
            const int oneTaken = before >= 3 ? before : 0;
            const int twoTaken = before >= 3 ? before * (before - 1) / 2 : 0;
            const int twoMore = m * (m - 1) / 2 - twoTaken;
            twoMatchRows -= twoMore;
            for (RowMask rest = row & range; rest != 0; rest &= rest - 1) {
                const int f = std::countr_zero(rest);
                one[f] -= m - oneTaken;
                two[f] -= twoMore;
            }
        }
        any[2] = twoMatchRows > 0;

        // Numbers f for which a row with k matches lacks f, and so keeps exactly k.
        RowMask keeps[6] = {};
        RowMask oneUnion = 0;
        MasksOfCounts(one, two, twoMatchRows, firstGroup, unionOf[2], keeps[2], oneUnion);
        for (int k = 3; k <= 5; ++k)
            keeps[k] = any[k] ? ~intersectionOf[k] : 0;
        const bool twoOrMore = any[2] || any[3] || any[4] || any[5];

        const RowMask exactly2 = (oneUnion | keeps[2]) & range;
        const RowMask exactly3 = (unionOf[2] | keeps[3]) & range;
        const RowMask exactly4 = (unionOf[3] | keeps[4]) & range;
        const RowMask exactly5 = (unionOf[4] | keeps[5]) & range;
        const RowMask six = unionOf[5] & range;
        const RowMask atLeast5 = any[5] ? range : unionOf[4] & range;
        const RowMask atLeast4 = (any[4] || any[5]) ? range : unionOf[3] & range;
        const RowMask atLeast3 = (any[3] || any[4] || any[5]) ? range : unionOf[2] & range;
        const RowMask atLeast2 = twoOrMore ? range : oneUnion & range;

        // Most of these masks are empty or the whole range.
        const int rangeSize = kHighestNumber - e;
        const auto size = [&](RowMask mask) {
            return mask == range ? rangeSize : mask == 0 ? 0 : Bits(mask);
        };
        const int sixes = size(six);
        const int atLeastFour = size(atLeast4);
        const int atLeastThree = size(atLeast3);
        atLeastDraws_[Index(PrizeClass::Six)] += sixes;
        atLeastDraws_[Index(PrizeClass::Four)] += size(exactly4);
        atLeastDraws_[Index(PrizeClass::Three)] += size(exactly3);
        atLeastDraws_[Index(PrizeClass::Two)] += size(exactly2);
        bestDraws_[Index(PrizeClass::Six)] += sixes;
        bestDraws_[Index(PrizeClass::Four)] += atLeastFour - size(atLeast5);
        bestDraws_[Index(PrizeClass::Three)] += atLeastThree - atLeastFour;
        bestDraws_[Index(PrizeClass::Two)] += size(atLeast2) - atLeastThree;

        for (RowMask rest = exactly5; rest != 0; rest &= rest - 1) {
            const int f = std::countr_zero(rest);
            settleFiveMatches(prefix, f, (six & NumberBit(f)) != 0);
        }
    }

    // Some row has five of the draw prefix + f. Over the 53 bonus balls it wins "5 + bonus" when
    // the bonus is its sixth number; the distinct sixth numbers decide the split.
    void settleFiveMatches(RowMask prefix, int f, bool sixToo) {
        const RowMask draw = prefix | NumberBit(f);
        RowMask sixthNumbers = 0;
        for (const RowMask row : fives_)
            if ((row & NumberBit(f)) == 0)
                sixthNumbers |= row & ~draw;
        for (const RowMask row : fours_)
            if ((row & NumberBit(f)) != 0)
                sixthNumbers |= row & ~draw;
        const std::uint64_t s = static_cast<std::uint64_t>(Bits(sixthNumbers));
        fivePlusBonusAtLeastOne_ += s;
        // Every row with five misses "5" only when the bonus is the sixth number of all of them.
        fiveAtLeastOne_ += s == 1 ? kBonusBalls - 1 : kBonusBalls;
        if (!sixToo) {
            fivePlusBonusBest_ += s;
            fiveBest_ += kBonusBalls - s;
        }
    }

    OutcomeCounts result() const {
        OutcomeCounts counts;
        counts.rows = rows_.size();
        for (int k = 0; k < kPrizeClasses; ++k) {
            counts.best[k] = bestDraws_[k] * kBonusBalls;
            counts.atLeastOne[k] = atLeastDraws_[k] * kBonusBalls;
            counts.winningRows[k] = counts.rows * OutcomesPerRow(static_cast<PrizeClass>(k));
        }
        counts.best[Index(PrizeClass::FivePlusBonus)] = fivePlusBonusBest_;
        counts.best[Index(PrizeClass::Five)] = fiveBest_;
        counts.atLeastOne[Index(PrizeClass::FivePlusBonus)] = fivePlusBonusAtLeastOne_;
        counts.atLeastOne[Index(PrizeClass::Five)] = fiveAtLeastOne_;
        counts.noPrize = kOutcomes - counts.AnyPrize();
        return counts;
    }

    std::span<const RowMask> rows_;
    std::array<int, kSlots * kSlots> pairRank_{};
    std::vector<std::int32_t> withPair_;    // [x][f]: rows holding x and f
    std::vector<std::int32_t> withTriple_;  // [pair x < y][f]: rows holding x, y and f
    // Per prefix length, over the numbers f above its last: rows holding f and one of its numbers,
    // summed over them (byNumber_), and likewise over its pairs (byPair_); per two numbers e < f
    // above its last, rows holding e, f and one of its numbers (byTriple_); and rows holding each
    // of its pairs.
    alignas(16) std::int32_t byNumber_[5][kSlots] = {};
    alignas(16) std::int32_t byPair_[5][kSlots] = {};
    alignas(16) std::int32_t byTriple_[5][kSlots * kSlots] = {};
    std::int32_t pairSum_[5] = {};
    // The four-number prefix's sums less what its rows with three or more matches add.
    alignas(16) std::int32_t one4_[kSlots] = {};
    alignas(16) std::int32_t two4_[kSlots] = {};
    std::int32_t pairSum4_ = 0;
    std::vector<std::uint32_t> pairStart_;
    std::vector<RowMask> rowsWithPair_;  // per pair x < y, the rows holding it
    std::vector<RowMask> many4_;         // rows with three or more of a..d
    struct Holding {
        RowMask row;
        int matches;  // of a..d
        int next;     // the next row holding the same number, or -1
    };
    std::vector<Holding> holding_;  // rows with two or more of a..d, listed per number above d
    int firstHolding_[kSlots] = {};
    std::vector<RowMask> fours_, fives_;
    std::array<std::uint64_t, kPrizeClasses> bestDraws_{}, atLeastDraws_{};
    std::uint64_t fivePlusBonusBest_ = 0, fiveBest_ = 0;
    std::uint64_t fivePlusBonusAtLeastOne_ = 0, fiveAtLeastOne_ = 0;
};

}  // namespace

OutcomeCounts CountOutcomes(std::span<const RowMask> rows) {
    if (rows.empty()) {
        OutcomeCounts none;
        none.noPrize = kOutcomes;
        return none;
    }
    // The sums take some 100 KB: on the heap, not on a worker thread's stack.
    return std::make_unique<Enumeration>(rows)->Run();
}

}  // namespace zw::odds
