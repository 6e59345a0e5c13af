/*
 * Runs Birader, a ludo game for 2 to 4 seats. Each turn begins in _siraBasla, and a roll in zarAt
 * fixes which pawns may move. piyonOyna moves one pawn, captures, recounts scores and passes the
 * turn unless a 6 was rolled. When a seat idles, sureDoldu rolls, passes or plays a random movable
 * pawn, while a bot ranks candidate moves in _botPiyon. Pawn positions are relative to the seat's
 * colour and are turned into shared ring cells with ludoMutlak for captures.
 */
#include "oyun_cekirdegi/ludo_motoru.h"

#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

#include <algorithm>
#include <stdexcept>

LudoMotoru::LudoMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
{
    const auto n = _ortak.oyuncular.size();
    if (n < 2 || n > 4)
        throw std::logic_error("Birader 2–4 oyuncuyla oynanır.");
    // Two players sit on opposite sides of the ring.
    _koltuklar = n == 2 ? std::vector<int>{0, 2} : n == 3 ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 1, 2, 3};
    _piyon.assign(n, Piyonlar{-1, -1, -1, -1});
    carkBaslat([this] { _siraBasla(); });
}

Json LudoMotoru::durumJson() const
{
    Json m = temelJson();
    Json piyonlar = Json::array();
    for (const auto& p : _piyon) {
        for (const int konum : p)
            piyonlar.push_back(konum);
    }
    m["ks"] = _koltuklar;
    m["p"] = std::move(piyonlar);
    m["z"] = _zar;
    m["za"] = _zarAtildi;
    m["h"] = _hareketli;
    return m;
}

void LudoMotoru::_siraBasla()
{
    // Clearing the roll and movable pawns makes a late _pasGec or _otomatikPiyon from the previous
    // turn return early.
    _zar = 0;
    _zarAtildi = false;
    _hareketli.clear();
    // A person's seat simply waits for zarAt; only a bot seat rolls from this callback.
    siraBaslat(20, [this] {
        if (botMu(_ortak.sira))
            zarAt();
    }, 800);
}

bool LudoMotoru::zarAt()
{
    if (_ortak.bitti || _ortak.cark || _zarAtildi)
        return false;
    botIptal();
    _zar = rastgele.sayi(6) + 1;
    _zarAtildi = true;
    _hareketli = _hareketliHesapla(_ortak.sira, _zar);
    // The timer restarts after the roll, so choosing a pawn gets a fresh 20.
    siraSuresiBaslat(20);
    if (_hareketli.empty()) {
        _ortak.mesaj =
            _ortak.oyuncular[static_cast<std::size_t>(_ortak.sira)]->ad + QStringLiteral(": oynanacak piyon yok.");
        // With nothing to move, the turn passes after 700 ms for people and bots alike.
        botPlanla([this] { _pasGec(); }, 700);
    } else {
        _ortak.mesaj.clear();
        if (botMu(_ortak.sira))
            botPlanla([this] { _otomatikPiyon(); }, 700);
    }
    notifyListeners();
    return true;
}

std::vector<int> LudoMotoru::_hareketliHesapla(int kim, int deger) const
{
    std::vector<int> sonuc;
    const auto& p = _piyon[static_cast<std::size_t>(kim)];
    for (int i = 0; i < 4; ++i) {
        // A yard pawn needs exactly a 6, and a board pawn must not overshoot the goal: from 54 a 3
        // reaches 57, but a 4 is refused.
        if ((p[i] == -1 && deger == 6) || (p[i] >= 0 && p[i] + deger <= ludoHedef))
            sonuc.push_back(i);
    }
    return sonuc;
}

bool LudoMotoru::piyonOyna(int piyon)
{
    if (_ortak.bitti || _ortak.cark || !_zarAtildi
        || std::find(_hareketli.begin(), _hareketli.end(), piyon) == _hareketli.end())
        return false;
    botIptal();
    const auto kim = static_cast<std::size_t>(_ortak.sira);
    int& konum = _piyon[kim][piyon];
    // Leaving the yard puts the pawn on its entry cell 0 whatever the die shows; otherwise it
    // moves forward by the die.
    konum = konum == -1 ? 0 : konum + _zar;

    int yenen = 0;
    if (konum < ludoHalka) {
        const int hucre = ludoMutlak(_koltuklar[kim], konum);
        if (!ludoGuvenli(hucre)) {
            for (std::size_t s = 0; s < _piyon.size(); ++s) {
                if (s == kim)
                    continue;
                for (int& diger : _piyon[s]) {
                    // Every opponent pawn on that absolute cell goes back to the yard. For
                    // example, colour 1 at relative 10 is cell 23, which colour 0 reaches at
                    // relative 23.
                    if (diger >= 0 && diger < ludoHalka && ludoMutlak(_koltuklar[s], diger) == hucre) {
                        diger = -1;
                        ++yenen;
                    }
                }
            }
        }
    }
    // Scores are the pawns at ludoHedef, recounted for every seat after each move.
    for (std::size_t s = 0; s < _piyon.size(); ++s)
        _ortak.puan[s] = static_cast<int>(std::count(_piyon[s].begin(), _piyon[s].end(), ludoHedef));

    const QString& ad = _ortak.oyuncular[kim]->ad;
    // Four pawns home wins, and the extra 4 gives the winner 8, above any other seat's at most 3.
    if (_ortak.puan[kim] == 4) {
        _ortak.puan[kim] += 4;
        oyunuBitir(ad + QStringLiteral(" kazandı!"));
        notifyListeners();
        return true;
    }
    if (yenen > 0)
        _ortak.mesaj = ad + QStringLiteral(" %1 piyon yedi!").arg(yenen);
    else if (_zar == 6)
        _ortak.mesaj = ad + QStringLiteral(" 6 attı, tekrar atar.");
    else
        _ortak.mesaj.clear();
    // A 6 keeps the turn with the same seat, captures included.
    if (_zar != 6)
        sonrakiOyuncu();
    _siraBasla();
    return true;
}

