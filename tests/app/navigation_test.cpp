// Wheel zoom, drag pan, Ctrl+0 and Esc through real events.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWheelEvent>

#include "app/paint/status_strip.h"
#include "window_fixture.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Cleared by SetUp and by Repainted, so each check counts only the paints since the previous
    // one.
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the window; the filter only watches.
        return false;
    }
};

class NavigationTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->installEventFilter(&counter);
        // Flushes the paints of showing the window, so that clearing the count afterwards starts
        // each test from zero.
        QCoreApplication::processEvents();
        counter.paints = 0;
    }

    QPoint PlotCentre() const
    {
        // The plot begins below the menu bar and the input field; this point lies 250 pixels into
        // it at column 400.
        return QPoint(400, window->menu.height() + window->InputHeight() + 250);
    }

    void Wheel(int dy, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int dx = 0)
    {
        const QPointF pos = PlotCentre();
        // No pixel delta is given; the angle delta (dx, dy) is in eighths of a degree, so 120 is
        // one notch. sendEvent delivers the event at once, so the scale has changed when Wheel
        // returns.
        QWheelEvent event(pos, window->mapToGlobal(pos), QPoint(), QPoint(dx, dy), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.get(), &event);
    }

    // Whether the window asked for a repaint since the last call.
    bool Repainted()
    {
        // Repaints are posted, not done at once, so pending events are processed before the count
        // is read.
        QCoreApplication::processEvents();
        const bool painted = counter.paints > 0;
        counter.paints = 0;
        return painted;
    }

    // The world point under a window position.
    QPointF WorldAt(QPoint windowPos) const
    {
        const PlotGeometry g = Geometry();
        const double px = windowPos.x();
        // Window y becomes plot y by removing the heights of the menu bar and the input field.
        const double py = windowPos.y() - window->menu.height() - window->InputHeight();
        // Inverts px = x0 + wx·u and py = y0 − wy·u; world y grows upward while pixel y grows
        // downward.
        return {(px - g.x0) / g.u, (g.y0 - py) / g.u};
    }

    PaintCounter counter;
};

TEST_F(NavigationTest, OneWheelNotchIsOneZoomStep)
{
    // Each case starts at scale 9: a forward notch divides by 1.1 (about 8.18), Shift gives 7.5,
    // Ctrl divides by 1.01 and a backward notch multiplies by 1.1 to 9.9.
    const struct {
        const char* name;
        int delta;
        Qt::KeyboardModifiers modifiers;
        double scale;
    } cases[] = {
        {"forward", 120, Qt::NoModifier, 9 / 1.1},
        {"shift", 120, Qt::ShiftModifier, 7.5},
        {"ctrl", 120, Qt::ControlModifier, 9 / 1.01},
        {"ctrl wins over shift", 120, Qt::ControlModifier | Qt::ShiftModifier, 9 / 1.01},
        {"alt plays no part", 120, Qt::AltModifier, 9 / 1.1},
        {"backward", -120, Qt::NoModifier, 9.9},
        {"three notches at once are one step", -360, Qt::NoModifier, 9.9},
    };
    // The last case shows that -360 makes a single step of 9.9, not three steps to 11.979.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->scale = 9;
        Wheel(c.delta, c.modifiers);
        EXPECT_NEAR(window->scale, c.scale, 1e-12);
        EXPECT_TRUE(Repainted());
    }
}

TEST_F(NavigationTest, ZoomStopsAtItsLimitsAndStillRepaints)
{
    // At the floor of 0.01 and the ceiling of 100 the scale stays put, yet a repaint still
    // follows.
    window->scale = 0.01;
    Wheel(120);
    EXPECT_EQ(window->scale, 0.01);
    EXPECT_TRUE(Repainted());
    window->scale = 100;
    Wheel(-120);
    EXPECT_EQ(window->scale, 100);
    EXPECT_TRUE(Repainted());
    // 0.0105 / 1.1 is about 0.00955, below the floor, so the step is clamped to 0.01 rather than
    // refused.
    window->scale = 0.0105;
    Wheel(120);
    EXPECT_EQ(window->scale, 0.01);
}

