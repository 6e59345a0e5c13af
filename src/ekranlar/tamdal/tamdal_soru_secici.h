#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class TamdalGorunum;

// The question picker of the asker's writing form: a category and level
// filter over the built-in questions and the generators, the matching list,
// and a tap that copies a question and its answer into the fields. Questions
// asked earlier in the game are greyed and can't be taken.
namespace tamdal_soru_secici {

QWidget* secici(TamdalGorunum& ekran);

}  // namespace tamdal_soru_secici

// One row of the picker's list: a 22-wide mark column and the text; green
// with "✔" when selected, light grey with "•" when used (then it takes no
// taps).
class SoruSatiri : public QWidget {
    Q_OBJECT
public:
    SoruSatiri(const QString& metin, bool secili, bool kullanildi, std::function<void()> eylem,
               QWidget* ebeveyn = nullptr);

    const QString& metin() const { return _metin; }
    bool secili() const { return _secili; }
    bool kullanildi() const { return _kullanildi; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    QString _metin;
    bool _secili;
    bool _kullanildi;
    std::function<void()> _eylem;
};