void LudoMotoru::_pasGec()
{
    // A late pass finds the roll it was planned for gone or a pawn to move.
    if (_ortak.bitti || !_zarAtildi || !_hareketli.empty())
        return;
    if (_zar != 6)
        sonrakiOyuncu();
    _siraBasla();
}

void LudoMotoru::sureDoldu()
{
    if (_ortak.bitti || _ortak.cark)
        return;
    // An idle seat, person or bot, gets the moves a bot would make without choice: roll, pass, or
    // a random movable pawn.
    if (!_zarAtildi)
        zarAt();
    else if (_hareketli.empty())
        _pasGec();
    else
        piyonOyna(_hareketli[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(_hareketli.size())))]);
}

void LudoMotoru::_otomatikPiyon()
{
    if (_ortak.bitti || !_zarAtildi || _hareketli.empty())
        return;
    // A seat that is not a bot when this fires gets the first movable pawn, the lowest index.
    piyonOyna(botMu(_ortak.sira) ? _botPiyon() : _hareketli.front());
}

int LudoMotoru::_botPiyon()
{
    const int seviye = botSeviyesi();
    if (seviye == 0)
        return _hareketli[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(_hareketli.size())))];

    const auto kim = static_cast<std::size_t>(_ortak.sira);
    int secim = _hareketli.front();
    // Every candidate's score is at least 0, so the first candidate always replaces this start
    // value.
    int enIyi = -9999;
    for (const int i : _hareketli) {
        const int p = _piyon[kim][i];
        const int t = p == -1 ? 0 : p + _zar;
        int deger = 0;
        if (t < ludoHalka) {
            const int hucre = ludoMutlak(_koltuklar[kim], t);
            const bool guvenli = ludoGuvenli(hucre);
            // Example: a pawn at 40 with a 5 lands on 45; if that cell is not ludoGuvenli and
            // holds an opponent, it gets 100 plus 45/3 = 15 plus the random term.
            if (!guvenli && _rakipSayisi(_ortak.sira, hucre) > 0)
                deger += 100;
            if (seviye == 2 && guvenli)
                deger += 12;
        }
        if (t == ludoHedef)
            deger += 80;
        if (p == -1)
            deger += 50;
        // Entering the home stretch from the ring earns 30; a yard pawn has t = 0 and never gets
        // this bonus.
        if (t >= ludoHalka && p < ludoHalka)
            deger += 30;
        deger += t / 3;
        // Level 1 draws from sayi(25) and other levels from sayi(4), so higher levels follow the
        // weights more closely.
        deger += rastgele.sayi(seviye == 1 ? 25 : 4);
        // Strict > keeps the earlier pawn on a tie.
        if (deger > enIyi) {
            enIyi = deger;
            secim = i;
        }
    }
    return secim;
}

int LudoMotoru::_rakipSayisi(int kim, int hucre) const
{
    int sayi = 0;
    for (std::size_t s = 0; s < _piyon.size(); ++s) {
        if (static_cast<int>(s) == kim)
            continue;
        for (const int p : _piyon[s]) {
            if (p >= 0 && p < ludoHalka && ludoMutlak(_koltuklar[s], p) == hucre)
                ++sayi;
        }
    }
    return sayi;
}

OyunTanimi tanimKaydi_ludo()
{
    return {.ad = QStringLiteral("Birader"),
            .kisiMetni = QStringLiteral("2–4 kişi · masa oyunu"),
            .ikon = QStringLiteral("ludo"),
            .ayarlar = {ortak_ayar::sure(), ortak_ayar::bot()},
            .grup = OyunGrubu::masa,
            .bitisGecikmesi = tahtaBitisGecikmesi};
}

MotorYapici motorKaydi_ludo()
{
    return motorYapici<LudoMotoru>();
}
