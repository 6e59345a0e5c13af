/*
 * Runs draw and guess on the host. Each round one human draws a word picked from the difficulty's
 * list while the other humans type guesses; the round ends when time runs out or every guesser is
 * right. Strokes change the picture through the shared CizDurumu limits, then wait in a queue that
 * a 100 ms one-shot timer flushes as one private "cz" message to every device; joined devices ask
 * for the whole picture with iste. The word reaches only the drawer through ozelHazir, while the
 * state map carries the mask, chat and scores. Rounds follow each other through _turBitir and a
 * between-rounds timer until the last one ends the game.
 */
#include "oyun_cekirdegi/ciz_motoru.h"

#include "oyun_cekirdegi/ag_tamsayisi.h"
#include "oyun_cekirdegi/ciz_kelimeleri.h"
#include "oyun_cekirdegi/motor_fabrikasi.h"
#include "oyun_cekirdegi/oyun_tanimlari.h"
#include "soru_bankasi/metin.h"
#include "soru_bankasi/sozluk.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

// Guess and word are both normalised and stripped of spaces, so a phrase typed without its space
// still matches the word.
QString karsilastirmaBicimi(const QString& s)
{
    return metin::sozNormalize(s).remove(QLatin1Char(' '));
}

}  // namespace

CizMotoru::CizMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
{
    for (int i = 0; i < static_cast<int>(_ortak.oyuncular.size()); ++i) {
        if (!botMu(i))
            _insanlar.push_back(i);
    }
    if (_insanlar.size() < 2)
        throw std::logic_error("Çiz ve Tahmin Et için en az 2 insan oyuncu gerekir.");
    _tur = 1;
    const int insan = static_cast<int>(_insanlar.size());
    // Rounds are the setting times the number of humans, so each human draws equally often: 3
    // humans with "tur" 2 give 6 rounds.
    _toplamTur = ayar(QStringLiteral("tur"), 2, 1, 5) * insan;
    _basla = rastgele.sayi(insan);
    _turBasla();
}

Json CizMotoru::durumJson() const
{
    Json sohbet = Json::array();
    for (const auto& satir : _sohbet) {
        Json metin = nullptr;
        if (satir.metin)
            metin = *satir.metin;
        sohbet.push_back(Json::array({satir.kim, std::move(metin)}));
    }
    Json m = temelJson();
    // The word itself is never put here; "coz" stays empty until the round ends, and "m" hides
    // unopened letters.
    m["cizen"] = _cizen;
    m["tur"] = _tur;
    m["tt"] = _toplamTur;
    m["tb"] = _turBitti;
    m["m"] = maske();
    m["bi"] = _bildi;
    m["sh"] = std::move(sohbet);
    m["cp"] = _noktaSayisi;
    m["coz"] = _cozum;
    return m;
}

bool CizDurumu::cizgiAc(int renk, int x, int y)
{
    // The count grows by two from zero, so checking before the append keeps it at or under
    // noktaSiniri.
    if (_noktaSayisi >= noktaSiniri)
        return false;
    _cizgiler.push_back({renk, {x, y}});
    _noktaSayisi += 2;
    return true;
}

bool CizDurumu::noktaKoy(int x, int y)
{
    if (_cizgiler.empty() || _noktaSayisi >= noktaSiniri)
        return false;
    auto& noktalar = _cizgiler.back().noktalar;
    // The segment's ink is the larger of its x and y spans from the stroke's last point. From
    // (100,100) to (400,200) that is 300. A stroke always holds its first point, so the two
    // trailing entries exist.
    const qint64 boy = std::max(std::abs(x - noktalar[noktalar.size() - 2]), std::abs(y - noktalar.back()));
    // A refused point changes neither the ink nor the stroke.
    if (_murekkep + boy > murekkepSiniri)
        return false;
    _murekkep += boy;
    noktalar.push_back(x);
    noktalar.push_back(y);
    _noktaSayisi += 2;
    return true;
}

void CizDurumu::resmiSil()
{
    _cizgiler.clear();
    _noktaSayisi = 0;
    _murekkep = 0;
}

QStringList CizMotoru::maske() const
{
    QStringList sonuc;
    for (qsizetype i = 0; i < _secilenKelime.size(); ++i) {
        const QChar harf = _secilenKelime.at(i);
        if (harf == QLatin1Char(' '))
            sonuc.append(QStringLiteral(" "));
        else if (_turBitti || _acilanlar.contains(static_cast<int>(i)))
            sonuc.append(harf);
        else
            sonuc.append(QString());
    }
    return sonuc;
}

