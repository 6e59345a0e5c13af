#pragma once

#include <QDialog>
#include <QList>

class QPushButton;

// A modal Material dialog over the window: a rounded card in the middle of a
// dimmed barrier that covers the window. A tap on the barrier closes it as
// reject() does. Subclasses fill the card.
class KartliDialog : public QDialog {
    Q_OBJECT
public:
    explicit KartliDialog(QWidget* ebeveyn = nullptr);

    QWidget* kart() const { return _kart; }

protected:
    // Covers the parent's window (480 × 320 alone), deletes itself once closed
    // and opens without blocking.
    void pencereninUstundeAc();
    // Fills the card: icerik top to bottom, then ikincil and ana at the right
    // end. Neither button is pressed by Enter.
    void kartiDoldur(const QList<QWidget*>& icerik, QPushButton* ikincil, QPushButton* ana, int kenar = 24);

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QWidget* _kart;
};
