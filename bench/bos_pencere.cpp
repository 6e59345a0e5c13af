// The reference of bench/ilk_kare.py and bench/acilis_bosta.py: a bare Qt
// Widgets window at the program's size (1280 × 720), which prints
// "ilk kare <ms> ms" once its first frame is painted, counted from its static
// start-up as the program counts its own, and then is left alone. What Qt
// alone takes to a first paint, and costs idle, on the machine, so that the
// program's figures stand beside it.
#include <QApplication>
#include <QMetaObject>
#include <QPainter>
#include <QTextStream>
#include <QWidget>

#include <chrono>

namespace {

const auto surecBaslangici = std::chrono::steady_clock::now();

class BosPencere : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        if (_cizildi)
            return;
        _cizildi = true;
        // Once the frame has gone out, as the program reports its own.
        QMetaObject::invokeMethod(
            this,
            [] {
                const auto gecen = std::chrono::steady_clock::now() - surecBaslangici;
                QTextStream(stdout) << "ilk kare "
                                    << std::chrono::duration_cast<std::chrono::milliseconds>(gecen).count() << " ms"
                                    << Qt::endl;
            },
            Qt::QueuedConnection);
    }

private:
    bool _cizildi = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    BosPencere pencere;
    pencere.resize(1280, 720);
    pencere.show();
    return uygulama.exec();
}
