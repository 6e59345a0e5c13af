#pragma once

#include <QColor>
#include <QMarginsF>
#include <QWidget>

// A box outlined in ink (3.5 wide, uneven corners) around its content, with
// the given spacing between the outline and the content.
class CizgiKutu : public QWidget {
    Q_OBJECT
public:
    CizgiKutu(QWidget* icerik, QColor renk, QMarginsF icBosluk, QWidget* ebeveyn = nullptr);

    QWidget* icerik() const { return _icerik; }
    QColor renk() const { return _renk; }
    void renkAyarla(QColor renk);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QWidget* _icerik;
    QColor _renk;
};
