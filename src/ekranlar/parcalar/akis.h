#pragma once

#include <QWidget>

#include <vector>

// Widgets at their own sizes in rows that wrap at the width, each row aligned
// left or centred, aralik apart both ways (rows may be set closer); its
// height follows its width. The
// widgets are replaced all at once; the old ones go later, so a widget of the
// row may replace the row from inside its own tap.
class Akis : public QWidget {
    Q_OBJECT
public:
    explicit Akis(Qt::Alignment hiza = Qt::AlignHCenter, int aralik = 4, QWidget* ebeveyn = nullptr);

    void koy(std::vector<QWidget*> ogeler);
    // The gap between rows, aralik unless set.
    void satirAraligiAyarla(int aralik);
    const std::vector<QWidget*>& ogeler() const { return _ogeler; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    struct Satir {
        std::size_t bas;
        std::size_t son;
        int genislik;
        int yukseklik;
    };
    static QSize _boyut(const QWidget* oge);
    std::vector<Satir> _satirlar(int genislik) const;
    void _diz();

    Qt::Alignment _hiza;
    int _aralik;
    int _satirAraligi;
    std::vector<QWidget*> _ogeler;
};
