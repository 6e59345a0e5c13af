#pragma once

#include <QDialog>
#include <QList>

class QPushButton;

// A modal Material dialog over the window: a rounded card in the middle of a
// dimmed barrier that covers the window. It is a layer inside the window,
// not a window of its own, so it looks the same with or without a
// compositor: the barrier dims the page we drew, and whatever the window
// shows above it later (the message bar) stays readable. A tap on the
// barrier closes it as reject() does; Esc rejects it and never reaches the
// window's back key. Subclasses fill the card.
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

    bool event(QEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    bool focusNextPrevChild(bool ileri) override;
    void showEvent(QShowEvent* olay) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QWidget* _kart;
};
