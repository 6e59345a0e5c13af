// A bare Qt window of the program's size, shown and left alone: the floor of
// bench/acilis_bosta.py's idle figures.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    QWidget pencere;
    pencere.setWindowTitle(QStringLiteral("bos"));
    pencere.resize(1280, 720);
    pencere.show();
    return uygulama.exec();
}
