#include <QApplication>
#include <clocale>

#include "app/vexilon.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt takes the user's locale for everything; numbers in equations and labels always use a point.
    std::setlocale(LC_NUMERIC, "C");
    AppMain();
    return 0;
}
