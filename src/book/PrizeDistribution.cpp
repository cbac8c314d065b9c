#include "book/PrizeDistribution.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <unordered_map>

#include "odds/PrizeTable.h"

namespace zw::book {

namespace {

std::uint64_t Choose(int n, int k) {
    if (k < 0 || k > n)
        return 0;
    std::uint64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return result;
}

std::int64_t Prize(const lotto::PrizePeriod& prizes, odds::PrizeClass c) {
    return lotto::FixedPrizeGbp(prizes, c);
}

// Walks every set S of the rows' numbers of at most six; S stands for all draws whose numbers
// among the rows' are exactly S. Each row's matches and the count of rows per match count follow
// each number added, so a step costs the rows holding that number.
class Walk {
public:
    Walk(std::span<const odds::RowMask> rows, const lotto::PrizePeriod& prizes)
        : m_rows(rows.begin(), rows.end()), m_matches(rows.size(), 0) {
        const odds::RowMask all = std::accumulate(rows.begin(), rows.end(), odds::RowMask{0},
                                                  [](auto a, auto b) { return a | b; });
        for (int n = 1; n <= odds::kHighestNumber; ++n)
            if (all & odds::NumberBit(n)) {
                m_numbers.push_back(n);
                std::vector<int> holding;
                for (std::size_t r = 0; r < rows.size(); ++r)
                    if (rows[r] & odds::NumberBit(n))
                        holding.push_back(static_cast<int>(r));
                m_holding.push_back(std::move(holding));
            }
        const int others = odds::kHighestNumber - static_cast<int>(m_numbers.size());
        for (int j = 0; j <= 6; ++j)
            m_weight[static_cast<std::size_t>(j)] = Choose(others, 6 - j);
        m_histogram[0] = static_cast<int>(rows.size());
        m_six = Prize(prizes, odds::PrizeClass::Six);
        m_fiveBonus = Prize(prizes, odds::PrizeClass::FivePlusBonus);
        m_five = Prize(prizes, odds::PrizeClass::Five);
        m_four = Prize(prizes, odds::PrizeClass::Four);
        m_three = Prize(prizes, odds::PrizeClass::Three);
    }

    CashDistribution Run() {
        visit(0, 0, 0);
        CashDistribution result(m_counts.begin(), m_counts.end());
        std::sort(result.begin(), result.end());
        return result;
    }

private:
    void visit(std::size_t next, int size, odds::RowMask chosen) {
        count(size, chosen);
        if (size == 6)
            return;
        for (std::size_t i = next; i < m_numbers.size(); ++i) {
            for (int r : m_holding[i]) {
                auto& m = m_matches[static_cast<std::size_t>(r)];
                --m_histogram[static_cast<std::size_t>(m)];
                ++m;
                ++m_histogram[static_cast<std::size_t>(m)];
            }
            visit(i + 1, size + 1, chosen | odds::NumberBit(m_numbers[i]));
            for (int r : m_holding[i]) {
                auto& m = m_matches[static_cast<std::size_t>(r)];
                --m_histogram[static_cast<std::size_t>(m)];
                --m;
                ++m_histogram[static_cast<std::size_t>(m)];
            }
        }
    }

    void add(std::int64_t gbp, std::uint64_t outcomes) {
        if (outcomes)
            m_counts[gbp] += outcomes;
    }

    void count(int size, odds::RowMask chosen) {
        const std::uint64_t draws = m_weight[static_cast<std::size_t>(size)];
        if (draws == 0)
            return;
        const std::int64_t base =
            m_histogram[6] * m_six + m_histogram[4] * m_four + m_histogram[3] * m_three;
        const int fives = m_histogram[5];
        const std::uint64_t balls = odds::kBonusBalls;
        if (fives == 0) {
            add(base, draws * balls);
            return;
        }
        // The bonus ball is one of the 53 balls not drawn: a row with five wins "5 + bonus" when
        // it is the row's sixth number (never drawn, since the draw's numbers among the rows' are
        // exactly `chosen`), else "5".
        std::array<int, 64> rowsMissing{};
        std::uint64_t distinct = 0;
        for (std::size_t r = 0; r < m_rows.size(); ++r)
            if (m_matches[r] == 5) {
                const int missing = std::countr_zero(m_rows[r] & ~chosen);
                if (rowsMissing[static_cast<std::size_t>(missing)]++ == 0)
                    ++distinct;
            }
        for (int n = 1; n < 64; ++n)
            if (const int k = rowsMissing[static_cast<std::size_t>(n)])
                add(base + k * m_fiveBonus + (fives - k) * m_five, draws);
        add(base + fives * m_five, draws * (balls - distinct));
    }

