// The tips dialog at start-up: shown once after the window, unless the settings say not to.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTimer>

#include "window_fixture.h"

namespace {

class StartupTipsTest : public WindowTest {
protected:
    // Builds and shows a second main window and lets its posted start-up call run; returns
    // how many modal dialogs it opened (each is closed at once, optionally ticking the box).
    int StartWindow(bool tick = false)
    {
        int dialogs = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++dialogs;
                if (tick)
                    dialog->findChild<QCheckBox*>()->setChecked(true);
                dialog->close();
            }
        });
        poll.start(10);
        Vexilon second;
        second.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&second));
        QTest::qWait(200);
        return dialogs;
    }
};

TEST_F(StartupTipsTest, StoredOneShowsNoDialogAndWritesNothing)
{
    WriteSettings("Other = a\nDontShowTip=1\n");
    EXPECT_EQ(StartWindow(), 0);
    EXPECT_EQ(ReadSettings(), "Other = a\nDontShowTip=1\n");
}

TEST_F(StartupTipsTest, WithoutSettingsTheDialogOpensOnceAndItsBoxIsStored)
{
    QFile::remove(Path());
    EXPECT_EQ(StartWindow(), 1);
    EXPECT_EQ(ReadSettings(), "DontShowTip=0\n");

    WriteSettings("DontShowTip=0\n");
    EXPECT_EQ(StartWindow(/*tick=*/true), 1);
    EXPECT_EQ(ReadSettings(), "DontShowTip=1\n");
    EXPECT_EQ(StartWindow(), 0);
}

}  // namespace
