/*
 * Runs the turn cycle shared by the ladder and chain engines. The game's first word starts the
 * wheel, and each turn then goes through _siraBasla. A typed word is normalised and checked by the
 * subclass's _denetle before _kabul, and a pass costs a life. _pasSayac counts passes, and the
 * subclass's _otomatikKelime writes a word once that count reaches the number of seats still
 * alive. The game ends when one seat or none is left, when the turn cannot move on, or when the
 * step list reaches enFazlaAdim.
 */
#include "oyun_cekirdegi/harf_oyunu_motoru.h"

#include "oyun_cekirdegi/kelime_oyunlari.h"
#include "soru_bankasi/metin.h"

#include <algorithm>

HarfOyunuMotoru::HarfOyunuMotoru(AyarHaritasi ayarlar_, OyuncuListesi oyuncular_, Sozluk& sozluk)
    : OyunMotoru(std::move(ayarlar_), std::move(oyuncular_))
    , _sozluk(sozluk)
{
    std::fill(_ortak.can.begin(), _ortak.can.end(), ayar(QStringLiteral("can"), 3));
}

void HarfOyunuMotoru::_baslat(const std::optional<QString>& ilk, const QString& yoksa)
{
    // Said at once rather than after a wheel that leads nowhere.
    if (_ortak.oyuncular.empty() || !ilk) {
        // With no seats the no-seat message is used instead of yoksa, even if a first word exists.
        oyunuBitir(_ortak.oyuncular.empty() ? kelime_oyunlari::oyuncuYok : yoksa);
        return;
    }
    _adimEkle(*ilk, MerdivenAdimi::oyun, -1);
    carkBaslat([this] { _siraBasla(); });
}

void HarfOyunuMotoru::_adimEkle(const QString& kelime, int kim, int degisen)
{
    _merdiven.push_back({kelime, kim, degisen});
    // Every written word goes into _kullanilan, including the game's own first word and automatic
    // words.
    _kullanilan.insert(kelime);
}

void HarfOyunuMotoru::_siraBasla(const QString& mesaj)
{
    // Every turn starts here once a word was written: a full list ends the
    // game, told after what the last step brought.
    if (_merdiven.size() >= enFazlaAdim) {
        // The last step's message comes first; for example "Ali can kaybetti." becomes that text,
        // a space, then listeDoldu.
        _bitir((mesaj.isEmpty() ? QString() : mesaj + QLatin1Char(' ')) + kelime_oyunlari::listeDoldu);
        return;
    }
    _ortak.mesaj = mesaj;
    // The callback only plays for a bot seat; _botHamle checks this itself because the seat to
    // move may be a person.
    siraBaslat(20, [this] { _botHamle(); }, 2200);
}

void HarfOyunuMotoru::siraVer(int kim)
{
    if (_ortak.bitti || _ortak.cark || elendi(kim))
        return;
    _ortak.sira = kim;
    _siraBasla();
}

std::optional<QString> HarfOyunuMotoru::gonder(const QString& yazi)
{
    if (_ortak.cark)
        return QStringLiteral("Başlayan oyuncu belirleniyor…");
    // A word that arrives after the end is told so, not that a bot plays.
    if (_ortak.bitti)
        return QStringLiteral("Oyun bitti.");
    if (botMu(_ortak.sira))
        return QStringLiteral("Şimdi sıra robotta.");
    // The refusal recorded by yanlisKaydet and the accepted word are both the normalised form, not
    // what was typed.
    const QString kelime = metin::sozNormalize(yazi);
    const auto red = _denetle(kelime);
    if (!red) {
        _kabul(kelime);
        return std::nullopt;
    }
    _ortak.mesaj = *red;
    yanlisKaydet(_ortak.sira, kelime);
    notifyListeners();
    return red;
}

void HarfOyunuMotoru::pas()
{
    if (_ortak.bitti || _ortak.cark || !gecerliKoltuk(_ortak.sira))
        return;
    sureDurdur();
    botIptal();
    const int pasGecen = _ortak.sira;
    ++_pasSayac;
    // The life is taken before the alive count. So with lives 1, 1, 2 and the first seat passing,
    // hayatta becomes 2 and play goes on.
    --_ortak.can[static_cast<std::size_t>(pasGecen)];
    const bool cikti = elendi(pasGecen);
    const QString ad = _ad(pasGecen);

    const int hayatta = static_cast<int>(
        std::count_if(_ortak.can.begin(), _ortak.can.end(), [](int can) { return can >= 1; }));
    // One seat or none alive ends the game; the elimination line is kept only when this very pass
    // removed the seat.
    if (hayatta <= 1) {
        _bitir(cikti ? ad + QStringLiteral(" elendi.") : QString());
        return;
    }
    if (!_siraGecir()) {
        _bitir({});
        return;
    }
    QString mesaj = ad + (cikti ? QStringLiteral(" elendi.") : QStringLiteral(" can kaybetti."));
    // For example, with three seats alive and three passes counted, the game writes a word itself
    // and names it in upper case.
    if (_pasSayac >= hayatta) {
        if (const auto yazilan = _otomatikKelime()) {
            mesaj += QStringLiteral(" Kimse bilemedi: \"") + metin::trBuyuk(*yazilan)
                + QStringLiteral("\" otomatik yazıldı.");
        }
    }
    _siraBasla(mesaj);
}

void HarfOyunuMotoru::_bitir(const QString& mesaj)
{
    oyunuBitir(mesaj);
    notifyListeners();
}

void HarfOyunuMotoru::_botHamle()
{
    if (_ortak.bitti || _ortak.cark || !botMu(_ortak.sira))
        return;
    // A bot that finds no word passes and loses a life, just as a person does.
    if (const auto kelime = botKelimesi(botSeviyesi()))
        _kabul(*kelime);
    else
        pas();
}
