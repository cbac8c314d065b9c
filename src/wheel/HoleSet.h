#pragma once
// The ids of the sets no row serves yet (p-sets, or orbits of them), out of ids 0..size-1: a
// list and each id's place in it, so that a search adds, removes and draws a hole in constant
// time however many there are.
#include <cstdint>
#include <vector>

#include "wheel/Random.h"

namespace zw::wheel {

class HoleSet {
public:
    // Every id a hole, in increasing order.
    explicit HoleSet(std::size_t ids = 0) : position_(ids, kNone) {
        holes_.reserve(ids);
        for (std::uint32_t id = 0; id < ids; ++id)
            insert(id);
    }

    std::size_t size() const { return holes_.size(); }
    const std::vector<std::uint32_t>& ids() const { return holes_; }
    std::uint32_t random(Random& random) const { return holes_[random.below(holes_.size())]; }

    void insert(std::uint32_t id) {
        position_[id] = static_cast<std::uint32_t>(holes_.size());
        holes_.push_back(id);
    }
    // The last hole takes the place of the one removed.
    void erase(std::uint32_t id) {
        const std::uint32_t at = position_[id];
        holes_[at] = holes_.back();
        position_[holes_[at]] = at;
        holes_.pop_back();
        position_[id] = kNone;
    }

private:
    static constexpr std::uint32_t kNone = ~0u;
    std::vector<std::uint32_t> position_;
    std::vector<std::uint32_t> holes_;
};

}  // namespace zw::wheel
