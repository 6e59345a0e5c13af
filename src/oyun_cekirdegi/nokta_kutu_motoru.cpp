/*
 * Runs dots and boxes. Every move, whether a player's, a bot's or a time-out's, goes through
 * _uygula, which draws the edge, gives each box it closes to the mover, and keeps the turn for a
 * mover who closed one. Edges and boxes hold -1 until drawn or taken. The bot sorts the undrawn
 * edges into those that close a box and those that give no box a third side. At the top level,
 * when every edge gives a third side, _verilen marks edges on the grid to count the chain each
 * move would hand over, then clears the marks.
 */
#include "oyun_cekirdegi/nokta_kutu_motoru.h"

#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"

namespace {

// Marks an edge as drawn while the bot looks ahead; no seat has this number.
constexpr int deneme = 99;

}  // namespace

NoktaKutuMotoru::NoktaKutuMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
{
    // n boxes a side needs n + 1 rows of n horizontal edges and n rows of n + 1 vertical ones; for
    // n = 4 that is 20 + 20 = 40 edges around 16 boxes.
    _n = ayar(QStringLiteral("izgara"), 4, 2, 7);
    _yatay.assign(_n + 1, std::vector<int>(_n, -1));
    _dikey.assign(_n, std::vector<int>(_n + 1, -1));
    _kutu.assign(_n, std::vector<int>(_n, -1));
    carkBaslat([this] { _siraBasla(); });
}

void NoktaKutuMotoru::siraVer(int kim)
{
    // Refused after the end, while cark is set, or for a seat gecerliKoltuk rejects; the turn then
    // restarts for the new seat.
    if (_ortak.bitti || _ortak.cark || !gecerliKoltuk(kim))
        return;
    _ortak.sira = kim;
    _siraBasla();
}

Json NoktaKutuMotoru::durumJson() const
{
    // Flattens a grid row by row, so a reader rebuilds it from n: horizontal rows hold n entries
    // and vertical rows n + 1.
    const auto duz = [](const Izgara& izgara) {
        Json liste = Json::array();
        for (const auto& satir : izgara) {
            for (const int deger : satir)
                liste.push_back(deger);
        }
        return liste;
    };
    Json m = temelJson();
    m["n"] = _n;
    m["h"] = duz(_yatay);
    m["v"] = duz(_dikey);
    m["k"] = duz(_kutu);
    m["son"] = _son;
    return m;
}

bool NoktaKutuMotoru::cizgiYap(bool yatay, int satir, int sutun)
{
    const Kenar k{yatay, satir, sutun};
    // An engine without seats has nobody to draw for.
    if (_ortak.bitti || _ortak.cark || !gecerliKoltuk(_ortak.sira) || !_gecerli(k) || _kenar(k) != -1)
        return false;
    return _uygula(k, _ortak.sira);
}

bool NoktaKutuMotoru::_gecerli(const Kenar& k) const
{
    if (k.yatay)
        return k.satir >= 0 && k.satir <= _n && k.sutun >= 0 && k.sutun < _n;
    return k.satir >= 0 && k.satir < _n && k.sutun >= 0 && k.sutun <= _n;
}

int& NoktaKutuMotoru::_kenar(const Kenar& k)
{
    auto& izgara = k.yatay ? _yatay : _dikey;
    return izgara[static_cast<std::size_t>(k.satir)][static_cast<std::size_t>(k.sutun)];
}

int NoktaKutuMotoru::_kenar(const Kenar& k) const
{
    const auto& izgara = k.yatay ? _yatay : _dikey;
    return izgara[static_cast<std::size_t>(k.satir)][static_cast<std::size_t>(k.sutun)];
}

