// The scanner's run over white space and comments, in a file of its own to be compiled with its
// loops aligned (see CMakeLists.txt).
#include "expr/scanner.h"

#include "expr/char_class.h"

namespace kurvano {

void Scanner::SkipSpacesAndComments() {
    const char* p = pos_;  // a local cursor the compiler keeps in a register
    for (;;) {
        if (IsSpaceByte(*p)) {
            ++p;
        } else if (p[0] == '/' && p[1] == '/') {
            p += 2;
            while (*p != '\0' && *p != '\n') ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            p += 2;
            while (*p != '\0' && !(p[0] == '*' && p[1] == '/')) ++p;
            if (*p != '\0') p += 2;
        } else {
            pos_ = p;
            return;
        }
    }
}

}  // namespace kurvano
