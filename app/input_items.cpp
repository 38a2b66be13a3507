#include "app/input_items.h"

#include "expr/text_trim.h"

namespace kurvano {

void SortInputItems(const std::string& line, FunctionMap& functions, std::vector<std::string>& expressions,
                    const std::function<void(const std::string&)>& addEquation)
{
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find(';', start);
        if (end == std::string::npos)
            end = line.size();
        const std::string item = TrimBoth(line.substr(start, end - start));
        start = end + 1;
        if (item.empty())
            continue;
        if (item.find(":=") != std::string::npos) {
            // The route is decided on a record of its own; AddDefinition parses again.
            UserFunction route;
            if (ParseDefinition(item, route))
                AddDefinition(functions, item);
            else
                expressions.push_back(item);
        } else if (item.find('=') != std::string::npos) {
            addEquation(item);
        } else {
            expressions.push_back(item);
        }
    }
}

}  // namespace kurvano
