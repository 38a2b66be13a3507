// The menu bar, its message boxes, the display menu and the ways the program ends.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "window_fixture.h"

namespace {

// Runs `act` on the modal box or pop-up that `open` is about to show, from the event loop.
void AnswerNextModal(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget* w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        act(w);
    });
}

QStringList Captions(const QList<QAction*>& actions)
{
    QStringList captions;
    for (const QAction* a : actions)
        captions << a->text();
    return captions;
}

QAction* FindItem(QMenuBar& bar, const QString& menu, const QString& item)
{
    for (QAction* top : bar.actions())
        if (top->text() == menu)
            for (QAction* a : top->menu()->actions())
                if (a->text() == item)
                    return a;
    return nullptr;
}

// Chooses the menu item and returns the text of the message box it opens, closing the box.
QString TextOfBoxOpenedBy(QAction* item)
{
    QString shown;
    AnswerNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    item->trigger();
    return shown;
}

struct ContextItem {
    QString text;
    bool checked;
};

// Opens the display menu with a real right press on the plot and reads its items.
std::vector<ContextItem> OpenDisplayMenu(Vexilon& window, int chooseIndex = -1)
{
    std::vector<ContextItem> items;
    AnswerNextModal([&](QWidget* w) {
        auto* popup = qobject_cast<QMenu*>(w);
        ASSERT_NE(popup, nullptr);
        for (QAction* a : popup->actions())
            items.push_back({a->text(), a->isChecked()});
        if (chooseIndex >= 0)
            popup->actions()[chooseIndex]->trigger();
        popup->close();
    });
    QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier,
                      QPoint(200, window.menu.height() + window.input.height() + 100));
    return items;
}

TEST_F(WindowTest, MenuBarHoldsFiveItemsInOrder)
{
    QStringList tops = Captions(window->menu.actions());
    EXPECT_EQ(tops, QStringList({"File", "Help", "About"}));
    const QList<QAction*> menus = window->menu.actions();
    EXPECT_EQ(Captions(menus[0]->menu()->actions()), QStringList({"Exit"}));
    EXPECT_EQ(Captions(menus[1]->menu()->actions()), QStringList({"Help..", "Tips"}));
    EXPECT_EQ(Captions(menus[2]->menu()->actions()), QStringList({"About..", "Version"}));
}

TEST_F(WindowTest, DisplayMenuShowsTheFlagsOfTheMoment)
{
    auto items = OpenDisplayMenu(*window, 1);  // choose "隐藏网格"
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, QStringLiteral("隐藏坐标轴"));
    EXPECT_EQ(items[1].text, QStringLiteral("隐藏网格"));
    EXPECT_EQ(items[2].text, QStringLiteral("隐藏细网格"));
    EXPECT_TRUE(items[0].checked && items[1].checked && items[2].checked);
    EXPECT_FALSE(window->showGrid);
    EXPECT_TRUE(window->showAxes);

    items = OpenDisplayMenu(*window, 1);  // "显示网格" turns it back on
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, QStringLiteral("隐藏坐标轴"));
    EXPECT_EQ(items[1].text, QStringLiteral("显示网格"));
    EXPECT_FALSE(items[1].checked);
    EXPECT_TRUE(items[2].checked);
    EXPECT_TRUE(window->showGrid);

    window->ToggleAxes();
    window->ToggleFineGrid();
    items = OpenDisplayMenu(*window);
    EXPECT_EQ(items[0].text, QStringLiteral("显示坐标轴"));
    EXPECT_EQ(items[2].text, QStringLiteral("显示细网格"));
    EXPECT_FALSE(items[0].checked || items[2].checked);
}

TEST_F(WindowTest, HelpBoxShowsTheParagraphsWithoutMarkup)
{
    const QString shown = TextOfBoxOpenedBy(FindItem(window->menu, "Help", "Help.."));
    const QStringList lines = shown.split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("函数表达式用分号分隔. 例如: sin(cos(x));cos(x);ln(x)"));
    EXPECT_EQ(lines[5], QStringLiteral("按Ctrl+0恢复"));
    EXPECT_FALSE(shown.contains('[') || shown.contains(']') || shown.contains("1."));
}

TEST_F(WindowTest, AboutAndVersionBoxesOpen)
{
    for (const char* item : {"About..", "Version"}) {
        SCOPED_TRACE(item);
        const QString shown = TextOfBoxOpenedBy(FindItem(window->menu, "About", item));
        EXPECT_TRUE(shown.contains("Kurvano"));
        EXPECT_FALSE(shown.contains('['));
    }
}

TEST_F(WindowTest, ExitEndsTheEventLoopWithCodeZero)
{
    QTimer::singleShot(0, [this] { FindItem(window->menu, "File", "Exit")->trigger(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(WindowTest, ClosingTheWindowEndsTheEventLoop)
{
    QTimer::singleShot(0, [this] { window->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