void CizMotoru::_turBasla()
{
    const int insan = static_cast<int>(_insanlar.size());
    // The drawer rotates through the humans from the random offset: with 3 humans and _basla 1,
    // rounds 1, 2, 3 go to human indices 1, 2, 0.
    _cizen = _insanlar[static_cast<std::size_t>((_tur + _basla - 1) % insan)];
    _ortak.sira = _cizen;
    resmiSil();
    _akis.clear();
    _acilanlar.clear();
    _bildi.clear();
    _sohbet.clear();
    _turBitti = false;
    _cozum.clear();
    _ortak.mesaj.clear();

    const QStringList liste = cizKelimeleri(ayar(QStringLiteral("kelime"), 1, 0, 2));
    QStringList adaylar;
    for (const QString& kelime : liste) {
        if (!_kullanilanlar.contains(kelime))
            adaylar.append(kelime);
    }
    // Once every word has been used, the used set is emptied and the whole list is available
    // again.
    if (adaylar.isEmpty()) {
        _kullanilanlar.clear();
        adaylar = liste;
    }
    if (adaylar.isEmpty()) {
        // Nothing to draw: end here rather than pick from an empty list.
        _secilenKelime.clear();
        oyunuBitir(QStringLiteral("Kelime listesi okunamadı."));
        notifyListeners();
        return;
    }
    // The word is recorded as used at once, so later rounds skip it until the list runs out.
    _secilenKelime = adaylar[rastgele.sayi(static_cast<int>(adaylar.size()))];
    _kullanilanlar.insert(_secilenKelime);

    _ipucuZamanlayici.iptal();
    // Hints run every ipucuMs only while the "ipucu" setting is 1; the timer is cancelled first so
    // a previous round's hints stop.
    if (ayar(QStringLiteral("ipucu"), 1) == 1 && !kapandi())
        _ipucuZamanlayici.periyodik(ipucuMs, [this] { _ipucuAc(); });
    _sinyal.notifyListeners();
    ozelHazir();
    // The drawer is never a bot, so this starts the drawing time and notifies.
    siraBaslat(80, {}, 0);
}

void CizMotoru::_sonrakiTur()
{
    // The between-rounds timer may fire after the game ended or the engine closed; only a finished
    // round moves on.
    if (kapandi() || _ortak.bitti || !_turBitti)
        return;
    ++_tur;
    _turBasla();
}

void CizMotoru::_ipucuAc()
{
    if (_turBitti || _ortak.bitti)
        return;
    std::vector<int> adaylar;
    for (int i = 0; i < static_cast<int>(_secilenKelime.size()); ++i) {
        if (_secilenKelime.at(i) != QLatin1Char(' ') && !_acilanlar.contains(i))
            adaylar.push_back(i);
    }
    // At least two letters always stay hidden.
    if (adaylar.size() <= 2)
        return;
    // For "kedi" two hints open letters, leaving two candidates, and later ticks do nothing.
    _acilanlar.insert(adaylar[static_cast<std::size_t>(rastgele.sayi(static_cast<int>(adaylar.size())))]);
    notifyListeners();
}

bool CizMotoru::_cizilebilir() const
{
    return !_turBitti && !_ortak.bitti && _noktaSayisi < noktaSiniri;
}

void CizMotoru::cizBasla(int renk, int x, int y)
{
    // While drawing is allowed the point count is below the limit, so cizgiAc cannot refuse here.
    if (!_cizilebilir())
        return;
    // Input is clamped to the ranges cizgiAc expects and _islemleriOku accepts, so the queued
    // operation is valid on every device.
    renk = std::clamp(renk, 0, 10);
    x = std::clamp(x, 0, 1000);
    y = std::clamp(y, 0, 1000);
    cizgiAc(renk, x, y);
    _kuyrukla({0, renk, x, y});
}

void CizMotoru::cizEkle(int x, int y)
{
    if (!_cizilebilir() || _cizgiler.empty())
        return;
    x = std::clamp(x, 0, 1000);
    y = std::clamp(y, 0, 1000);
    // Points refused by the ink or point limit are not queued, so devices replay exactly what the
    // host kept.
    if (!noktaKoy(x, y))
        return;
    // Points of one stroke within a flush travel as one operation.
    if (!_akis.empty() && _akis.back().front() == 1) {
        _akis.back().push_back(x);
        _akis.back().push_back(y);
        _akisPlanla();
        _sinyal.notifyListeners();
    } else {
        // After a stroke start or a clear, a new point operation begins as [1, x, y].
        _kuyrukla({1, x, y});
    }
}

void CizMotoru::temizle()
{
    if (_turBitti || _ortak.bitti)
        return;
    resmiSil();
    _kuyrukla({2});
}

void CizMotoru::_kuyrukla(std::vector<int> islem)
{
    // Local screens repaint at once through the signal; other devices get the operation at the
    // next flush.
    _akis.push_back(std::move(islem));
    _akisPlanla();
    _sinyal.notifyListeners();
}