TEST_F(NavigationTest, SmallDeltasAddUpToOneStep)
{
    // Each delta of 30 is a quarter notch, so three of them leave the scale at 9 with no repaint.
    for (int i = 0; i < 3; ++i) {
        Wheel(30);
        EXPECT_EQ(window->scale, 9.0);
        EXPECT_FALSE(Repainted());
    }
    // The fourth brings the sum to 120, which makes exactly one step.
    Wheel(30);
    EXPECT_NEAR(window->scale, 9 / 1.1, 1e-12);
    EXPECT_TRUE(Repainted());
    // 60 alone stays below 120, so no second step is taken.
    Wheel(60);  // the sum started again from 0
    EXPECT_NEAR(window->scale, 9 / 1.1, 1e-12);
}

TEST_F(NavigationTest, AltTurnedWheelStillZooms)
{
    // Under X11 Qt reports a vertical wheel as horizontal while Alt is held.
    Wheel(0, Qt::AltModifier, 120);
    EXPECT_NEAR(window->scale, 9 / 1.1, 1e-12);
    // A backward Ctrl notch multiplies by 1.01, giving 9 / 1.1 × 1.01.
    Wheel(0, Qt::AltModifier | Qt::ControlModifier, -120);
    EXPECT_NEAR(window->scale, 9 / 1.1 * 1.01, 1e-12);
}

TEST_F(NavigationTest, ZeroAndSidewaysDeltasChangeNothing)
{
    // Neither a zero delta nor a purely horizontal one without Alt zooms or repaints.
    Wheel(0);
    Wheel(0, Qt::NoModifier, 120);
    EXPECT_EQ(window->scale, 9.0);
    EXPECT_FALSE(Repainted());
}

TEST_F(NavigationTest, ZoomKeepsTheCentrePoint)
{
    window->offset = QPointF(1.25, -3.5);
    for (int delta : {120, 120, -120, 120, -120, -120, -120})
        Wheel(delta);
    // Zooming about the plot centre changes only the scale, never the offset.
    EXPECT_EQ(window->offset, QPointF(1.25, -3.5));
    // Column 399 on the plot's middle row must show world x -1.25, the negated offset, within half
    // a pixel at the final scale.
    const QPointF centre = WorldAt(QPoint(399, 0) + QPoint(0, PlotCentre().y()));
    EXPECT_NEAR(centre.x(), -1.25, 1e-9 + 0.5 / Geometry().u);
}

TEST_F(NavigationTest, DragMovesThePictureWithTheMouse)
{
    const QPoint start = PlotCentre() + QPoint(-100, 40);
    // The world point under the press must stay under the cursor after every move, which is what
    // makes the drag follow the mouse.
    const QPointF grabbed = WorldAt(start);
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_TRUE(window->dragging);
    QPoint pos = start;
    for (QPoint step : {QPoint(37, -11), QPoint(52, 80), QPoint(-13, 5)}) {
        pos += step;
        QTest::mouseMove(window.get(), pos);
        const QPointF under = WorldAt(pos);
        EXPECT_NEAR(under.x(), grabbed.x(), 1e-9);
        EXPECT_NEAR(under.y(), grabbed.y(), 1e-9);
    }
    EXPECT_TRUE(Repainted());
    // Back to the start: the view is as before.
    QTest::mouseMove(window.get(), start);
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_FALSE(window->dragging);
    EXPECT_NEAR(window->offset.x(), 0, 1e-12);
    EXPECT_NEAR(window->offset.y(), 0, 1e-12);
}

TEST_F(NavigationTest, APanHoldsNoGrabThatAModalBoxCouldNotUndo)
{
    // Qt sends the moves and the release to the pressed window by itself; an explicit grab
    // would outlive a quit question opened mid-drag and keep the mouse from the box.
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, PlotCentre());
    ASSERT_TRUE(window->dragging);
    // No widget may hold the mouse grab while the drag is in progress.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, PlotCentre());
}

TEST_F(NavigationTest, PressOnTheInputFieldStartsNoPan)
{
    // Two pixels below the menu bar lies inside the input field.
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, window->menu.height() + 2));
    EXPECT_FALSE(window->dragging);
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, window->menu.height() + 2));
    // A release with no pan in progress changes nothing either.
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, PlotCentre());
    EXPECT_FALSE(window->dragging);
    EXPECT_EQ(window->offset, QPointF(0, 0));
}

