#include "app/number_row_zero.h"

namespace {
// The key code of the number row's 0 under X11 and Wayland (evdev's KEY_0 plus 8), the same
// key on every layout.
constexpr quint32 kZeroKeyCode = 19;
}  // namespace

bool IsNumberRowZero(const QKeyEvent& event, const QString& platform)
{
    if (event.modifiers() & Qt::KeypadModifier)
        return false;
    // With Shift held, X11 and Wayland report the key by its shifted symbol (")" on a US
    // layout), so there the key's code decides.
    const bool xkbKeyCodes = platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    if (xkbKeyCodes && event.nativeScanCode() != 0)
        return event.nativeScanCode() == kZeroKeyCode;
    return event.key() == Qt::Key_0;
}
