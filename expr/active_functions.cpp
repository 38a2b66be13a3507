/*
 * Marks later positions in the vector LaterMarks lends.
 */
#include "expr/active_functions.h"

namespace kurvano {

void ActiveFunctions::SetLater(std::size_t later, bool active) {
    // Growth leaves new positions unmarked.
    if (later >= later_->size()) later_->resize(later + 1);
    (*later_)[later] = active;
}

}  // namespace kurvano
