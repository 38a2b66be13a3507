/*
 * Parses definitions of the form name(params):=body into UserFunction records and keeps them in a
 * FunctionMap, a vector in order of first entry with a hash index from name to position.
 * AddDefinition runs ParseDefinition and then Put. Put overwrites the record at the indexed
 * position when the name is already known, so a name keeps its position across redefinitions.
 */
#include "expr/user_function.h"

#include <utility>

#include "expr/text_pieces.h"

namespace kurvano {
namespace {

// The pieces of text between commas, trimmed, empty ones dropped.
std::vector<std::string> SplitParams(const std::string& text) {
    std::vector<std::string> params;
    for (const std::string& part : SplitDroppingEmpty(text, ',')) {
        std::string piece = TrimBoth(part);
        if (!piece.empty()) params.push_back(std::move(piece));
    }
    return params;
}

}  // namespace

const UserFunction* FunctionMap::Find(const std::string& name) const {
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : &records_[found->second];
}

void FunctionMap::Put(UserFunction function) {
    const auto found = index_.find(function.name);
    if (found != index_.end()) {
        records_[found->second] = std::move(function);
        return;
    }
    // The index takes the position the record is about to occupy, records_.size() before the push.
    index_.emplace(function.name, records_.size());
    records_.push_back(std::move(function));
}

void FunctionMap::clear() {
    records_.clear();
    index_.clear();
}

bool ParseDefinition(const std::string& text, UserFunction& function) {
    // Only the first ":=" splits the text, so any later ":=" stays part of the body.
    const std::size_t assign = text.find(":=");
    if (assign == std::string::npos) return false;
    const std::string left = TrimBoth(text.substr(0, assign));
    if (left.empty()) return false;
    const std::size_t open = left.find('(');
    if (open == std::string::npos || left.back() != ')') return false;

    function.name = TrimBoth(left.substr(0, open));
    // The final ")" follows the first "(", since a left side ending in that "(" is refused above.
    function.params = SplitParams(TrimBoth(left.substr(open + 1, left.size() - open - 2)));
    function.body = TrimBoth(text.substr(assign + 2));
    function.text = text;
    return !function.name.empty() && !function.body.empty();
}

bool AddDefinition(FunctionMap& functions, const std::string& text) {
    UserFunction function;
    if (!ParseDefinition(text, function)) return false;
    functions.Put(std::move(function));
    return true;
}

}  // namespace kurvano
