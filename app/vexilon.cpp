#include "app/vexilon.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <limits>

#include "app/input_items.h"
#include "app/palette.h"
#include "app/settings.h"
#include "app/tip_dialog.h"
#include "conic/equation_routing.h"

Vexilon::Vexilon()
{
    setWindowTitle(QStringLiteral("曲线绘制"));
    menu.setParent(this);
    // Along the window's top edge also on desktops that would take the menus into a panel.
    menu.setNativeMenuBar(false);
    MainMenu();
    input.setParent(this);
    // Pasted input lines may be long; QLineEdit would cut them at 32767 characters.
    input.setMaxLength(std::numeric_limits<int>::max());
    connect(&input, &QLineEdit::textChanged, this, [this] { InputChanged(); });
    input.installEventFilter(this);
    PlaceChildren();
    // Qt would limit a first size to two thirds of the screen; the status strip needs more.
    resize(DefaultSize(screen()->availableSize()));
    // Runs once the event loop turns, that is after the window is on screen.
    QTimer::singleShot(0, this, [this] { ShowTipsAtStartup(); });
}

void Vexilon::InputChanged()
{
    ParseInput();
    update();
}

void Vexilon::ParseInput()
{
    expressions.clear();
    functions.clear();
    conics.clear();
    kurvano::SortInputItems(input.text().toStdString(), functions, expressions,
                            [this](const std::string& equation) { AddEquation(equation); });
    RebuildColors(static_cast<int>(expressions.size()));
}

void Vexilon::RebuildColors(int n)
{
    colors.clear();
    const int count = n > 0 ? n : 16;
    for (int i = 0; i < count; ++i)
        colors.push_back(CurvePalette()[i & 15]);
}

void Vexilon::AddEquation(const std::string& equation)
{
    kurvano::AddEquation(conics, equation);
}

void Vexilon::AddConic(const std::string& equation)
{
    kurvano::AddConic(conics, equation);
}

void Vexilon::ShowTipsAtStartup()
{
    if (LoadDontShowTip())
        return;
    ShowTips(this);
}

int Vexilon::MenuHeight() const
{
    return menu.height();
}

QSize Vexilon::ClientSize() const
{
    return {width(), height() - MenuHeight()};
}

int Vexilon::InputHeight() const
{
    // The field's view, without the frame the style draws along its edges: the plot begins
    // there, so the field's frame covers the plot's top rows.
    const int frame =
        input.hasFrame() ? input.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &input) : 0;
    return input.height() - 2 * frame;
}

QPoint Vexilon::ToView(QPointF windowPos) const
{
    return windowPos.toPoint() - QPoint(0, MenuHeight());
}

void Vexilon::PlaceChildren()
{
    const int menuHeight = menu.sizeHint().height();
    menu.setGeometry(0, 0, width(), menuHeight);
    input.setGeometry(0, menuHeight, width(), input.sizeHint().height());
}

void Vexilon::resizeEvent(QResizeEvent*)
{
    PlaceChildren();
}

void Vexilon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.translate(0, MenuHeight());
    Paint(painter);
}

void AppMain()
{
    Vexilon window;
    window.show();
    QApplication::exec();
}
