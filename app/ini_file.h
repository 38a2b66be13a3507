#pragma once
// The settings file's text format: lines of "key=value". Pure functions over bytes, so the
// rules can be checked without touching a file.
#include <QByteArray>
#include <QList>

struct IniPair {
    QByteArray key;
    QByteArray value;
};

// Pairs in file order; a key may occur more than once.
using IniPairs = QList<IniPair>;

// Reads every line of the form: optional white space, an identifier key (an ASCII letter,
// "_" or "$", then letters, digits, "_" or "$"), optional white space, "=", and the value,
// which is the rest of the line with white space (bytes 9 to 13 and 32) cut from both ends.
// Lines end at a line feed; the last one may lack it. Any other line gives no pair: blank
// lines, comments, section headers, a key without "=", and "@" directives, which this
// reader does not carry out.
IniPairs ParseIniText(const QByteArray& text);

// One "key=value" line per pair, each ended by a single line feed; nothing else.
QByteArray FormatIniText(const IniPairs& pairs);
