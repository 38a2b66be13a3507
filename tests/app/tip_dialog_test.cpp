// The tips dialog as a real widget on the offscreen platform; its modal runs are answered
// from a timer, with the settings file in a temporary configuration folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/tip_dialog.h"
#include "config_folder.h"

namespace {

// The dialog's tips must equal these five strings, in this order.
const QStringList expectedTips = {
    "函数表达式之间用分号隔开.",
    "在用鼠标滚轮缩放图像时, 按住Shift会加速缩放.",
    "在用鼠标滚轮缩放图像时, 按住Ctrl会缓慢缩放.",
    "按Ctrl+0回到平移前的位置, 缩放也恢复默认值.",
    "按鼠标右键可以设置是否显示坐标轴和网格.",
};

// The base fixture gives each test a temporary configuration folder, with WriteSettings,
// ReadSettings and Path on its settings file.
class TipDialogTest : public ConfigFolderTest {};

// Acts on the tips dialog once its modal loop runs; `act` is expected to close it.
void WhenTipDialogOpens(std::function<void(TipDialog&)> act)
{
    // A zero-delay timer runs only once the event loop turns, which is inside the modal loop of
    // exec or ShowTips, so this must be called before that blocking call.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<TipDialog*>(QApplication::activeModalWidget());
        // Closing whatever other modal widget is open lets the blocking call return, so the test
        // fails instead of hanging.
        if (!dialog) {
            ADD_FAILURE() << "no tips dialog is open";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        act(*dialog);
        // If `act` left the dialog open, OnClose ends the modal loop so that the blocking call
        // still returns.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the tips dialog stayed open";
            dialog->OnClose();
        }
    });
}

void ClickCheckBox(QCheckBox& box)
{
    // A real mouse click six pixels in from the left, at half the height, so the toggle goes
    // through the check box's own mouse handling rather than setChecked.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box.height() / 2));
}

QRect FromEdges(int left, int top, int right, int bottom)
{
    // Right and bottom are exclusive edges: FromEdges(20, 20, 380, 120) gives a 360 by 100
    // rectangle whose inclusive right() is 379.
    return QRect(left, top, right - left, bottom - top);
}

// --- Construction ---

TEST_F(TipDialogTest, StartsAtFirstTipWithItsTextsAndControls)
{
    TipDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "贴示");
    EXPECT_EQ(dialog.tips, expectedTips);
    // UTF-8 byte counts pin each character: tip 0 is twelve three-byte characters and an ASCII
    // full stop, 12 * 3 + 1 = 37.
    const int byteLengths[] = {37, 62, 61, 60, 58};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dialog.tips.value(i).toUtf8().size(), byteLengths[i]) << "tip " << i;
    EXPECT_EQ(dialog.current, 0);
    EXPECT_EQ(dialog.text.text(), expectedTips[0]);
    EXPECT_EQ(dialog.next.text(), "&Next");
    EXPECT_EQ(dialog.close.text(), "&Close");
    EXPECT_EQ(dialog.dontShow.text(), "启动时不显示贴示");
    EXPECT_FALSE(dialog.dontShow.isChecked());

    // Keyboard focus moves through the controls in the order they were added.
    EXPECT_EQ(dialog.next.nextInFocusChain(), &dialog.close);
    EXPECT_EQ(dialog.close.nextInFocusChain(), &dialog.dontShow);
}