TEST_F(NavigationTest, AfterAPanTheStatusStripShowsTheNewView)
{
    // u = 499 / 9: a drag of 100 pixels right and 50 down moves the view by 100 / u and 50 / u.
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, PlotCentre());
    QTest::mouseMove(window.get(), PlotCentre() + QPoint(100, 50));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, PlotCentre() + QPoint(100, 50));
    // 100 × 9 / 499 is about 1.804, and moving down gives -0.902; the strip rounds both to two
    // decimals.
    EXPECT_NEAR(window->offset.x(), 100 * 9 / 499.0, 1e-12);
    EXPECT_NEAR(window->offset.y(), -50 * 9 / 499.0, 1e-12);
    EXPECT_EQ(StatusOffsetText(window->offset), QStringLiteral("位移: (1.80, -0.90)"));
    EXPECT_EQ(StatusViewText(Geometry()), QStringLiteral("视图: x[-9.0, 5.4] y[-3.6, 5.4]"));
}

TEST_F(NavigationTest, CtrlZeroFromTheInputFieldResetsTheViewButNotTheKeypadZero)
{
    // The field would take Ctrl+Alt+0 as AltGr+0 and a Ctrl+keypad 0 as text.
    const struct {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        bool resets;
        const char* typed;
    } cases[] = {
        {"ctrl", Qt::ControlModifier, true, ""},
        {"ctrl shift", Qt::ControlModifier | Qt::ShiftModifier, true, ""},
        {"ctrl alt", Qt::ControlModifier | Qt::AltModifier, true, ""},
        {"ctrl alt shift", Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, true, ""},
        {"ctrl keypad", Qt::ControlModifier | Qt::KeypadModifier, false, ""},
        {"ctrl shift keypad", Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier, false, ""},
        {"without ctrl", Qt::NoModifier, false, "0"},
    };
    QWidget* field = FocusedField();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restores an empty field, scale 3 and offset (2, -7); a reset shows as scale 9
        // and offset (0, 0).
        window->input.clear();
        window->scale = 3;
        window->offset = QPointF(2, -7);
        QTest::keyClick(field, Qt::Key_0, c.modifiers);
        EXPECT_EQ(window->scale, c.resets ? 9.0 : 3.0);
        EXPECT_EQ(window->offset, c.resets ? QPointF(0, 0) : QPointF(2, -7));
        // The keypad cases neither reset nor type anything, while the case without Ctrl types "0"
        // into the field.
        EXPECT_EQ(window->input.text(), QString::fromLatin1(c.typed));
    }
}

TEST_F(NavigationTest, CtrlZeroResetsAgainOnItsRelease)
{
    QWidget* field = FocusedField();
    QTest::keyPress(field, Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
    // Set between press and release so that a second reset on the release can be seen.
    window->scale = 3;
    QTest::keyRelease(field, Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(window->scale, 9.0);
    EXPECT_EQ(window->input.text(), QString());
}

TEST_F(NavigationTest, EscAsksAndNoKeepsTheWindow)
{
    window->offset = QPointF(1, 1);
    QString question;
    // Queued before the Esc press, so it runs inside the question box's loop and answers No.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(QMessageBox::No)->click();
    });
    QTest::keyClick(FocusedField(), Qt::Key_Escape);
    EXPECT_EQ(question, QStringLiteral("是否确定退出程序？"));
    EXPECT_TRUE(window->isVisible());
    // After No the window stays visible and the view is untouched.
    EXPECT_EQ(window->offset, QPointF(1, 1));
}

TEST_F(NavigationTest, EscAnsweredYesEndsTheLoopWithCodeZero)
{
    QWidget* field = FocusedField();
    // The outer timer makes the Esc press happen inside exec, and the inner one, queued before
    // that press, answers Yes in the box's loop so that exec returns 0.
    QTimer::singleShot(0, [field] {
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->button(QMessageBox::Yes)->click();
        });
        QTest::keyClick(field, Qt::Key_Escape);
    });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(NavigationTest, ShiftEscIsPassedOn)
{
    bool asked = false;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            box->button(QMessageBox::No)->click();
        }
    });
    QTest::keyClick(FocusedField(), Qt::Key_Escape, Qt::ShiftModifier);
    // Gives the queued check a chance to run; since Shift+Esc opens no box, asked stays false.
    QCoreApplication::processEvents();
    EXPECT_FALSE(asked);
}

}  // namespace