    std::vector<odds::RowMask> m_rows;
    std::vector<int> m_numbers;
    std::vector<std::vector<int>> m_holding;
    std::vector<int> m_matches;
    std::array<int, 7> m_histogram{};
    std::array<std::uint64_t, 7> m_weight{};
    std::int64_t m_six = 0, m_fiveBonus = 0, m_five = 0, m_four = 0, m_three = 0;
    std::unordered_map<std::int64_t, std::uint64_t> m_counts;
};

}  // namespace

CashDistribution CashPerDraw(std::span<const odds::RowMask> rows,
                             const lotto::PrizePeriod& prizes) {
    return Walk(rows, prizes).Run();
}

namespace {

// Convolution of two distributions on the grid, cut at `cells`, by the fast Fourier transform:
// for the large grids of a big win, where adding draw by draw would take minutes. Rounding
// leaves errors near 1e-15, far below what the share is shown with.
void Fft(std::vector<std::complex<double>>& a, bool inverse) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle =
            2 * std::numbers::pi / static_cast<double>(length) * (inverse ? 1 : -1);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + length / 2] * w;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
                w *= step;
            }
        }
    }
    if (inverse)
        for (auto& x : a)
            x /= static_cast<double>(n);
}

std::vector<double> Convolve(const std::vector<double>& a, const std::vector<double>& b,
                             std::size_t cells) {
    std::size_t n = 1;
    while (n < 2 * cells)
        n <<= 1;
    std::vector<std::complex<double>> fa(a.begin(), a.end()), fb(b.begin(), b.end());
    fa.resize(n);
    fb.resize(n);
    Fft(fa, false);
    Fft(fb, false);
    for (std::size_t i = 0; i < n; ++i)
        fa[i] *= fb[i];
    Fft(fa, true);
    std::vector<double> result(cells);
    for (std::size_t i = 0; i < cells; ++i)
        result[i] = std::max(0.0, fa[i].real());
    return result;
}

// A kernel played `draws` times, cut at `cells`: by squaring.
std::vector<double> Power(std::vector<double> kernel, std::int64_t draws, std::size_t cells) {
    std::vector<double> result(cells, 0.0);
    result[0] = 1.0;
    for (; draws > 0; draws >>= 1) {
        if (draws & 1)
            result = Convolve(result, kernel, cells);
        if (draws > 1)
            kernel = Convolve(kernel, kernel, cells);
    }
    return result;
}

}  // namespace

ShareOfPlayers ShareAround(std::span<const PlayedDistribution> plays, std::int64_t wonGbp,
                           double mostDirectSteps) {
    // Every prize is a multiple of a common unit (10 GBP today): the sums live on that grid, and
    // only the sums up to the amount won matter, since no prize is negative.
    std::int64_t unit = wonGbp;
    for (const PlayedDistribution& play : plays)
        if (play.draws > 0)
            for (const auto& [gbp, outcomes] : *play.perDraw)
                unit = std::gcd(unit, gbp);
    if (unit <= 0)
        unit = 1;
    const auto cells = static_cast<std::size_t>(wonGbp / unit + 1);
    std::vector<double> chance(cells, 0.0);
    chance[0] = 1.0;
    std::vector<double> next(cells);
    for (const PlayedDistribution& play : plays) {
        if (play.draws <= 0)
            continue;
        std::vector<std::pair<std::size_t, double>> kernel;
        for (const auto& [gbp, outcomes] : *play.perDraw)
            if (static_cast<std::size_t>(gbp / unit) < cells)
                kernel.emplace_back(
                    static_cast<std::size_t>(gbp / unit),
                    static_cast<double>(outcomes) / static_cast<double>(odds::kOutcomes));
        if (static_cast<double>(cells) * static_cast<double>(kernel.size()) *
                static_cast<double>(play.draws) >
            mostDirectSteps) {
            std::vector<double> dense(cells, 0.0);
            for (const auto& [step, p] : kernel)
                dense[step] += p;
            chance = Convolve(chance, Power(std::move(dense), play.draws, cells), cells);
            continue;
        }
        for (std::int64_t d = 0; d < play.draws; ++d) {
            std::fill(next.begin(), next.end(), 0.0);
            for (std::size_t c = 0; c < cells; ++c) {
                if (chance[c] == 0.0)
                    continue;
                for (const auto& [step, p] : kernel) {
                    if (c + step >= cells)
                        break;
                    next[c + step] += chance[c] * p;
                }
            }
            chance.swap(next);
        }
    }
    ShareOfPlayers share;
    for (std::size_t c = 0; c + 1 < cells; ++c)
        share.below += chance[c];
    share.equal = chance[cells - 1];
    return share;
}

}  // namespace zw::book
