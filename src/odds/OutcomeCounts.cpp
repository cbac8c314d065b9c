#include "odds/OutcomeCounts.h"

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

using Word = std::uint64_t;  // 64 rows side by side, one bit each

// The draws are walked as a < b < c < d < e < f. For the prefix a..e every row's match count is
// kept bit-sliced: three words of 64 rows hold the three bits of the counts. For the last number
// f, which only adds a match to the rows holding it, everything is decided with 64-bit masks
// over the numbers f > e:
//   some row has exactly k matches  <=>  f lies in a row with k-1 matches, or some row with k
//                                        matches lacks f;
//   the best row has at least k      <=>  some row has k already, or f lies in a row with k-1.
// So a prefix needs the union U[j] and the intersection I[j] of the rows with j matches. Rows
// with two or more matches of five are few; the many rows with one match are asked only about
// the numbers f that the other masks leave open.
class Enumeration {
public:
    explicit Enumeration(std::span<const RowMask> rows)
        : rows_(rows),
          words_(static_cast<int>((rows.size() + 63) / 64)),
          holding_(static_cast<std::size_t>(kHighestNumber + 1) * words_),
          planes_(static_cast<std::size_t>(6) * 3 * words_),
          ones_(words_),
          twos_(words_),
          threes_(words_) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (const int n : NumbersOf(rows[r]))
                holding_[n * words_ + r / 64] |= Word{1} << (r % 64);
    }

    OutcomeCounts Run() {
        RowMask prefix[6] = {};
        for (int a = 1; a <= kHighestNumber - 5; ++a) {
            push(1, a);
            prefix[1] = NumberBit(a);
            for (int b = a + 1; b <= kHighestNumber - 4; ++b) {
                push(2, b);
                prefix[2] = prefix[1] | NumberBit(b);
                for (int c = b + 1; c <= kHighestNumber - 3; ++c) {
                    push(3, c);
                    prefix[3] = prefix[2] | NumberBit(c);
                    for (int d = c + 1; d <= kHighestNumber - 2; ++d) {
                        push(4, d);
                        prefix[4] = prefix[3] | NumberBit(d);
                        for (int e = d + 1; e <= kHighestNumber - 1; ++e) {
                            push(5, e);
                            settleLastNumber(e, prefix[4] | NumberBit(e));
                        }
                    }
                }
            }
        }
        return result();
    }