void CizMotoru::_akisPlanla()
{
    // Only the first operation since the last flush arms the timer, so everything within akisMs
    // goes out as one message.
    if (!_akisZamanlayici.aktif() && !kapandi())
        _akisZamanlayici.birKez(akisMs, [this] { _akisBosalt(); });
}

void CizMotoru::_akisBosalt()
{
    // Cancelling makes a direct call, from _turBitir or iste, also drop any pending timed flush.
    _akisZamanlayici.iptal();
    if (_akis.empty())
        return;
    Json mesaj = Json::object();
    mesaj["t"] = "cz";
    // The round number goes with the operations.
    mesaj["tr"] = _tur;
    mesaj["o"] = _akis;
    // The queue is emptied even without a send hook.
    _akis.clear();
    if (herkeseOzel)
        herkeseOzel(mesaj);
}

bool CizMotoru::tahmin(const QString& yazi)
{
    // A device that plays every seat has no own seat and cannot guess through this path.
    if (!yerelKoltuk)
        return false;
    return tahminEt(*yerelKoltuk, yazi);
}

bool CizMotoru::tahminEt(int kim, const QString& yazi)
{
    if (_ortak.bitti || _turBitti || kim == _cizen || !gecerliKoltuk(kim) || botMu(kim)
        || std::find(_bildi.begin(), _bildi.end(), kim) != _bildi.end())
        return false;
    const QString kirpik = yazi.trimmed();
    // The length limit counts code points of the trimmed text, not UTF-16 units.
    if (kirpik.isEmpty() || kirpik.toUcs4().size() > tahminSiniri)
        return false;

    const auto i = static_cast<std::size_t>(kim);
    if (karsilastirmaBicimi(kirpik) == karsilastirmaBicimi(_secilenKelime)) {
        const int once = static_cast<int>(_bildi.size());
        _bildi.push_back(kim);
        // The first right guesser gets 5, then 4, 3, 2, and the fifth and later 1 each; the drawer
        // gets 2 for every right guess.
        _ortak.puan[i] += std::max(1, 5 - once);
        _ortak.puan[static_cast<std::size_t>(_cizen)] += 2;
        // A right guess is logged without its text, so chat never shows the word.
        _sohbet.push_back({kim, std::nullopt});
        _sohbetiKirp();
        _ortak.mesaj = _ortak.oyuncular[i]->ad + QStringLiteral(" doğru bildi!");
        const bool herkes = std::all_of(_insanlar.begin(), _insanlar.end(), [this](int s) {
            return s == _cizen || std::find(_bildi.begin(), _bildi.end(), s) != _bildi.end();
        });
        if (herkes) {
            // _turBitir notifies listeners itself, so this path returns before the notify below.
            _turBitir();
            return true;
        }
    } else {
        // Wrong guesses are shown as typed unless the dictionary bans them, in which case a fixed
        // mask replaces the text.
        _sohbet.push_back({kim, Sozluk::yasakli(kirpik) ? QStringLiteral("••••••") : kirpik});
        _sohbetiKirp();
        yanlisKaydet(kim);
    }
    notifyListeners();
    return true;
}

void CizMotoru::_sohbetiKirp()
{
    // Only the newest sohbetSiniri lines are kept.
    if (_sohbet.size() > sohbetSiniri)
        _sohbet.erase(_sohbet.begin(), _sohbet.end() - sohbetSiniri);
}

std::optional<std::vector<std::vector<int>>> CizMotoru::_islemleriOku(const Json& islemler)
{
    // All or nothing: one malformed operation rejects the whole batch.
    if (!islemler.is_array() || islemler.size() > islemSiniri)
        return std::nullopt;
    std::vector<std::vector<int>> sonuc;
    for (const Json& islem : islemler) {
        if (!islem.is_array() || islem.empty() || islem.size() > islemBoyuSiniri)
            return std::nullopt;
        std::vector<int> sayilar;
        for (const Json& deger : islem) {
            const auto sayi = agTamsayisi(deger, 0, 1000);
            if (!sayi)
                return std::nullopt;
            sayilar.push_back(*sayi);
        }
        const std::size_t boy = sayilar.size();
        // Allowed shapes: [0, colour below 11, x, y] to start a stroke, 1 followed by one or more
        // x, y pairs (at most 200 pairs under islemBoyuSiniri 401), and [2] to clear.
        const bool gecerli = (sayilar[0] == 0 && boy == 4 && sayilar[1] < 11)
            || (sayilar[0] == 1 && boy % 2 == 1 && boy >= 3) || (sayilar[0] == 2 && boy == 1);
        if (!gecerli)
            return std::nullopt;
        sonuc.push_back(std::move(sayilar));
    }
    return sonuc;
}

