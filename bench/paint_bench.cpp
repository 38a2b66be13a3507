// Times full repaints of the real main window into an image.
//   paint_bench [--size WxH] [--input TEXT | --input-file PATH] [--frames N] [--scale S] [--widths N]
// WxH is the size of the view below the menu bar. PATH holds the input line in UTF-8, for lines
// longer than a command argument may be. With --widths, the frames go round N widths from W
// down to W/2, the window resized before each; it paints itself at each new size before the
// frame is timed, so these frames are for watching memory rather than first paints.
// Prints the time the input line took to be read (parse_ms=), one line per frame, then the
// first frame, which pays for every cache, as cold_ms=, the slowest as slowest_ms=, the median
// as median_ms=, and last the process's peak resident memory as maxrss_mb=.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/vexilon.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keep the tips dialog away: it would wait for an answer.
    QTemporaryDir config;
    QDir(config.path()).mkpath(QStringLiteral("Kurvano"));
    QFile ini(config.filePath(QStringLiteral("Kurvano/Kurvano.ini")));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("DontShowTip=1\n");
    ini.close();
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    int width = 1920, height = 1080, frames = 20, widths = 1;
    double scale = 9.0;
    QString input = QStringLiteral(
        "sin(cos(x));cos(x);ln(x);(x-1)^2+(y-2)^2=4;x=y^2-1;y-2=2(x-1)^2;f(t):=abs(t-2);f(x)");
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--size"))
            std::sscanf(argv[i + 1], "%dx%d", &width, &height);
        else if (!std::strcmp(argv[i], "--input"))
            input = QString::fromUtf8(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--frames"))
            frames = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--scale"))
            scale = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--input-file")) {
            QFile file(QString::fromLocal8Bit(argv[i + 1]));
            if (!file.open(QIODevice::ReadOnly))
                return 1;
            input = QString::fromUtf8(file.readAll());
        } else if (!std::strcmp(argv[i], "--widths"))
            widths = std::max(1, std::atoi(argv[i + 1]));
    }

    Vexilon window;
    window.show();
    window.resize(width, height + window.menu.height());
    QApplication::processEvents();
    QElapsedTimer parse;
    parse.start();
    window.input.setText(input);
    std::printf("parse_ms=%.3f\n", parse.nsecsElapsed() / 1e6);
    window.scale = scale;

    QImage image(window.ClientSize(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        if (widths > 1) {
            window.resize(width - width / 2 * (frame % widths) / (widths - 1), height + window.menu.height());
            QApplication::processEvents();
            image = QImage(window.ClientSize(), QImage::Format_ARGB32_Premultiplied);
        }
        QElapsedTimer timer;
        timer.start();
        {
            QPainter painter(&image);
            window.Paint(painter);
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
        std::printf("frame %d: %.3f ms\n", frame, times.back());
    }
    std::printf("cold_ms=%.3f\n", times.front());
    std::sort(times.begin(), times.end());
    std::printf("slowest_ms=%.3f\n", times.back());
    std::printf("median_ms=%.3f\n", times[times.size() / 2]);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("maxrss_mb=%.1f\n", usage.ru_maxrss / 1024.0);  // kilobytes on Linux
    return 0;
}
