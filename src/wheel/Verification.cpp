#include "wheel/Verification.h"

#include <array>
#include <unordered_map>

namespace zw::wheel {

namespace {

// For every (t-1)-set Q of the pool that some row covers together with a further number, the
// numbers y such that Q + y lies inside one row. Dense by rank where that is small enough.
class CoverIndex {
public:
    CoverIndex(Mask pool, int t) : size_(t - 1) {
        int index = 0;
        for (int n : NumbersOf(pool))
            position_[static_cast<std::size_t>(n)] = index++;
        const std::uint64_t ranks = Binomial(index, size_);
        if (ranks <= (std::uint64_t{1} << 22))
            dense_.assign(ranks, 0);
        for (int n = 0; n <= 64; ++n)
            for (int k = 0; k <= 6; ++k)
                binomial_[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
                    Binomial(n, k);
    }

    void add(Mask q, int y) {
        if (dense_.empty())
            sparse_[q] |= Bit(y);
        else
            dense_[rank(q)] |= Bit(y);
    }

    Mask get(Mask q) const {
        if (!dense_.empty())
            return dense_[rank(q)];
        const auto it = sparse_.find(q);
        return it == sparse_.end() ? 0 : it->second;
    }

private:
    std::uint64_t rank(Mask q) const {
        std::uint64_t r = 0;
        std::size_t j = 1;
        for (; q; q &= q - 1, ++j)
            r += binomial_[static_cast<std::size_t>(position_[static_cast<std::size_t>(Lowest(q))])]
                          [j];
        return r;
    }

    int size_;
    std::array<int, 64> position_{};
    std::array<std::array<std::uint64_t, 7>, 65> binomial_{};
    std::vector<Mask> dense_;
    std::unordered_map<Mask, Mask> sparse_;
};

class Walk {
public:
    Walk(const std::vector<Mask>& rows, Mask pool, int t, int p,
         const std::function<bool()>& cancelled)
        : pool_(pool), t_(t), p_(p), index_(pool, t), cancelled_(cancelled) {
        for (Mask row : rows) {
            ForEachSubset(row & pool, t, [&](Mask covered) {
                for (Mask rest = covered; rest; rest &= rest - 1) {
                    const int y = Lowest(rest);
                    index_.add(covered & ~Bit(y), y);
                }
            });
        }
    }

    Verification run() {
        Verification result;
        if (Count(pool_) >= p_)
            extend(0, 0, pool_, result);
        result.complete = !stopped_;
        result.verified = result.complete && result.holes == 0;
        result.checked = result.complete ? Binomial(Count(pool_), p_) : 0;
        return result;
    }

private:
    // prefix_[0..depth) is free of covered t-sets; forbidden are the numbers that would complete
    // one; candidates the pool numbers above the prefix.
    void extend(int depth, Mask forbidden, Mask candidates, Verification& result) {
        if (stopped_)
            return;
        Mask open = candidates & ~forbidden;
        if (depth == p_ - 1) {
            // Every number still open completes a hole: count them at once.
            result.holes += static_cast<std::uint64_t>(Count(open));
            for (; open && result.firstHoles.size() < kShownHoles; open &= open - 1)
                result.firstHoles.push_back(prefixMask_ | Bit(Lowest(open)));
            if (cancelled_ && (++steps_ & 0xFFF) == 0 && cancelled_())
                stopped_ = true;
            return;
        }
        const int needed = p_ - depth;
        while (Count(open) >= needed) {
            const int x = Lowest(open);
            open &= open - 1;
            const Mask above = candidates & ~((Bit(x) << 1) - 1);
            prefix_[depth] = x;
            prefixMask_ |= Bit(x);
            extend(depth + 1, forbidden | completions(depth, x), above, result);
            prefixMask_ &= ~Bit(x);
            if (stopped_)
                return;
        }
        if (cancelled_ && (++steps_ & 0xFFF) == 0 && cancelled_())
            stopped_ = true;
    }

    // The numbers y for which prefix + x + y holds a covered t-set through x: the union over
    // the (t-2)-subsets Q of the prefix of the completions of Q + x.
    Mask completions(int depth, int x) const {
        Mask prefix = 0;
        for (int i = 0; i < depth; ++i)
            prefix |= Bit(prefix_[i]);
        Mask result = 0;
        ForEachSubset(prefix, t_ - 2, [&](Mask q) { result |= index_.get(q | Bit(x)); });
        return result;
    }

    Mask pool_;
    int t_, p_;
    CoverIndex index_;
    const std::function<bool()>& cancelled_;
    std::array<int, 8> prefix_{};
    Mask prefixMask_ = 0;
    std::uint64_t steps_ = 0;
    bool stopped_ = false;
};

}  // namespace

Verification Verify(const std::vector<Mask>& rows, Mask pool, int t, int p,
                    const std::function<bool()>& cancelled) {
    return Walk(rows, pool, t, p, cancelled).run();
}

}  // namespace zw::wheel
