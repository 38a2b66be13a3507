/*
 * Copies text without the whitespace at its ends, or cuts it at each separator byte and keeps only
 * the parts that are not empty.
 */
#include "expr/text_pieces.h"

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
    // Stopping at begin keeps an all-blank text from being scanned twice and gives an empty
    // result.
    while (end > begin && IsTrimmed(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::vector<std::string> SplitDroppingEmpty(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // After the last part, end is text.size() and start moves one past it, which ends the loop;
    // ",a,,b," gives "a" and "b".
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace kurvano
