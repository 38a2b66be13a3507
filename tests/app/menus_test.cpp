// The menu bar, its message boxes, the display menu and the ways the program ends.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <utility>

#include "app/tip_dialog.h"
#include "window_fixture.h"

namespace {

// Runs `act` on the modal box or pop-up that `open` is about to show, from the event loop.
void AnswerNextModal(std::function<void(QWidget*)> act)
{
    // With zero delay the lambda runs only once an event loop spins, which happens inside the loop
    // of the box or menu the caller opens right after this call.
    QTimer::singleShot(0, [act] {
        // An open pop-up menu is preferred; a modal box is taken only when no pop-up is active.
        QWidget* w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        // ASSERT_NE returns from this lambda alone, so act is skipped when nothing is open.
        ASSERT_NE(w, nullptr);
        act(w);
    });
}

// A caption as the menu shows it: Qt marks the access key with "&" and leaves the mark out.
QString Shown(const QAction* action)
{
    return QString(action->text()).remove('&');
}

QStringList Captions(const QList<QAction*>& actions)
{
    QStringList captions;
    for (const QAction* a : actions)
        captions << Shown(a);
    return captions;
}

QStringList AccessKeys(const QList<QAction*>& actions)
{
    QStringList keys;
    // QKeySequence::mnemonic reads the letter after the "&" and gives it as Alt plus that letter,
    // so "&Help.." gives "Alt+H"; a caption without the mark gives an empty string.
    for (const QAction* a : actions)
        keys << QKeySequence::mnemonic(a->text()).toString();
    return keys;
}

// Menu and item are matched by their shown captions, so callers pass "Help.." rather than
// "&Help.."; nullptr comes back when either is not found.
QAction* FindItem(QMenuBar& bar, const QString& menu, const QString& item)
{
    for (QAction* top : bar.actions())
        if (Shown(top) == menu)
            for (QAction* a : top->menu()->actions())
                if (Shown(a) == item)
                    return a;
    return nullptr;
}

// Chooses the menu item and returns the text of the message box it opens, closing the box.
QString TextOfBoxOpenedBy(QAction* item)
{
    // Filled by the queued handler while the box is open, so it holds the box text once trigger
    // has returned; it stays empty if no message box appeared.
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
    // With chooseIndex at -1 the items are only read; otherwise the action at that index is
    // triggered before the pop-up closes, so the items show the state before the choice.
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
    // The y coordinate skips the menu bar and the input field and goes 100 pixels further, so the
    // right press lands on the plot and not on the field.
    QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier,
                      QPoint(200, window.menu.height() + window.input.height() + 100));
    return items;
}

TEST_F(WindowTest, MenuBarHoldsFiveItemsInOrder)
{
    QStringList tops = Captions(window->menu.actions());
    // The three top menus in order, then the items of each, compared as shown with the access-key
    // mark removed.
    EXPECT_EQ(tops, QStringList({"File", "Help", "About"}));
    const QList<QAction*> menus = window->menu.actions();
    EXPECT_EQ(Captions(menus[0]->menu()->actions()), QStringList({"Exit"}));
    EXPECT_EQ(Captions(menus[1]->menu()->actions()), QStringList({"Help..", "Tips"}));
    EXPECT_EQ(Captions(menus[2]->menu()->actions()), QStringList({"About..", "Version"}));
}

TEST_F(WindowTest, EveryCaptionHasItsFirstFreeLetterAsAccessKey)
{
    const QList<QAction*> menus = window->menu.actions();
    // Letters repeat across levels, such as H for Help and Help.. or A for About and About..,
    // because an access key only has to be unique within one menu.
    EXPECT_EQ(AccessKeys(menus), QStringList({"Alt+F", "Alt+H", "Alt+A"}));
    EXPECT_EQ(AccessKeys(menus[0]->menu()->actions()), QStringList({"Alt+E"}));
    EXPECT_EQ(AccessKeys(menus[1]->menu()->actions()), QStringList({"Alt+H", "Alt+T"}));
    EXPECT_EQ(AccessKeys(menus[2]->menu()->actions()), QStringList({"Alt+A", "Alt+V"}));
    // Along the window's top edge, also where a desktop would take the menus into a panel.
    EXPECT_FALSE(window->menu.isNativeMenuBar());
}

