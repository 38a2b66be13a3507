/*
 * Routes each ";"-separated item of the input line to function definitions, equations or plain
 * expressions. It tests for ":=" before "=", so a definition's "=" is never taken for an equation.
 */
#include "app/input_items.h"

#include "expr/text_pieces.h"

namespace kurvano {

void SortInputItems(const std::string& line, FunctionMap& functions, std::vector<std::string>& expressions,
                    const std::function<void(const std::string&)>& addEquation)
{
    for (const std::string& part : SplitDroppingEmpty(line, ';')) {
        const std::string item = TrimBoth(part);
        if (item.empty())
            continue;
        if (item.find(":=") != std::string::npos) {
            // The route is decided on a record of its own; AddDefinition parses again.
            UserFunction route;
            // A ":=" item that does not parse as a definition is still kept, as an expression,
            // rather than dropped.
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
