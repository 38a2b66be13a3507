#pragma once
// A text of the plot whose tail may be a pasted megabyte: only as much of it is converted and
// laid out as can show.

#include <QString>
#include <string_view>

// A short head in UTF-16 followed by a tail in UTF-8, as a legend's number and its item.
struct PlotText {
    QString head;
    std::string_view tail;
};

// The first `units` UTF-16 code units of a text, fewer where it ends or where the last would
// be half of a surrogate pair; whether that is the whole text.
struct TextPrefix {
    QString text;
    bool whole = false;
};
TextPrefix PrefixOf(const PlotText& text, qsizetype units);
