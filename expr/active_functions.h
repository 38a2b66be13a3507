#pragma once
// The user functions whose bodies are being read in one evaluation, by their positions in the
// map. With no conditional in the language, a call of one of them would never end. Looking one
// up takes one step wherever it stands in the map, so the order of the definitions never
// changes what a line costs.

#include <bitset>
#include <cstddef>
#include <vector>

namespace kurvano {

class ActiveFunctions {
public:
    bool Has(std::size_t position) const {
        if (position < kHeld) return held_[position];
        const std::size_t later = position - kHeld;
        return later < later_.size() && later_[later];
    }

    void Set(std::size_t position, bool active) {
        if (position < kHeld) {
            held_[position] = active;
            return;
        }
        const std::size_t later = position - kHeld;
        if (later >= later_.size()) later_.resize(later + 1);
        later_[later] = active;
    }

private:
    // Held within the parser, so that a line calling only these allocates nothing for them.
    static constexpr std::size_t kHeld = 512;
    std::bitset<kHeld> held_;
    std::vector<bool> later_;  // positions from kHeld on, as far as one has been called
};

}  // namespace kurvano
