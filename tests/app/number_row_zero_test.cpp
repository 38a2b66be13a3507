// Which key events are the 0 of the number row.
#include <gtest/gtest.h>

#include "app/number_row_zero.h"

namespace {

TEST(NumberRowZero, KeyCodeDecidesUnderX11AndWayland)
{
    // Shift turns the number row's 0 (key code 19) into ")" on a US layout; the keypad's 0 has
    // a key code of its own (90).
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        quint32 keyCode;
        bool zero;
    } cases[] = {
        {"shifted on the number row", Qt::Key_ParenRight, Qt::ControlModifier | Qt::ShiftModifier, 19, true},
        {"plain on the number row", Qt::Key_0, Qt::ControlModifier, 19, true},
        {"on the keypad", Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, 90, false},
        {"shifted 9", Qt::Key_ParenLeft, Qt::ControlModifier | Qt::ShiftModifier, 18, false},
    };
    for (const char* platform : {"xcb", "wayland", "wayland-egl"})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << platform << ": " << c.name);
            const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.keyCode, 0, 0);
            EXPECT_EQ(IsNumberRowZero(event, QString::fromLatin1(platform)), c.zero);
        }
}

TEST(NumberRowZero, KeyDecidesElsewhere)
{
    // Other platforms' key codes mean other things (the same key is 11 on Windows).
    const QKeyEvent zero(QEvent::KeyPress, Qt::Key_0, Qt::ControlModifier, 11, 0, 0);
    const QKeyEvent keypad(QEvent::KeyPress, Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, 82, 0, 0);
    const QKeyEvent paren(QEvent::KeyPress, Qt::Key_ParenRight, Qt::ControlModifier | Qt::ShiftModifier, 19, 0, 0);
    EXPECT_TRUE(IsNumberRowZero(zero, "windows"));
    EXPECT_TRUE(IsNumberRowZero(zero, "offscreen"));
    EXPECT_FALSE(IsNumberRowZero(keypad, "windows"));
    EXPECT_FALSE(IsNumberRowZero(paren, "offscreen"));
}

}  // namespace
