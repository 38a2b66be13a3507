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
        return later_ != nullptr && later < later_->size() && (*later_)[later];
    }

    // Whether position can be marked now: the first kHeld positions always, later ones while a
    // LaterMarks lends room for them.
    bool CanMark(std::size_t position) const { return position < kHeld || later_ != nullptr; }

    void Set(std::size_t position, bool active) {
        if (position < kHeld) {
            held_[position] = active;
        } else {
            SetLater(position - kHeld, active);
        }
    }

private:
    friend class LaterMarks;

    // Out of line, so that the marking of the held positions stays small enough to inline.
    void SetLater(std::size_t later, bool active);

    // Held within the parser, which then needs no destructor: a line that calls none but these
    // functions pays nothing for the others.
    static constexpr std::size_t kHeld = 512;
    std::bitset<kHeld> held_;
    std::vector<bool>* later_ = nullptr;  // positions from kHeld on, as far as one was marked
};

// Room for the marks of the positions from kHeld on, lent to active while it lives.
class LaterMarks {
public:
    explicit LaterMarks(ActiveFunctions& active) : active_(active) { active_.later_ = &marks_; }
    ~LaterMarks() { active_.later_ = nullptr; }
    LaterMarks(const LaterMarks&) = delete;
    LaterMarks& operator=(const LaterMarks&) = delete;

private:
    ActiveFunctions& active_;
    std::vector<bool> marks_;
};

}  // namespace kurvano
