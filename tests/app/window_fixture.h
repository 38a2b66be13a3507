#pragma once
// A real main window on the offscreen platform, with a settings file in a temporary folder
// that switches the start-up tips off, sized so that its plot is `plotWidth` x `plotHeight`.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "app/plot_geometry.h"
#include "app/vexilon.h"
#include "config_folder.h"

class WindowTest : public ConfigFolderTest {
protected:
    void SetUp() override
    {
        ConfigFolderTest::SetUp();
        WriteSettings("DontShowTip=1\n");
        window = std::make_unique<Vexilon>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        SetPlotSize(799, 499);
    }

    // Sizes the window so that the plot is width x height pixels (both odd), with one row
    // to spare below the status strip.
    void SetPlotSize(int width, int height)
    {
        window->resize(width + 1, window->menu.height() + window->InputHeight() + height + 1 +
                                      kStatusStripHeight);
        QCoreApplication::processEvents();
        ASSERT_EQ(Geometry().W, width);
        ASSERT_EQ(Geometry().H, height);
    }

    void Type(const QString& text) { window->input.setText(text); }

    // Where the user's keys arrive: the widget with the focus in the active window, which is
    // the input field.
    QWidget* FocusedField()
    {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_EQ(QApplication::focusWidget(), &window->input);
        return QApplication::focusWidget();
    }

    PlotGeometry Geometry() const
    {
        return MakeViewGeometry(window->ClientSize(), window->InputHeight(), window->scale, window->offset);
    }

    // The view below the menu bar as Paint draws it; plot row y is image row y + InputHeight.
    QImage Render() const
    {
        QImage image(window->ClientSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        window->Paint(painter);
        return image;
    }

    QColor PlotPixel(const QImage& image, int x, int y) const
    {
        return image.pixelColor(x, y + window->InputHeight());
    }

    std::unique_ptr<Vexilon> window;
};
