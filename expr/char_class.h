#pragma once
// Byte classes shared by the scanner and the parameter substitution.
// Only ASCII counts: a byte of a UTF-8 sequence is never a letter, a digit or white space.

namespace kurvano {

// Every byte from 1 to 32 is white space, the control characters included.
inline bool IsSpaceByte(char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 1 && byte <= 32;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A keyword matches only where none of these follows it. "$" is not among them,
// so in "sin$" the keyword sin matches and "$" is left over.
inline bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

// Identifiers (names of user functions and of their parameters).
inline bool IsIdStart(char c) { return IsLetter(c) || c == '_' || c == '$'; }
inline bool IsIdChar(char c) { return IsIdStart(c) || IsDigit(c); }

}  // namespace kurvano
