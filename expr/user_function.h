#pragma once
// User-function definitions such as f(x):=x^2+1 and the map that holds them by name.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace kurvano {

struct UserFunction {
    std::string name;                 // text before the first "(" of the left side, trimmed
    std::vector<std::string> params;  // parameter names in order, none empty
    std::string body;                 // text right of the first ":=", trimmed
    std::string text;                 // the definition as handed to ParseDefinition
};

// Definitions by name, in order of first entry. Names compare byte for byte (f and F differ).
// A later definition of a name replaces the record in place, keeping its position.
class FunctionMap {
public:
    using const_iterator = std::vector<UserFunction>::const_iterator;

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }

    // nullptr when no definition has that name.
    const UserFunction* Find(const std::string& name) const;
    // Appends the record under its name, or replaces the record already stored under it.
    void Put(UserFunction function);
    void clear();

private:
    std::vector<UserFunction> records_;
    std::unordered_map<std::string, std::size_t> index_;
};

// True when text is a definition; function then holds it. On false, function means nothing.
bool ParseDefinition(const std::string& text, UserFunction& function);
// Parses text and, when it is a definition, enters it into functions. Returns the validity.
bool AddDefinition(FunctionMap& functions, const std::string& text);

}  // namespace kurvano
