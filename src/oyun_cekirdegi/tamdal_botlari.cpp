// The bots: they ask, answer, choose, score, draw and move through the same
// per-seat actions as people, after a random delay, and every planned step
// first checks that its phase (or draw turn) still holds.

#include "oyun_cekirdegi/tamdal_motoru.h"

#include "oyun_cekirdegi/tamdal/tamdal_sorulari.h"
#include "soru_bankasi/metin.h"

#include <algorithm>

namespace {

constexpr int tohumUst = 1 << 30;
constexpr int zincirSonAdim = 8;

// An answer as the bot asker compares it: normalised, without blanks.
QString botAnahtari(const QString& cevap)
{
    QString anahtar = metin::sozNormalize(cevap);
    anahtar.remove(QLatin1Char(' '));
    return anahtar;
}

}  // namespace

void TamdalMotoru::_botSoruSor()
{
    const TamdalSorusu soru = tamdalRastgeleSoru(rastgele.sayi(tohumUst), std::nullopt, _kullanilanKumesi());
    _botCevap = soru.cevap;
    // A refusal (a banned word) is not retried: the phase times out.
    soruKim(_ortak.sira, soru.soru, soru.cevap);
}

void TamdalMotoru::_botCevaplariPlanla()
{
    const int w = std::clamp(_seviye().sure * 300, 1500, 8000);
    const int jeton = _fazSayac;
    for (int i = 0; i < static_cast<int>(_ortak.oyuncular.size()); ++i) {
        if (i == _ortak.sira || _gecti[i] || _kilitli[i] || !botMu(i))
            continue;
        _gec(1800 + rastgele.sayi(w), [this, i, jeton] {
            if (_fazSayac != jeton || _faz != 1)
                return;
            // Right half of the time when a bot asked; a person's answer is
            // unknown to the bots, so they answer some other question.
            const QString cevap = _botCevap && rastgele.sayi(100) < 50
                                      ? *_botCevap
                                      : tamdalRastgeleSoru(rastgele.sayi(tohumUst)).cevap;
            cevapKim(i, cevap);
        });
    }
}

void TamdalMotoru::_botSecimleriniPlanla()
{
    const int w = std::clamp(_seviye().sure * 400, 2500, 12000);
    const int jeton = _fazSayac;
    for (int i = 0; i < static_cast<int>(_ortak.oyuncular.size()); ++i) {
        if (_gecti[i] || !botMu(i))
            continue;
        _gec(1500 + rastgele.sayi(w), [this, i, jeton] {
            if (_fazSayac != jeton || _faz != 1)
                return;
            const int secim = rastgele.sayi(100) < 60 ? _dogru : (_dogru + 1 + rastgele.sayi(3)) % 4;
            secimKim(i, secim);
        });
    }
}

void TamdalMotoru::_botPuanVer()
{
    const TamdalSeviye& seviye = _seviye();
    const QString dogru = botAnahtari(_cevaplar[_ortak.sira]);
    std::vector<int> puanlar(_ortak.oyuncular.size(), 0);
    for (int i = 0; i < static_cast<int>(puanlar.size()); ++i) {
        if (i == _ortak.sira)
            continue;
        const QString cevap = botAnahtari(_cevaplar[i]);
        if (cevap.isEmpty())
            puanlar[i] = seviye.min;
        else if (cevap == dogru)
            puanlar[i] = seviye.max;
        else
            puanlar[i] = seviye.min + rastgele.sayi((seviye.max - seviye.min) / 3 + 1);
    }
    puanKim(_ortak.sira, puanlar);
}

void TamdalMotoru::_botEylemleri()
{
    const int jeton = _fazSayac;
    for (int s = 0; s < static_cast<int>(_ortak.oyuncular.size()); ++s) {
        if (_gecti[s] || !botMu(s))
            continue;
        _gec(1500 + rastgele.sayi(1500), [this, s, jeton] { _botZinciri(s, 0, jeton); });
    }
}

void TamdalMotoru::_botZinciri(int s, int adim, int jeton)
{
    if (_fazSayac != jeton || !_aktif(s))
        return;
    bool yapti = false;
    if (_basamak[s] < tamdalKapiHucresi) {
        if (_kilitli[s])
            return;
        std::vector<int> hedefler = tamdalYakinRakipler(*this, s);
        if (_altin[s] >= tamdalTekmeBedeli && !hedefler.empty() && rastgele.sayi(100) < 25) {
            std::stable_sort(hedefler.begin(), hedefler.end(), [this](int a, int b) { return _basamak[a] > _basamak[b]; });
            yapti = tekmeKim(s, hedefler.front());
        } else {
            // Drawing and riding belong to the draw turn in mode 2.
            if (_mod == 2)
                return;
            if (rastgele.sayi(100) < 70) {
                for (int a = 0; a < static_cast<int>(tamdalAraclar.size()) && !yapti; ++a) {
                    if (_altin[s] >= tamdalAraclar[static_cast<std::size_t>(a)].altin)
                        yapti = aracKim(s, a);
                }
            }
            if (!yapti) {
                if (_altin[s] < tamdalTirmanmaBedeli)
                    return;
                yapti = tirmanKim(s);
            }
        }
    } else if (_kapiAcik) {
        yapti = kapiGirKim(s);
    } else if (_altin[s] >= 10) {
        yapti = kapiTekmeKim(s);
    }
    if (yapti && adim < zincirSonAdim)
        _gec(500 + rastgele.sayi(1500), [this, s, adim, jeton] { _botZinciri(s, adim + 1, jeton); });
}

void TamdalMotoru::_botKura(int s)
{
    // The three fast vehicles when affordable, else a draw.
    for (int a = 0; a < static_cast<int>(tamdalAraclar.size()); ++a) {
        const TamdalArac& arac = tamdalAraclar[static_cast<std::size_t>(a)];
        if (arac.kare > 5 && _altin[s] >= arac.altin && aracKim(s, a))
            return;
    }
    zarAtKim(s);
}
