/*
 * Turns the help box's markup into plain text in one pass, tracking the depth of open groups and
 * whether the scan is still among a group's format codes.
 */
#include "app/rich_text.h"

QString RichTextToPlain(const QString& markup)
{
    QString plain;
    int depth = 0;
    bool inCodes = false;  // between a group's "[" and the space that ends its format codes
    for (int i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        // An escape also keeps a following "[" or "]" out of the depth count; among format codes,
        // the escaped character is dropped with them.
        if (c == '`' && i + 1 < markup.size()) {
            if (!inCodes)
                plain += markup[++i];
            else
                ++i;
        } else if (c == '[') {
            ++depth;
            inCodes = true;
        } else if (inCodes) {
            if (c == ' ')
                inCodes = false;
            else if (c == ']') {
                inCodes = false;
                --depth;
            }
        } else if (c == ']' && depth > 0) {
            --depth;
        } else if (c == '&' && depth == 0) {
            plain += '\n';
        } else {
            // Also keeps a "]" with no open group and an "&" inside a group as text.
            plain += c;
        }
    }
    return plain;
}
