/*
 * Keeps pages as a stack on a QStackedWidget: a push adds a page and shows it, and a pop removes
 * the page ust returns, shows the last remaining index and deletes the page later. Exit guards in
 * _korumalar are dropped whenever their page leaves or is destroyed, and each call that changes
 * the stack emits yiginDegisti once.
 */
#include "tema/gezgin.h"

Gezgin::Gezgin(QWidget* ebeveyn)
    : QStackedWidget(ebeveyn)
{
}

void Gezgin::itele(QWidget* sayfa)
{
    setCurrentIndex(addWidget(sayfa));
    emit yiginDegisti();
}

void Gezgin::degistir(QWidget* sayfa)
{
    // With no page to replace, the call acts as a push.
    if (count() == 0) {
        itele(sayfa);
        return;
    }
    QWidget* eski = ust();
    // The new page is made current before the old one is removed, so the removal never makes a
    // neighbouring page current.
    setCurrentIndex(addWidget(sayfa));
    _korumalar.erase(eski);
    removeWidget(eski);
    eski->deleteLater();
    emit yiginDegisti();
}

bool Gezgin::cikar()
{
    if (!geriGidebilir())
        return false;
    ustuKaldir();
    emit yiginDegisti();
    return true;
}

void Gezgin::belkiCikar()
{
    if (!geriGidebilir())
        return;
    const auto koruma = _korumalar.find(ust());
    // A page with no guard, or an empty one, may be popped; only a guard returning false keeps it.
    if (koruma != _korumalar.end() && koruma->second && !koruma->second())
        return;
    cikar();
}

void Gezgin::ilkeKadarCikar()
{
    if (!geriGidebilir())
        return;
    while (geriGidebilir())
        ustuKaldir();
    emit yiginDegisti();
}

int Gezgin::sirasi(const QWidget* sayfa) const
{
    return indexOf(const_cast<QWidget*>(sayfa));
}

void Gezgin::cikisKorumasi(QWidget* sayfa, std::function<bool()> izin)
{
    // Connecting only on first registration keeps one destroyed handler per page however often its
    // guard is replaced.
    if (!_korumalar.contains(sayfa))
        connect(sayfa, &QObject::destroyed, this, [this, sayfa] { _korumalar.erase(sayfa); });
    _korumalar[sayfa] = std::move(izin);
}

Gezgin* Gezgin::bul(const QWidget* w)
{
    for (QWidget* u = w ? w->parentWidget() : nullptr; u; u = u->parentWidget()) {
        if (auto* g = qobject_cast<Gezgin*>(u))
            return g;
    }
    return nullptr;
}

QWidget* Gezgin::sayfasi(const QWidget* w) const
{
    for (auto* u = const_cast<QWidget*>(w); u; u = u->parentWidget()) {
        if (indexOf(u) >= 0)
            return u;
    }
    return nullptr;
}

void Gezgin::ustuKaldir()
{
    QWidget* sayfa = ust();
    _korumalar.erase(sayfa);
    removeWidget(sayfa);
    setCurrentIndex(count() - 1);
    sayfa->deleteLater();
}