TEST_F(WindowTest, AltAndALetterInTheInputFieldOpenTheMenu)
{
    for (auto [key, title] : {std::pair(Qt::Key_F, "File"), std::pair(Qt::Key_H, "Help"),
                              std::pair(Qt::Key_A, "About")}) {
        SCOPED_TRACE(title);
        QTest::keyClick(FocusedField(), key, Qt::AltModifier);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(popup->menuAction()), title);
        // Esc closes the menu, a second Esc leaves the bar for the input field again.
        QTest::keyClick(popup, Qt::Key_Escape);
        // After the first Esc, focus is expected on the menu bar itself rather than back in the
        // field.
        ASSERT_EQ(QApplication::focusWidget(), &window->menu);
        QTest::keyClick(&window->menu, Qt::Key_Escape);
        // The Alt presses must have typed no letter into the field and added no expression.
        EXPECT_EQ(window->input.text(), QString());
        EXPECT_TRUE(window->expressions.empty());
    }
}

TEST_F(WindowTest, TheAccessKeyOfAnItemInTheOpenMenuChoosesIt)
{
    QTest::keyClick(FocusedField(), Qt::Key_H, Qt::AltModifier);
    QWidget* help = QApplication::activePopupWidget();
    ASSERT_NE(help, nullptr);
    bool tipsShown = false;
    AnswerNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<TipDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        tipsShown = true;
        // OnClose ends the tip dialog so that keyClick can return; tipsShown proves that the T key
        // reached the Tips item.
        dialog->OnClose();
    });
    QTest::keyClick(help, Qt::Key_T);
    EXPECT_TRUE(tipsShown);
}

TEST_F(WindowTest, DisplayMenuShowsTheFlagsOfTheMoment)
{
    // All three items start checked. Choosing index 1 turns the grid off and leaves the axes on.
    auto items = OpenDisplayMenu(*window, 1);  // choose "隐藏网格"
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, QStringLiteral("隐藏坐标轴"));
    EXPECT_EQ(items[1].text, QStringLiteral("隐藏网格"));
    EXPECT_EQ(items[2].text, QStringLiteral("隐藏细网格"));
    EXPECT_TRUE(items[0].checked && items[1].checked && items[2].checked);
    EXPECT_FALSE(window->showGrid);
    EXPECT_TRUE(window->showAxes);

    // On the second opening the middle item's caption and check have changed, while the third
    // keeps its checked state.
    items = OpenDisplayMenu(*window, 1);  // "显示网格" turns it back on
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, QStringLiteral("隐藏坐标轴"));
    EXPECT_EQ(items[1].text, QStringLiteral("显示网格"));
    EXPECT_FALSE(items[1].checked);
    EXPECT_TRUE(items[2].checked);
    EXPECT_TRUE(window->showGrid);

    // Both flags are switched directly; this third opening chooses nothing and only reads the
    // captions that follow the new state.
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
    // The help text is seven lines separated by line feeds, with no brackets and no "1." numbering
    // left in it.
    const QStringList lines = shown.split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("函数表达式用分号分隔. 例如: sin(cos(x));cos(x);ln(x)"));
    EXPECT_EQ(lines[5], QStringLiteral("按Ctrl+0恢复"));
    EXPECT_FALSE(shown.contains('[') || shown.contains(']') || shown.contains("1."));
}

TEST_F(WindowTest, AboutAndVersionBoxesOpen)
{
    // Both boxes must name the program and show no bracket markup.
    for (const char* item : {"About..", "Version"}) {
        SCOPED_TRACE(item);
        const QString shown = TextOfBoxOpenedBy(FindItem(window->menu, "About", item));
        EXPECT_TRUE(shown.contains("Kurvano"));
        EXPECT_FALSE(shown.contains('['));
    }
}

TEST_F(WindowTest, ExitEndsTheEventLoopWithCodeZero)
{
    // The trigger is queued so it fires inside exec; exec returning 0 shows that Exit ends the
    // loop with exit code zero.
    QTimer::singleShot(0, [this] { FindItem(window->menu, "File", "Exit")->trigger(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(WindowTest, ClosingTheWindowEndsTheEventLoop)
{
    // exec returns only if closing the window ends the event loop, and 0 must be its exit code.
    QTimer::singleShot(0, [this] { window->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
