#include "tema/ogeler/gezgin.h"

#include <utility>

Gezgin::Gezgin(QWidget* ebeveyn)
    : QStackedWidget(ebeveyn)
{
}

Gezgin::~Gezgin()
{
    // The pages are deleted by the widget part, after this part is gone: their
    // ends must not reach the maps any more.
    for (QObject* sayfa : children())
        disconnect(sayfa, &QObject::destroyed, this, nullptr);
    for (const auto& [sayfa, _] : _korumalar)
        disconnect(sayfa, &QObject::destroyed, this, nullptr);
}

void Gezgin::itele(QWidget* sayfa)
{
    setCurrentIndex(addWidget(sayfa));
    emit yiginDegisti();
}

void Gezgin::itele(QWidget* sayfa, std::function<void()> kapaninca)
{
    // A page deleted behind the navigator's back takes its callback with it.
    if (!_kapanincalar.contains(sayfa))
        connect(sayfa, &QObject::destroyed, this, [this, sayfa] { _kapanincalar.erase(sayfa); });
    _kapanincalar[sayfa] = std::move(kapaninca);
    itele(sayfa);
}

void Gezgin::degistir(QWidget* sayfa)
{
    if (count() == 0) {
        itele(sayfa);
        return;
    }
    QWidget* eski = ust();
    setCurrentIndex(addWidget(sayfa));
    kaldir(eski);
    emit yiginDegisti();
    kapananlariBildir();
}

bool Gezgin::cikar()
{
    if (!geriGidebilir())
        return false;
    // The page below is shown before the top one goes, so no other page shows between.
    QWidget* ustSayfa = ust();
    setCurrentIndex(count() - 2);
    kaldir(ustSayfa);
    emit yiginDegisti();
    kapananlariBildir();
    return true;
}

void Gezgin::belkiCikar()
{
    if (count() == 0)
        return;
    const auto koruma = _korumalar.find(ust());
    if (koruma != _korumalar.end() && koruma->second && !koruma->second())
        return;
    cikar();
}

void Gezgin::ilkeKadarCikar()
{
    if (!geriGidebilir())
        return;
    setCurrentIndex(0);
    while (geriGidebilir())
        kaldir(ust());
    emit yiginDegisti();
    kapananlariBildir();
}

int Gezgin::sirasi(const QWidget* sayfa) const
{
    return indexOf(const_cast<QWidget*>(sayfa));
}

void Gezgin::cikisKorumasi(QWidget* sayfa, std::function<bool()> izin)
{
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

void Gezgin::kaldir(QWidget* sayfa)
{
    _korumalar.erase(sayfa);
    if (const auto k = _kapanincalar.find(sayfa); k != _kapanincalar.end()) {
        if (k->second)
            _bildirilecekler.push_back(std::move(k->second));
        _kapanincalar.erase(k);
    }
    removeWidget(sayfa);
    sayfa->deleteLater();
}

void Gezgin::kapananlariBildir()
{
    // A caller may push or pop again from its callback: take the list first.
    auto liste = std::exchange(_bildirilecekler, {});
    for (auto& kapaninca : liste)
        kapaninca();
}
