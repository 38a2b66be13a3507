/*
 * Converts only the front of a plot text: the head cut to the wanted UTF-16 units, then only
 * enough UTF-8 tail bytes decoded to fill the room left.
 */
#include "app/paint/plot_text.h"

#include <algorithm>

TextPrefix PrefixOf(const PlotText& text, qsizetype units)
{
    TextPrefix prefix{text.head.left(units), text.head.size() <= units && text.tail.empty()};
    const qsizetype room = units - text.head.size();
    if (room > 0 && !text.tail.empty()) {
        // A UTF-16 unit takes at most three UTF-8 bytes; cut before a character's first byte.
        std::size_t bytes = std::min(text.tail.size(), static_cast<std::size_t>(room) * 3);
        while (bytes > 0 && bytes < text.tail.size() && (static_cast<unsigned char>(text.tail[bytes]) & 0xC0) == 0x80)
            --bytes;
        QString tail = QString::fromUtf8(text.tail.data(), static_cast<qsizetype>(bytes));
        prefix.whole = bytes == text.tail.size() && tail.size() <= room;
        tail.truncate(room);
        prefix.text += tail;
    }
    // Cutting at room or at units can split a surrogate pair; its lone high half is dropped, so
    // the prefix may be one unit short.
    if (!prefix.whole && !prefix.text.isEmpty() && prefix.text.back().isHighSurrogate())
        prefix.text.chop(1);
    return prefix;
}
