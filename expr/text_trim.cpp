/*
 * Copies a string without the spaces and the tab to carriage-return bytes at either end; an
 * all-blank string gives an empty one.
 */
#include "expr/text_trim.h"

namespace kurvano {

namespace {
bool IsTrimmed(char c)
{
    return c == ' ' || (c >= 9 && c <= 13);
}
}  // namespace

std::string TrimBoth(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsTrimmed(text[begin]))
        ++begin;
    while (end > begin && IsTrimmed(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

}  // namespace kurvano
