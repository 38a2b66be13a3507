#pragma once
// The main window: owns all of the program's state, reads the input line, paints the plot
// and handles the mouse, the keys and the menus.

#include <QColor>
#include <QLineEdit>
#include <QMenuBar>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <string>
#include <vector>

#include "app/paint/curve_mask.h"
#include "app/paint/text_cache.h"
#include "conic/conic.h"
#include "expr/user_function.h"

class QMenu;
class QPainter;

class Vexilon : public QWidget {
public:
    Vexilon();

    // The view: world units across the plot height, and the pan in world units; the world
    // point (-offset.x, -offset.y) lies at the centre of the plot.
    double scale = 9.0;
    QPointF offset;
    bool dragging = false;
    QPoint lastPoint;  // view position at the start or last step of a pan
    std::vector<kurvano::Conic> conics;
    QLineEdit input;
    std::vector<std::string> expressions;  // UTF-8, trimmed, in input order
    std::vector<QColor> colors;
    kurvano::FunctionMap functions;
    QMenuBar menu;
    bool showAxes = true;
    bool showGrid = true;
    bool showFineGrid = true;

    void InputChanged();
    void ParseInput();
    void RebuildColors(int n);
    void AddEquation(const std::string& equation);
    void AddConic(const std::string& equation);

    // The view area below the menu bar: its size, and where the plot begins.
    QSize ClientSize() const;
    int InputHeight() const;
    // The size the window opens with on a screen whose free area is `available`.
    QSize DefaultSize(QSize available) const;
    // Paints the view area (origin at its top-left corner) with the painter given.
    void Paint(QPainter& painter) const;
    void PaintStatusBar(QPainter& painter, QSize plot, int stripHeight) const;

    void ShowTipsAtStartup();

    // Navigation; positions are in view coordinates (below the menu bar).
    void MouseWheel(QPoint p, int zdelta, Qt::KeyboardModifiers modifiers);
    void LeftDown(QPoint p);
    void MouseMove(QPoint p);
    void LeftUp(QPoint p);
    bool Key(const QKeyEvent& event);

    // Menus.
    void MainMenu();
    void ExitApp();
    void ShowHelp();
    void ShowAbout();
    void ShowVersion();
    void RightDown();
    void ContextMenu(QMenu& bar);
    void ToggleAxes();
    void ToggleGrid();
    void ToggleFineGrid();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int MenuHeight() const;
    QPoint ToView(QPointF windowPos) const;
    void PlaceChildren();

    int wheelRemainder = 0;  // vertical wheel angle not yet turned into a zoom step
    mutable TextCache textCache;
    mutable CurveMask curveMask;  // the buffers of the last repaint, kept for the next
};

// Builds the main window, runs the event loop until the window closes or the program is
// ended, and destroys the window.
void AppMain();
