/*
 * Implements the common part of a joined device's game. The host's shared state is held in _ortak,
 * and turn and ranking questions are answered from it. Static readers pull numbers, flags, texts
 * and lists out of the host's map whatever their types. Each game's uygula calls temelUygula
 * before reading its own keys. Over-long lists are logged once per key, and moves leave only
 * through yolla.
 */
#include "ag/uzak_oyun.h"

#include "ag/ag_gunlugu.h"
#include "altyapi/metin_kes.h"
#include "oyun_cekirdegi/ortak_durum.h"

#include <algorithm>

UzakOyun::UzakOyun(KoltukFn koltukFn, GonderFn gonderFn)
    : _koltukFn(std::move(koltukFn))
    , _gonderFn(std::move(gonderFn))
{
}

void UzakOyun::ozel(const Json&) {}

void UzakOyun::hata(const QString& metin)
{
    // Only the status text changes; everything else in _ortak stays until temelUygula replaces it
    // with the next state.
    _ortak.mesaj = metin;
    notifyListeners();
}

bool UzakOyun::benimSiram() const
{
    return !_ortak.bitti && !_ortak.cark && _ortak.sira == benimKoltuk();
}

std::vector<int> UzakOyun::siralama() const
{
    // Seats 0..n-1, highest score first; stable_sort keeps tied seats in seat order, e.g. scores
    // {3,5,3} give {1,0,2}.
    std::vector<int> sirali(_ortak.oyuncular.size());
    for (std::size_t i = 0; i < sirali.size(); ++i)
        sirali[i] = static_cast<int>(i);
    // A score list shorter than the players counts the missing seats as 0.
    const auto puanOf = [this](int koltuk) {
        return koltuk < static_cast<int>(_ortak.puan.size()) ? _ortak.puan[static_cast<std::size_t>(koltuk)] : 0;
    };
    std::stable_sort(sirali.begin(), sirali.end(), [&](int a, int b) { return puanOf(a) > puanOf(b); });
    return sirali;
}

void UzakOyun::temelUygula(const Json& durum)
{
    // Every key but the players falls back to its default when missing,
    // which a fresh OrtakDurum holds; the players stay as they were.
    OyuncuListesi oncekiler = std::move(_ortak.oyuncular);
    _ortak = OrtakDurum::jsondan(durum);
    if (const auto it = durum.find("oyuncular"); !durum.is_object() || it == durum.end() || !it->is_array())
        _ortak.oyuncular = std::move(oncekiler);
    if (!durum.is_object())
        return;
    // Only logs: nothing here changes the state already read.
    if (const auto it = durum.find("yl"); it != durum.end() && it->is_array() && it->size() > OrtakDurum::enFazlaYanlis)
        kesildi("yl");
    // The cap counts UTF-16 units, as the line kept is cut in them.
    if (const auto it = durum.find("mesaj");
        it != durum.end() && it->is_string()
        && QString::fromStdString(it->get_ref<const std::string&>()).size() > OrtakDurum::enUzunMesaj)
        kesildi("mesaj");
}

// A 7-item list with enFazla 5 gives its first 5 items and one log line; a non-list value comes
// back whole.
Json UzakOyun::liste(const Json& durum, const char* anahtar, std::size_t enFazla)
{
    if (!durum.is_object())
        return {};
    const auto it = durum.find(anahtar);
    if (it == durum.end())
        return {};
    if (!it->is_array() || it->size() <= enFazla)
        return *it;
    kesildi(anahtar);
    return Json::array_t(it->begin(), it->begin() + static_cast<std::ptrdiff_t>(enFazla));
}

void UzakOyun::kesildi(const char* anahtar)
{
    // emplace's second is false for a key already in the set, so a repeated cut writes nothing.
    if (!_kesilenler.emplace(anahtar).second)
        return;
    AgGunlugu::ben().yaz(QStringLiteral("Oyun durumu kısaltıldı: ") + QString::fromUtf8(anahtar));
}

void UzakOyun::yolla(const QString& eylem, const Json& deger) const
{
    if (_gonderFn)
        _gonderFn(eylem, deger);
}

std::vector<int> UzakOyun::intListe(const Json& x, std::size_t enFazla)
{
    std::vector<int> liste;
    if (!x.is_array())
        return liste;
    for (const Json& oge : x) {
        // The count is checked before each item, so enFazla 0 gives an empty list; items jsonInt
        // rejects do not use up the count.
        if (liste.size() == enFazla)
            break;
        if (const auto s = jsonInt(oge))
            liste.push_back(*s);
    }
    return liste;
}

std::vector<int> UzakOyun::doldur(std::vector<int> liste, int n, int varsayilan)
{
    // A negative n gives an empty list; {1,2,3} with n 2 gives {1,2}, and with n 5 and default 0
    // gives {1,2,3,0,0}.
    liste.resize(static_cast<std::size_t>(std::max(n, 0)), varsayilan);
    return liste;
}

QStringList UzakOyun::metinListe(const Json& x, qsizetype enUzun)
{
    QStringList liste;
    if (!x.is_array())
        return liste;
    for (const Json& oge : x) {
        if (oge.is_string())
            liste << ilkBirimler(QString::fromStdString(oge.get<std::string>()), enUzun);
    }
    return liste;
}

int UzakOyun::sayi(const Json& m, const char* anahtar, int varsayilan)
{
    if (!m.is_object())
        return varsayilan;
    const auto it = m.find(anahtar);
    // A present value jsonInt cannot read falls back to varsayilan, the same as a missing key.
    return it == m.end() ? varsayilan : jsonInt(*it).value_or(varsayilan);
}

bool UzakOyun::bayrak(const Json& m, const char* anahtar)
{
    if (!m.is_object())
        return false;
    const auto it = m.find(anahtar);
    return it != m.end() && it->is_boolean() && it->get<bool>();
}

QString UzakOyun::metin(const Json& m, const char* anahtar, const QString& varsayilan)
{
    if (!m.is_object())
        return varsayilan;
    const auto it = m.find(anahtar);
    return it != m.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : varsayilan;
}
