#pragma once

#include <QKeyEvent>
#include <QString>

// Whether the key event is the 0 of the number row (not the keypad's), under the Qt platform
// of that name.
bool IsNumberRowZero(const QKeyEvent& event, const QString& platform);
