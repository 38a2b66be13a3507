#pragma once

#include <QString>

// The plain text of a text in the bracketed rich-text markup of the help box: "&" outside a
// group ends a paragraph, a group "[codes text]" shows its text without its format codes,
// and "`" shows the next character as it is.
QString RichTextToPlain(const QString& markup);
