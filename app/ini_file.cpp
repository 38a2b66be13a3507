/*
 * Parses settings text line by line into key/value pairs and writes pairs back as lines.
 * ParseIniText cuts the text at line feeds and hands each line to ParseIniLine. That function
 * appends a pair only when the line starts, after white space, with a key built from the
 * classifier helpers, followed by optional white space and "=". FormatIniText goes the other way
 * and neither trims nor checks what it writes.
 */
#include "app/ini_file.h"

namespace {

bool IsIniSpace(char c)
{
    // Bytes 9 to 13 include the carriage return, so the stray one a CRLF file leaves at the end of
    // each line is trimmed off the value.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsKeyStart(char c)
{
    return IsAsciiLetter(c) || c == '_' || c == '$';
}

bool IsKeyPart(char c)
{
    return IsKeyStart(c) || (c >= '0' && c <= '9');
}

QByteArray TrimIniSpace(QByteArrayView bytes)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && IsIniSpace(bytes[begin]))
        ++begin;
    while (end > begin && IsIniSpace(bytes[end - 1]))
        --end;
    return bytes.sliced(begin, end - begin).toByteArray();
}

// Adds the pair of one line (without its line feed) when the line holds one.
void ParseIniLine(QByteArrayView line, IniPairs& pairs)
{
    qsizetype at = 0;
    const qsizetype size = line.size();
    while (at < size && IsIniSpace(line[at]))
        ++at;
    // Comments, section headers and "@" lines stop here, because their first byte cannot start a
    // key.
    if (at == size || !IsKeyStart(line[at]))
        return;
    const qsizetype keyBegin = at;
    while (at < size && IsKeyPart(line[at]))
        ++at;
    const QByteArrayView key = line.sliced(keyBegin, at - keyBegin);
    while (at < size && IsIniSpace(line[at]))
        ++at;
    // A key followed by anything but "=" gives no pair: in "a b=1" the scan stops at "b".
    if (at == size || line[at] != '=')
        return;
    // The value may be empty, as for "k=", and it keeps any further "=" it contains.
    pairs.append({key.toByteArray(), TrimIniSpace(line.sliced(at + 1))});
}

} // namespace

IniPairs ParseIniText(const QByteArray& text)
{
    IniPairs pairs;
    const QByteArrayView all(text);
    qsizetype lineBegin = 0;
    while (lineBegin < all.size()) {
        qsizetype lineEnd = all.indexOf('\n', lineBegin);
        if (lineEnd < 0)
            lineEnd = all.size();
        ParseIniLine(all.sliced(lineBegin, lineEnd - lineBegin), pairs);
        // A final line feed leaves lineBegin equal to the size, so no empty trailing line is
        // parsed.
        lineBegin = lineEnd + 1;
    }
    return pairs;
}

QByteArray FormatIniText(const IniPairs& pairs)
{
    QByteArray text;
    for (const IniPair& pair : pairs)
        text += pair.key + '=' + pair.value + '\n';
    return text;
}
