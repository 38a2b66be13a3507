#pragma once
// The text cursor of the evaluator. It knows characters: white space and comments, keywords,
// identifiers and numbers. Every operation that consumes a token also skips the white space
// and comments after it, so the cursor always rests on the next token or on the end. It throws
// nothing: a failure is part of the result, and the evaluator decides what it stops.

#include <cstddef>
#include <string_view>

namespace kurvano {

// What Scanner::ReadDouble read.
struct ScannedNumber {
    double value;       // 0 when error is set
    const char* error;  // null, or the message: "missing number" or "invalid number"
};

class Scanner {
public:
    // Starts on text (NUL-terminated, kept by the caller), past leading white space and comments.
    explicit Scanner(const char* text) { Set(text); }
    void Set(const char* text);

    const char* GetPos() const { return pos_; }
    void SetPos(const char* pos) { pos_ = pos; }

    bool IsEof() const { return *pos_ == '\0'; }
    bool IsChar(char c) const { return *pos_ == c; }
    // Consumes c when it is next; otherwise nothing moves.
    bool Char(char c) {
        if (*pos_ != c) return false;
        ++pos_;
        SkipSpaces();
        return true;
    }

    // The text a keyword has to equal to match here: the run of ASCII letters, digits and "_"
    // at the cursor (empty when there is none). Nothing moves.
    std::string_view Word() const;
    // Consumes word, as returned by Word() at the cursor.
    void PassWord(std::string_view word);

    // True when an identifier starts here: an ASCII letter, "_" or "$".
    bool IsId() const;
    // Reads the identifier that starts here (only call it when IsId()). The view points into the text.
    std::string_view ReadId();

    // The length of the run of digits and "." at the cursor, after a sign if there is one: the
    // part of a number that costs the most to convert. Nothing moves.
    std::size_t MantissaLength() const;

    // Reads a number: an optional sign, digits with an optional "." and fraction (or "." and
    // digits), and an optional exponent. Fails, with nothing moved, with "missing number" when
    // none starts here or an "e" after the digits has no exponent digits, and with "invalid
    // number" when it is too large to be finite. A number too small for a double reads as zero.
    ScannedNumber ReadDouble();

private:
    // Inline for the common case of a token right after the last one.
    void SkipSpaces() {
        if (static_cast<unsigned char>(*pos_) > ' ' && *pos_ != '/') return;
        SkipSpacesAndComments();
    }
    void SkipSpacesAndComments();

    const char* pos_ = "";
};

}  // namespace kurvano