private:
    Word* plane(int level, int bit) { return &planes_[(level * 3 + bit) * words_]; }

    // The counts after `level` numbers: those of the level before plus the rows holding x.
    void push(int level, int x) {
        const Word* p0 = plane(level - 1, 0);
        const Word* p1 = plane(level - 1, 1);
        const Word* p2 = plane(level - 1, 2);
        Word* n0 = plane(level, 0);
        Word* n1 = plane(level, 1);
        Word* n2 = plane(level, 2);
        const Word* with = &holding_[x * words_];
        for (int w = 0; w < words_; ++w) {
            const Word carry = p0[w] & with[w];
            n0[w] = p0[w] ^ with[w];
            n1[w] = p1[w] ^ carry;
            n2[w] = p2[w] | (p1[w] & carry);
        }
    }

    template <typename Visit>
    void forEachRow(Word bits, int w, Visit visit) {
        while (bits != 0) {
            visit(rows_[static_cast<std::size_t>(w) * 64 + std::countr_zero(bits)]);
            bits &= bits - 1;
        }
    }

    void settleLastNumber(int e, RowMask prefix) {
        const RowMask range = kAllNumbers & ~((NumberBit(e) << 1) - 1);
        RowMask unionOf[6] = {};
        RowMask intersectionOf[6] = {~RowMask{0}, ~RowMask{0}, ~RowMask{0},
                                     ~RowMask{0}, ~RowMask{0}, ~RowMask{0}};
        bool any[6] = {};
        fours_.clear();
        fives_.clear();
        int oneMatchRows = 0;
        const Word* p0 = plane(5, 0);
        const Word* p1 = plane(5, 1);
        const Word* p2 = plane(5, 2);
        for (int w = 0; w < words_; ++w) {
            const Word one = p0[w] & ~p1[w] & ~p2[w];
            const Word two = ~p0[w] & p1[w] & ~p2[w];
            const Word three = p0[w] & p1[w] & ~p2[w];
            const Word four = ~p0[w] & ~p1[w] & p2[w];
            const Word five = p0[w] & ~p1[w] & p2[w];
            ones_[w] = one;
            oneMatchRows += std::popcount(one);
            twos_[w] = two;
            threes_[w] = three;
            const auto collect = [&](int j, Word bits) {
                if (bits == 0)
                    return;
                any[j] = true;
                forEachRow(bits, w, [&](RowMask row) {
                    unionOf[j] |= row;
                    intersectionOf[j] &= row;
                    if (j == 4)
                        fours_.push_back(row);
                    else
                        fives_.push_back(row);
                });
            };
            collect(4, four);
            collect(5, five);
        }
        // The rows with two or three matches are many once there are thousands of rows, but
        // only their union and intersection over the numbers f > e count: the walk ends as soon
        // as further rows can change neither.
        for (int j = 2; j <= 3; ++j) {
            const std::vector<Word>& rowsWith = j == 2 ? twos_ : threes_;
            for (int w = 0; w < words_ && !settled(unionOf[j], intersectionOf[j], range); ++w) {
                for (Word bits = rowsWith[w]; bits != 0; bits &= bits - 1) {
                    const RowMask row =
                        rows_[static_cast<std::size_t>(w) * 64 + std::countr_zero(bits)];
                    any[j] = true;
                    unionOf[j] |= row;
                    intersectionOf[j] &= row;
                    if (settled(unionOf[j], intersectionOf[j], range))
                        break;
                }
            }
        }
        // Numbers f for which a row with k matches lacks f, and so keeps exactly k.
        RowMask keeps[6] = {};
        for (int k = 2; k <= 5; ++k)
            keeps[k] = any[k] ? ~intersectionOf[k] : 0;
        const bool twoOrMore = any[2] || any[3] || any[4] || any[5];

        // The rows with one match matter only where the rest leaves f open.
        const RowMask open = twoOrMore ? range & ~keeps[2] : range;
        const RowMask oneUnion = unionOfOneMatchRows(open, oneMatchRows) & open;

        const RowMask exactly2 = (oneUnion | keeps[2]) & range;
        const RowMask exactly3 = (unionOf[2] | keeps[3]) & range;
        const RowMask exactly4 = (unionOf[3] | keeps[4]) & range;
        const RowMask exactly5 = (unionOf[4] | keeps[5]) & range;
        const RowMask six = unionOf[5] & range;
        const RowMask atLeast5 = any[5] ? range : unionOf[4] & range;
        const RowMask atLeast4 = (any[4] || any[5]) ? range : unionOf[3] & range;
        const RowMask atLeast3 = (any[3] || any[4] || any[5]) ? range : unionOf[2] & range;
        const RowMask atLeast2 = twoOrMore ? range : oneUnion & range;

        atLeastDraws_[Index(PrizeClass::Six)] += std::popcount(six);
        atLeastDraws_[Index(PrizeClass::Four)] += std::popcount(exactly4);
        atLeastDraws_[Index(PrizeClass::Three)] += std::popcount(exactly3);
        atLeastDraws_[Index(PrizeClass::Two)] += std::popcount(exactly2);
        bestDraws_[Index(PrizeClass::Six)] += std::popcount(six);
        bestDraws_[Index(PrizeClass::Four)] += std::popcount(atLeast4) - std::popcount(atLeast5);
        bestDraws_[Index(PrizeClass::Three)] += std::popcount(atLeast3) - std::popcount(atLeast4);
        bestDraws_[Index(PrizeClass::Two)] += std::popcount(atLeast2) - std::popcount(atLeast3);

        for (RowMask rest = exactly5; rest != 0; rest &= rest - 1) {
            const int f = std::countr_zero(rest);
            settleFiveMatches(prefix, f, (six & NumberBit(f)) != 0);
        }
    }

    // Whether the rows seen so far decide every number f of range: each is in some row, and
    // none is in all of them.
    static bool settled(RowMask unionOf, RowMask intersectionOf, RowMask range) {
        return (unionOf & range) == range && (intersectionOf & range) == 0;
    }

    RowMask unionOfOneMatchRows(RowMask open, int oneMatchRows) {
        RowMask result = 0;
        if (open == 0 || oneMatchRows == 0)
            return 0;
        if (oneMatchRows <= std::popcount(open) * words_) {
            for (int w = 0; w < words_; ++w)
                forEachRow(ones_[w], w, [&](RowMask row) { result |= row; });
            return result;
        }
        for (RowMask rest = open; rest != 0; rest &= rest - 1) {
            const int f = std::countr_zero(rest);
            const Word* with = &holding_[f * words_];
            for (int w = 0; w < words_; ++w)
                if ((ones_[w] & with[w]) != 0) {
                    result |= NumberBit(f);
                    break;
                }
        }
        return result;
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
        const std::uint64_t s = static_cast<std::uint64_t>(std::popcount(sixthNumbers));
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
    int words_;
    std::vector<Word> holding_;  // per number, the rows that hold it
    std::vector<Word> planes_;   // per prefix length, the three bit planes of the match counts
    std::vector<Word> ones_;     // the rows with one match of the current prefix
    std::vector<Word> twos_;     // ... with two
    std::vector<Word> threes_;   // ... with three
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
    return Enumeration(rows).Run();
}

}  // namespace zw::odds
