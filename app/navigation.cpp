// Wheel zoom, drag pan, Ctrl+0 and the quit question on Esc.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "app/number_row_zero.h"
#include "app/plot_geometry.h"
#include "app/vexilon.h"

namespace {
// Qt's angle delta of one notch of a plain mouse wheel.
constexpr int kWheelNotch = 120;

// Qt's line edit types no text while Ctrl or Ctrl+Shift is held, but the keypad's flag lets a
// Ctrl+keypad digit slip past that rule.
bool IsCtrlKeypadText(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    return (modifiers & Qt::KeypadModifier) && !event.text().isEmpty() &&
           (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier));
}

}  // namespace

bool Vexilon::eventFilter(QObject* watched, QEvent* event)
{
    // The input field almost always holds the focus, and it would take some of the window's
    // keys as text (Ctrl+Alt+0, being AltGr+0 to Qt): the window sees every key first.
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (watched != &input || !keyEvent)
        return QWidget::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    return Key(key) || (event->type() == QEvent::KeyPress && IsCtrlKeypadText(key));
}

void Vexilon::wheelEvent(QWheelEvent* event)
{
    // Under X11 Qt turns a vertical wheel into a horizontal one while Alt is held; Alt has no
    // say in zooming, so its turns count as the vertical ones they were.
    const QPoint delta = event->angleDelta();
    const bool altTurned = (event->modifiers() & Qt::AltModifier) && delta.y() == 0;
    MouseWheel(ToView(event->position()), altTurned ? delta.x() : delta.y(), event->modifiers());
    event->accept();
}

void Vexilon::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        LeftDown(ToView(event->position()));
    else if (event->button() == Qt::RightButton)
        RightDown();
}

void Vexilon::mouseMoveEvent(QMouseEvent* event)
{
    MouseMove(ToView(event->position()));
}

void Vexilon::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        LeftUp(ToView(event->position()));
}

void Vexilon::keyPressEvent(QKeyEvent* event)
{
    if (!Key(*event))
        QWidget::keyPressEvent(event);
}

void Vexilon::keyReleaseEvent(QKeyEvent* event)
{
    if (!Key(*event))
        QWidget::keyReleaseEvent(event);
}

void Vexilon::MouseWheel(QPoint, int zdelta, Qt::KeyboardModifiers modifiers)
{
    // Touchpads and fine wheels send many small deltas, and sideways or phase events a
    // vertical delta of 0: only a whole notch's worth makes one step.
    if (zdelta == 0)
        return;
    wheelRemainder += zdelta;
    if (std::abs(wheelRemainder) < kWheelNotch)
        return;
    const bool zoomOut = wheelRemainder < 0;
    wheelRemainder = 0;
    const double factor = (modifiers & Qt::ControlModifier) ? 1.01
                          : (modifiers & Qt::ShiftModifier) ? 1.2
                                                            : 1.1;
    scale = std::clamp(zoomOut ? scale * factor : scale / factor, 0.01, 100.0);
    update();
}

void Vexilon::LeftDown(QPoint p)
{
    if (p.y() <= InputHeight())
        return;
    // Qt keeps sending moves and the release to this window while the button is held.
    dragging = true;
    lastPoint = p;
}

void Vexilon::MouseMove(QPoint p)
{
    if (!dragging)
        return;
    const PlotGeometry g = MakeViewGeometry(ClientSize(), InputHeight(), scale, offset);
    if (g.H <= 0)
        return;
    // In plot pixels, so that the point grabbed stays under the cursor.
    offset.rx() += (p.x() - lastPoint.x()) / g.u;
    offset.ry() -= (p.y() - lastPoint.y()) / g.u;
    lastPoint = p;
    update();
}

void Vexilon::LeftUp(QPoint)
{
    dragging = false;
}

bool Vexilon::Key(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // The 0 of the main keyboard with Ctrl, whatever else is held; press, repeat and release.
    if ((modifiers & Qt::ControlModifier) &&
        IsNumberRowZero(event, QGuiApplication::platformName())) {
        scale = 9.0;
        offset = QPointF(0, 0);
        update();
        return true;
    }
    if (event.type() == QEvent::KeyPress && event.key() == Qt::Key_Escape &&
        modifiers == Qt::NoModifier) {
        const auto answer = QMessageBox::question(this, QApplication::applicationName(),
                                                  QStringLiteral("是否确定退出程序？"),
                                                  QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            ExitApp();
        return true;
    }
    return false;
}
