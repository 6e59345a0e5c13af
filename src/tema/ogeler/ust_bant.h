#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <QWidget>

class Gezgin;

// The round back button of the top band.
class GeriButonu : public QAbstractButton {
    Q_OBJECT
public:
    explicit GeriButonu(QWidget* ebeveyn = nullptr);
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent*) override;
};

// The band at the head of the navigation screens: the program's icon and name
// centred, and a back button at the left edge on every page above the
// navigator's first.
class UstBant : public QWidget {
    Q_OBJECT
public:
    explicit UstBant(QWidget* ebeveyn = nullptr);

    GeriButonu* geriButonu() const { return _geri; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    bool event(QEvent* olay) override;

private:
    void gezgineBaglan();
    void guncelle();

    GeriButonu* _geri;
    QImage _ikon;
    QPointer<Gezgin> _gezgin;
};
