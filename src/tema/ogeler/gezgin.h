#pragma once

#include <QStackedWidget>

#include <functional>
#include <unordered_map>
#include <vector>

// The one navigator of the application: a stack of pages, the top one shown.
// Pages are plain widgets; a popped page is deleted. Dialogs are separate
// windows over it and are not part of the stack.
class Gezgin : public QStackedWidget {
    Q_OBJECT
public:
    explicit Gezgin(QWidget* ebeveyn = nullptr);
    ~Gezgin() override;

    void itele(QWidget* sayfa);
    // Pushes and calls kapaninca once the page has left the stack, by any
    // operation; the call comes after the operation has finished.
    void itele(QWidget* sayfa, std::function<void()> kapaninca);
    // Replaces the top page with a new one.
    void degistir(QWidget* sayfa);
    // Removes the top page unless it is the first; false when nothing was removed.
    bool cikar();
    // Leaves the top page as a back press asks: the page's guard may refuse.
    // The first page is never removed, but its guard still hears the press.
    void belkiCikar();
    // Back to the first page.
    void ilkeKadarCikar();

    bool geriGidebilir() const { return count() > 1; }
    QWidget* ust() const { return widget(count() - 1); }
    // Where a page lies in the stack (0 the first), -1 when it is no page here.
    int sirasi(const QWidget* sayfa) const;

    // A page that must confirm or refuse leaving by the back button installs a
    // guard: true lets it go now; a page that asks first answers false and pops
    // itself once confirmed.
    void cikisKorumasi(QWidget* sayfa, std::function<bool()> izin);

    // The navigator the widget lies in, nullptr when none.
    static Gezgin* bul(const QWidget* w);
    // The page of this navigator that holds the widget, nullptr when none.
    QWidget* sayfasi(const QWidget* w) const;

signals:
    void yiginDegisti();

private:
    void kaldir(QWidget* sayfa);
    void kapananlariBildir();

    std::unordered_map<const QWidget*, std::function<bool()>> _korumalar;
    std::unordered_map<const QWidget*, std::function<void()>> _kapanincalar;
    std::vector<std::function<void()>> _bildirilecekler;
};