std::optional<QString> CizMotoru::cizimIslemleri(int kim, const Json& islemler)
{
    if (kim != _cizen)
        return QStringLiteral("Şimdi çizen sen değilsin.");
    const auto okunan = _islemleriOku(islemler);
    // Nothing is drawn when any operation is malformed.
    if (!okunan)
        return QStringLiteral("Geçersiz çizim.");
    // Applied through the drawer's own actions, so every device gets them
    // again in the next flush and the limits hold as on the host.
    for (const auto& islem : *okunan) {
        switch (islem[0]) {
        case 0:
            cizBasla(islem[1], islem[2], islem[3]);
            break;
        case 1:
            for (std::size_t i = 1; i + 1 < islem.size(); i += 2)
                cizEkle(islem[i], islem[i + 1]);
            break;
        default:
            temizle();
            break;
        }
    }
    return std::nullopt;
}

void CizMotoru::_turBitir()
{
    // Order matters: pending strokes are flushed before _turBitti is set, so devices receive them
    // with the ending round's number.
    sureDurdur();
    _ipucuZamanlayici.iptal();
    _akisBosalt();
    _turBitti = true;
    _cozum = _secilenKelime;
    const QString yazi = QStringLiteral("Kelime: ") + metin::trBuyuk(_secilenKelime);
    // Every round but the last shows the word and waits turArasiMs before the next; the last one
    // ends the game with the same text.
    if (_tur < _toplamTur) {
        _ortak.mesaj = yazi;
        if (!kapandi())
            _turZamanlayici.birKez(turArasiMs, [this] { _sonrakiTur(); });
    } else {
        oyunuBitir(yazi);
    }
    notifyListeners();
}

void CizMotoru::sureDoldu()
{
    // Time running out after every guesser has already ended the round does nothing.
    if (!_turBitti && !_ortak.bitti)
        _turBitir();
}

void CizMotoru::iste(int kim)
{
    // The whole picture holds the queued operations already: they go first,
    // so no later stroke message brings them to this seat a second time.
    _akisBosalt();
    if (kisiyeOzel) {
        Json resim = Json::array();
        for (const auto& cizgi : _cizgiler)
            resim.push_back(Json::array({cizgi.renk, cizgi.noktalar}));
        Json mesaj = Json::object();
        mesaj["t"] = "tam";
        mesaj["tr"] = _tur;
        mesaj["s"] = std::move(resim);
        kisiyeOzel(kim, mesaj);
    }
    // A drawer's device that reconnects also needs the word again.
    if (kim == _cizen)
        ozelHazir();
}

void CizMotoru::ozelHazir()
{
    // Nothing is sent when there is no hook, or when the round has no word because the list could
    // not be read.
    if (!kisiyeOzel || _secilenKelime.isEmpty())
        return;
    Json mesaj = Json::object();
    mesaj["t"] = "kelime";
    mesaj["k"] = _secilenKelime;
    mesaj["tr"] = _tur;
    kisiyeOzel(_cizen, mesaj);
}

void CizMotoru::dispose()
{
    // The three timers are cancelled before the base class is disposed, so none of their callbacks
    // reaches this engine afterwards.
    _turZamanlayici.iptal();
    _ipucuZamanlayici.iptal();
    _akisZamanlayici.iptal();
    _sinyal.dispose();
    OyunMotoru::dispose();
}

OyunTanimi tanimKaydi_ciz_tahmin()
{
    // The "kelime" options are the difficulty indices 0..2 read by cizKelimeleri, and "ipucu" 1 is
    // the value _turBasla checks to start hints.
    return {.ad = QStringLiteral("Çiz ve Tahmin Et"),
            .kisiMetni = QStringLiteral("2–8 kişi · çizim"),
            .ikon = QStringLiteral("kalem"),
            .ayarlar = {ortak_ayar::sozTuru(),
                        ortak_ayar::sureAyari(QStringLiteral("Çizim süresi (sn)"), 30, 120, 80, 10),
                        {.anahtar = QStringLiteral("kelime"), .ad = QStringLiteral("Kelime zorluğu"),
                         .min = 0, .max = 2, .varsayilan = 1, .adim = 1,
                         .secenekler = {QStringLiteral("Kolay"), QStringLiteral("Orta"), QStringLiteral("Zor")}},
                        {.anahtar = QStringLiteral("ipucu"), .ad = QStringLiteral("İpucu (harf açma)"),
                         .min = 0, .max = 1, .varsayilan = 1, .adim = 1,
                         .secenekler = {QStringLiteral("Kapalı"), QStringLiteral("Her 20 sn")}}},
            .minInsan = 2,
            .grup = OyunGrubu::kelime,
            .sevincKarti = true,
            .sonTahta = false};
}

MotorYapici motorKaydi_ciz_tahmin()
{
    return motorYapici<CizMotoru>();
}
