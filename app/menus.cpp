// The menu bar, its message boxes and the display menu of a right press.
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

#include "app/rich_text.h"
#include "app/tip_dialog.h"
#include "app/vexilon.h"

namespace {

// Markup handed to RichTextToPlain: bracketed entries joined by "&", stored as UTF-8 bytes.
const char* const kHelpText =
    "[1. 函数表达式用分号分隔. 例如: sin(cos(x));cos(x);ln(x)]&"
    "[1. 支持常见数学函数：sin, cos, tan, log, exp, sqrt 等]&"
    "[1. 支持输入二次曲线, 例如 (x-1)^2+(y-2)^2=4;x=y^2-1;y-2=2(x-1)^2]&"
    "[1. 支持函数定义, 如: f(t):=abs(t-2);f(x)]&"
    "[1. 使用鼠标滚轮缩放视图, 同时按住Shift键加速,按住Ctrl键减速.]&"
    "[1. 按Ctrl+0恢复]&"
    "[1. 在设置菜单中可切换坐标轴和网格显示]";

const char* const kAboutText =
    "[1 Kurvano]&"
    "[1 A plotter for functions of x, user-defined functions and conic sections, "
    "typed as text into one input line.]&"
    "[1 Built with C++ and the Qt 6 framework.]";

const char* const kVersionText =
    "[1 曲线绘制 Kurvano]&"
    "[1 版本 Version 1.0]";

// Shows the markup as plain text in a modal information box titled with the application's name.
// The bytes are decoded as UTF-8 because the texts hold non-ASCII characters.
void PromptOK(QWidget* parent, const char* markup)
{
    QMessageBox::information(parent, QApplication::applicationName(),
                             RichTextToPlain(QString::fromUtf8(markup)));
}

}  // namespace

void Vexilon::MainMenu()
{
    // Qt gives no access keys of its own: each caption marks with "&" the key that a first-
    // free-letter distribution gives it within its bar or menu. The mark itself is not shown.
    QMenu* file = menu.addMenu(QStringLiteral("&File"));
    // Each slot names this window as its context object, so Qt drops the connection when the
    // window is destroyed.
    file->addAction(QStringLiteral("&Exit"), this, [this] { ExitApp(); });
    QMenu* help = menu.addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Help.."), this, [this] { ShowHelp(); });
    help->addAction(QStringLiteral("&Tips"), this, [this] { ShowTips(this); });
    QMenu* about = menu.addMenu(QStringLiteral("&About"));
    about->addAction(QStringLiteral("&About.."), this, [this] { ShowAbout(); });
    about->addAction(QStringLiteral("&Version"), this, [this] { ShowVersion(); });
}

void Vexilon::ExitApp()
{
    // Asks the event loop to return with code 0 instead of closing the window directly.
    QCoreApplication::exit(0);
}

void Vexilon::ShowHelp()
{
    PromptOK(this, kHelpText);
}

void Vexilon::ShowAbout()
{
    PromptOK(this, kAboutText);
}

void Vexilon::ShowVersion()
{
    PromptOK(this, kVersionText);
}

void Vexilon::RightDown()
{
    // The popup lives on the stack. exec blocks until an entry is chosen or the menu is dismissed,
    // and a chosen toggle runs before exec returns.
    QMenu popup(this);
    ContextMenu(popup);
    popup.exec(QCursor::pos());
}

// Builds one checkable entry per display switch. Its caption names what choosing it will do,
// hiding when the flag is on and showing when it is off, and its check mark gives the current
// state. RightDown builds a fresh menu on each press, so the captions match the flags.
void Vexilon::ContextMenu(QMenu& bar)
{
    struct Item {
        const char* hide;
        const char* show;
        bool on;
        // A member pointer lets one lambda shape serve every flag.
        void (Vexilon::*toggle)();
    };
    const Item items[] = {
        {"隐藏坐标轴", "显示坐标轴", showAxes, &Vexilon::ToggleAxes},
        {"隐藏网格", "显示网格", showGrid, &Vexilon::ToggleGrid},
        {"隐藏细网格", "显示细网格", showFineGrid, &Vexilon::ToggleFineGrid},
    };
    for (const Item& item : items) {
        QAction* action = bar.addAction(QString::fromUtf8(item.on ? item.hide : item.show), this,
                                        [this, toggle = item.toggle] { (this->*toggle)(); });
        action->setCheckable(true);
        action->setChecked(item.on);
    }
}

void Vexilon::ToggleAxes()
{
    showAxes = !showAxes;
    // Schedules a repaint so the new flag value shows.
    update();
}

void Vexilon::ToggleGrid()
{
    showGrid = !showGrid;
    update();
}

void Vexilon::ToggleFineGrid()
{
    showFineGrid = !showFineGrid;
    update();
}