bool NoktaKutuMotoru::_uygula(const Kenar& k, int kim)
{
    // Checked again because the time-out and the bot call here directly, not through cizgiYap.
    if (!_gecerli(k) || _kenar(k) != -1)
        return false;
    _kenar(k) = kim;
    _son = {k.yatay ? 1 : 0, k.satir, k.sutun};
    int kapanan = 0;
    for (const auto& [r, c] : _komsuKutular(k)) {
        int& sahip = _kutu[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        // The new edge is already counted, so four sides means this edge closed the box; the -1
        // check keeps a box from being scored twice.
        if (sahip == -1 && _kenarSayisi(r, c) == 4) {
            sahip = kim;
            ++kapanan;
        }
    }
    _ortak.puan[static_cast<std::size_t>(kim)] += kapanan;
    _alinanKutu += kapanan;

    // Every edge borders a box, so once all n * n boxes are taken no undrawn edge is left.
    if (_alinanKutu == _n * _n) {
        oyunuBitir({});
        notifyListeners();
        return true;
    }
    // With no box taken, the status line clears and the turn moves on; a box keeps the same seat.
    // _siraBasla restarts the turn in both cases.
    if (kapanan == 0) {
        _ortak.mesaj.clear();
        sonrakiOyuncu();
    } else {
        _ortak.mesaj =
            _ortak.oyuncular[static_cast<std::size_t>(kim)]->ad + QStringLiteral(" kutu aldı, tekrar oynar.");
    }
    _siraBasla();
    return true;
}

void NoktaKutuMotoru::_siraBasla()
{
    siraBaslat(20, [this] { _botHamle(); }, 700);
}

void NoktaKutuMotoru::sureDoldu()
{
    if (_ortak.bitti || _ortak.cark || !gecerliKoltuk(_ortak.sira))
        return;
    const int kim = _ortak.sira;
    const int once = _ortak.puan[static_cast<std::size_t>(kim)];
    // The time-out draws the level-1 bot's edge, which takes a box whenever one can be closed.
    _uygula(_botSec(1), kim);
    // Only a move that took no box gets the time-out note; after a box, the note from _uygula
    // stays.
    if (_ortak.puan[static_cast<std::size_t>(kim)] == once) {
        _ortak.mesaj =
            _ortak.oyuncular[static_cast<std::size_t>(kim)]->ad + QStringLiteral(": süre doldu, otomatik hamle.");
        notifyListeners();
    }
}

void NoktaKutuMotoru::_botHamle()
{
    if (_ortak.bitti || _ortak.cark || !botMu(_ortak.sira))
        return;
    _uygula(_botSec(botSeviyesi()), _ortak.sira);
}

NoktaKutuMotoru::Kenar NoktaKutuMotoru::_botSec(int seviye)
{
    // bos is not empty while the game runs, since an untaken box still has an undrawn side.
    const std::vector<Kenar> bos = _bosKenarlar();
    std::vector<Kenar> tamamlayan;
    std::vector<Kenar> guvenli;
    for (const Kenar& k : bos) {
        if (_tamamlar(k) > 0)
            tamamlayan.push_back(k);
        // An edge can land in both lists when it closes one box and leaves the other with two
        // sides; closing wins below.
        if (!_ucuncuVerir(k))
            guvenli.push_back(k);
    }
    const auto birini = [this](const std::vector<Kenar>& liste) {
        return liste[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(liste.size())))];
    };

    // Level 0 closes a box only on a coin flip; otherwise it draws any undrawn edge.
    if (seviye == 0)
        return !tamamlayan.empty() && rastgele.mantik() ? birini(tamamlayan) : birini(bos);
    if (!tamamlayan.empty())
        return birini(tamamlayan);
    if (!guvenli.empty())
        return birini(guvenli);
    // Once every edge gives a third side, level 1 draws at random; higher levels go on to compare
    // what each edge gives away.
    if (seviye == 1)
        return birini(bos);

    // Every edge gives boxes away: give the fewest.
    Kenar secim = bos.front();
    // Ties keep the first edge in scan order, horizontal rows first.
    int enAz = -1;
    for (const Kenar& k : bos) {
        const int verilen = _verilen(k);
        if (enAz < 0 || verilen < enAz) {
            enAz = verilen;
            secim = k;
        }
    }
    return secim;
}

template <typename Ziyaret>
void NoktaKutuMotoru::_bosKenarlariGez(Ziyaret ziyaret) const
{
    for (int r = 0; r <= _n; ++r) {
        for (int c = 0; c < _n; ++c) {
            const Kenar k{true, r, c};
            if (_kenar(k) == -1 && ziyaret(k))
                return;
        }
    }
    for (int r = 0; r < _n; ++r) {
        for (int c = 0; c <= _n; ++c) {
            const Kenar k{false, r, c};
            if (_kenar(k) == -1 && ziyaret(k))
                return;
        }
    }
}