TEST_F(TipDialogTest, LabelUsesApplicationFontAtSixteenPixels)
{
    TipDialog dialog;
    // The label keeps the application's font family and sets only its pixel size.
    EXPECT_EQ(dialog.text.font().pixelSize(), 16);
    EXPECT_EQ(dialog.text.font().family(), QApplication::font().family());
    EXPECT_EQ(dialog.text.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

struct CheckBoxCase {
    const char* name;
    // With no value, no settings file is written before the dialog is built.
    std::optional<QByteArray> settings;
    bool checked;
};

void PrintTo(const CheckBoxCase& c, std::ostream* os)
{
    *os << c.name;
}

// Whitespace around key and value and a CRLF ending still read as ticked; any other key leaves the
// box clear.
const CheckBoxCase checkBoxCases[] = {
    {"NoFile", std::nullopt, false},
    {"One", "DontShowTip=1\n", true},
    {"OneWithWhiteSpace", "  DontShowTip = 1 \r\n", true},
    {"Zero", "DontShowTip=0\n", false},
    {"OtherKeysOnly", "A=1\n", false},
};

class TipDialogCheckBox : public TipDialogTest,
                          public ::testing::WithParamInterface<CheckBoxCase> {};

TEST_P(TipDialogCheckBox, StartsFromSettingsFile)
{
    if (GetParam().settings)
        WriteSettings(GetParam().settings->toStdString());
    TipDialog dialog;
    EXPECT_EQ(dialog.dontShow.isChecked(), GetParam().checked);
}

INSTANTIATE_TEST_SUITE_P(TipSettings, TipDialogCheckBox, ::testing::ValuesIn(checkBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Geometry ---

// A minimised modal dialog would leave the main window blocked with nothing to unblock it.
TEST_F(TipDialogTest, IsSizeableWithMaximiseButtonAndCloseBoxButCannotBeMinimised)
{
    TipDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // As the widget asks for them, and as the window system is told.
    for (const Qt::WindowFlags flags : {dialog.windowFlags(), dialog.windowHandle()->flags()}) {
        // WindowType_Mask keeps the window type apart from the hint bits tested below.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    }
    // The dialog takes any size it is given, so it has no fixed size.
    dialog.resize(640, 480);
    EXPECT_EQ(dialog.size(), QSize(640, 480));
}

TEST_F(TipDialogTest, ControlsKeepToTheirEdgesWhenResized)
{
    struct Layout {
        QSize size;
        QRect text, next, close, dontShow;
    };
    // At each size the label stays at (20, 20)-(380, 120), even past the right edge of a 350-wide
    // window. Close keeps 20 pixels from the right and bottom edges: at 640 by 480 it ends at 620
    // and 460. Next sits 10 pixels left of Close, and the check box stays at x 20, five pixels
    // inside the buttons' height.
    const Layout layouts[] = {
        {{400, 250}, FromEdges(20, 20, 380, 120), FromEdges(220, 200, 300, 230),
         FromEdges(310, 200, 380, 230), FromEdges(20, 205, 220, 225)},
        {{640, 480}, FromEdges(20, 20, 380, 120), FromEdges(460, 430, 540, 460),
         FromEdges(550, 430, 620, 460), FromEdges(20, 435, 220, 455)},
        {{350, 200}, FromEdges(20, 20, 380, 120), FromEdges(170, 150, 250, 180),
         FromEdges(260, 150, 330, 180), FromEdges(20, 155, 220, 175)},
    };
    TipDialog dialog;
    // The dialog starts at 400 by 250 before it is shown.
    EXPECT_EQ(dialog.size(), QSize(400, 250));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(::testing::Message() << layout.size.width() << "x" << layout.size.height());
        dialog.resize(layout.size);
        EXPECT_EQ(dialog.size(), layout.size);
        EXPECT_EQ(dialog.text.geometry(), layout.text);
        EXPECT_EQ(dialog.next.geometry(), layout.next);
        EXPECT_EQ(dialog.close.geometry(), layout.close);
        EXPECT_EQ(dialog.dontShow.geometry(), layout.dontShow);
    }
}

TEST_F(TipDialogTest, OpensCentredOnScreenNotOverItsParent)
{
    QWidget parent;
    parent.setGeometry(0, 0, 200, 150);
    parent.show();
    TipDialog dialog(&parent);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_EQ(dialog.size(), QSize(400, 250));
    // Centred on the screen's available area, within two pixels for rounding, and not over the 200
    // by 150 parent at the corner.
    EXPECT_LE((dialog.geometry().center() - screen.center()).manhattanLength(), 2);
}

// --- Stepping through the tips ---

TEST_F(TipDialogTest, NextStepsThroughTipsAndWrapsAround)
{
    TipDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The index wraps modulo five: the fifth press returns to tip 0.
    const int expectedIndex[] = {1, 2, 3, 4, 0, 1, 2, 3, 4, 0};
    for (int press = 0; press < 10; ++press) {
        SCOPED_TRACE(::testing::Message() << "press " << press + 1);
        QTest::mouseClick(&dialog.next, Qt::LeftButton);
        EXPECT_EQ(dialog.current, expectedIndex[press]);
        EXPECT_EQ(dialog.text.text(), expectedTips[expectedIndex[press]]);
    }
    // Next never closes the dialog.
    EXPECT_TRUE(dialog.isVisible());
}

// --- Closing ---

struct ClosingWay {
    const char* name;
    // Each way closes a dialog that is already running modally.
    std::function<void(TipDialog&)> close;
};

void PrintTo(const ClosingWay& c, std::ostream* os)
{
    *os << c.name;
}

const ClosingWay closingWays[] = {
    {"CloseButton", [](TipDialog& d) { QTest::mouseClick(&d.close, Qt::LeftButton); }},
    {"CloseBox", [](TipDialog& d) { d.windowHandle()->close(); }},
    {"CloseEvent", [](TipDialog& d) { static_cast<QWidget&>(d).close(); }},
};

class TipDialogClosing : public TipDialogTest,
                         public ::testing::WithParamInterface<ClosingWay> {};

TEST_P(TipDialogClosing, EndsModalLoopAccepted)
{
    TipDialog dialog;
    WhenTipDialogOpens(GetParam().close);
    // Every way gives Accepted, even the close box, for which a plain QDialog would give Rejected.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_P(TipDialogClosing, StoresCheckBox)
{
    WriteSettings("A=x\nDontShowTip=0\n");
    WhenTipDialogOpens([close = GetParam().close](TipDialog& dialog) {
        ClickCheckBox(dialog.dontShow);
        EXPECT_TRUE(dialog.dontShow.isChecked());
        close(dialog);
    });
    // ShowTips blocks in the modal loop until the posted action closes it. The other pair stays
    // and only the tip value changes.
    ShowTips(nullptr);
    EXPECT_EQ(ReadSettings(), "A=x\nDontShowTip=1\n");
}

INSTANTIATE_TEST_SUITE_P(TipClosingWays, TipDialogClosing, ::testing::ValuesIn(closingWays),
                         [](const auto& info) { return std::string(info.param.name); });

// Beyond the access keys of its two buttons the dialog takes no keys: Esc does not close it and
// Enter presses no button.
TEST_F(TipDialogTest, EscAndEnterDoNothing)
{
    WhenTipDialogOpens([](TipDialog& dialog) {
        dialog.next.setFocus();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Return);
        // Enter is sent to the focused Next button as well, since a focused push button could take
        // it itself.
        QTest::keyClick(&dialog.next, Qt::Key_Enter);
        EXPECT_TRUE(dialog.isVisible());
        // The index stays 0, so none of the three keys pressed Next.
        EXPECT_EQ(dialog.current, 0);
        dialog.OnClose();
    });
    ShowTips(nullptr);
}

TEST_F(TipDialogTest, FirstClosingCreatesFileWithUntouchedBox)
{
    WhenTipDialogOpens([](TipDialog& dialog) { dialog.OnClose(); });
    ShowTips(nullptr);
    // With no settings file, closing with the box untouched still creates the file holding a zero.
    EXPECT_EQ(ReadSettings(), "DontShowTip=0\n");
}

TEST_F(TipDialogTest, TickingAndNextWriteNothingUntilClosed)
{
    WhenTipDialogOpens([this](TipDialog& dialog) {
        ClickCheckBox(dialog.dontShow);
        QTest::mouseClick(&dialog.next, Qt::LeftButton);
        EXPECT_TRUE(dialog.dontShow.isChecked());
        EXPECT_EQ(dialog.current, 1);
        // Neither the tick nor Next writes the file; only closing stores the box.
        EXPECT_FALSE(QFileInfo::exists(Path()));
        QTest::mouseClick(&dialog.close, Qt::LeftButton);
    });
    ShowTips(nullptr);
    EXPECT_EQ(ReadSettings(), "DontShowTip=1\n");
}

TEST_F(TipDialogTest, StoredOneOpensTickedAndClearingStoresZero)
{
    WriteSettings("DontShowTip=1\n");
    WhenTipDialogOpens([](TipDialog& dialog) {
        EXPECT_TRUE(dialog.dontShow.isChecked());
        ClickCheckBox(dialog.dontShow);
        dialog.OnClose();
    });
    ShowTips(nullptr);
    EXPECT_EQ(ReadSettings(), "DontShowTip=0\n");
}

TEST_F(TipDialogTest, EveryShowingStartsAtFirstTip)
{
    WhenTipDialogOpens([](TipDialog& dialog) {
        for (int press = 0; press < 3; ++press)
            QTest::mouseClick(&dialog.next, Qt::LeftButton);
        EXPECT_EQ(dialog.current, 3);
        ClickCheckBox(dialog.dontShow);
        dialog.OnClose();
    });
    ShowTips(nullptr);

    WhenTipDialogOpens([](TipDialog& dialog) {
        // The index is not kept between showings but the box is: it comes back ticked from the
        // file the first closing wrote.
        EXPECT_EQ(dialog.current, 0);
        EXPECT_EQ(dialog.text.text(), expectedTips[0]);
        EXPECT_TRUE(dialog.dontShow.isChecked());
        dialog.OnClose();
    });
    ShowTips(nullptr);
}

} // namespace
