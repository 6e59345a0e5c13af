#pragma once

#include <QWidget>

// The squared paper behind a page or a TV scene. It takes all the space it is
// given and insets its content by 36 × olcek on the left, right of the margin
// line.
class KagitArkaplan : public QWidget {
    Q_OBJECT
public:
    explicit KagitArkaplan(QWidget* icerik, qreal olcek = 1, QWidget* ebeveyn = nullptr);

    QWidget* icerik() const { return _icerik; }
    qreal olcek() const { return _olcek; }
    void olcekAyarla(qreal olcek);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QWidget* _icerik;
    qreal _olcek;
};