std::vector<NoktaKutuMotoru::Kenar> NoktaKutuMotoru::_bosKenarlar() const
{
    std::vector<Kenar> liste;
    _bosKenarlariGez([&](const Kenar& k) {
        liste.push_back(k);
        return false;
    });
    return liste;
}

NoktaKutuMotoru::Komsular NoktaKutuMotoru::_komsuKutular(const Kenar& k) const
{
    Komsular komsular;
    const auto ekle = [&](int r, int c) { komsular.kutular[static_cast<std::size_t>(komsular.sayi++)] = {r, c}; };
    if (k.yatay) {
        if (k.satir >= 1)
            ekle(k.satir - 1, k.sutun);
        if (k.satir < _n)
            ekle(k.satir, k.sutun);
    } else {
        if (k.sutun >= 1)
            ekle(k.satir, k.sutun - 1);
        if (k.sutun < _n)
            ekle(k.satir, k.sutun);
    }
    return komsular;
}

int NoktaKutuMotoru::_kenarSayisi(int r, int c) const
{
    // Counts the top, bottom, left and right sides. A deneme mark counts as drawn, which is how
    // the look-ahead in _verilen sees its own edges.
    return (_kenar({true, r, c}) != -1) + (_kenar({true, r + 1, c}) != -1) + (_kenar({false, r, c}) != -1)
        + (_kenar({false, r, c + 1}) != -1);
}

int NoktaKutuMotoru::_tamamlar(const Kenar& k) const
{
    int sayi = 0;
    for (const auto& [r, c] : _komsuKutular(k)) {
        // Exactly three drawn sides means this edge would be the fourth; an edge between two such
        // boxes counts 2.
        if (_kutu[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == -1 && _kenarSayisi(r, c) == 3)
            ++sayi;
    }
    return sayi;
}

bool NoktaKutuMotoru::_ucuncuVerir(const Kenar& k) const
{
    for (const auto& [r, c] : _komsuKutular(k)) {
        // Two drawn sides means this edge would be the third, leaving the box for the next player
        // to close.
        if (_kutu[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == -1 && _kenarSayisi(r, c) == 2)
            return true;
    }
    return false;
}

int NoktaKutuMotoru::_verilen(const Kenar& k)
{
    // The opponent's chain after this edge: take the first closing edge again
    // and again. The marks are undone and no box changes owner.
    std::vector<Kenar> isaretli{k};
    // This write of marks is why _verilen is not const.
    _kenar(k) = deneme;
    int toplam = 0;
    // Each closing edge found restarts the scan from the top. A box closed in the look-ahead has
    // four sides, so _tamamlar never counts it again. Example: in a corridor of three boxes with
    // two sides each, an edge giving the first box its third side counts 3, since each closing
    // edge is the shared side that gives the next box its third.
    for (bool devam = true; devam;) {
        devam = false;
        _bosKenarlariGez([&](const Kenar& e) {
            const int kapanan = _tamamlar(e);
            if (kapanan == 0)
                return false;
            toplam += kapanan;
            _kenar(e) = deneme;
            isaretli.push_back(e);
            devam = true;
            return true;
        });
    }
    // Every mark, k included, goes back to -1, and _kutu is never written, so the grid ends as it
    // began.
    for (const Kenar& e : isaretli)
        _kenar(e) = -1;
    return toplam;
}

OyunTanimi tanimKaydi_nokta_kutu()
{
    // The izgara setting's 2..7 range and default of 4 match what the constructor reads.
    return {.ad = QStringLiteral("Noktalar ve Kutular"),
            .kisiMetni = QStringLiteral("2–4 kişi · çizgi"),
            .ikon = QStringLiteral("nokta"),
            .ayarlar = {{.anahtar = QStringLiteral("izgara"), .ad = QStringLiteral("Izgara (kutu sayısı)"),
                         .min = 2, .max = 7, .varsayilan = 4, .adim = 1, .bicim = oyun_tanimlari::izgaraBicimi},
                        ortak_ayar::sure(), ortak_ayar::bot()},
            .grup = OyunGrubu::masa,
            .bitisGecikmesi = tahtaBitisGecikmesi,
            .sevincKarti = true};
}

// motorOlustur finds this under the id "nokta_kutu".
MotorYapici motorKaydi_nokta_kutu()
{
    return motorYapici<NoktaKutuMotoru>();
}
