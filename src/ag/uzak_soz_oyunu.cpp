/*
 * Mirrors one of four word-guessing game variants on a client and handles the same games' actions
 * on the host. uygula rebuilds the whole local view from the host's state JSON, cutting texts and
 * lists to fixed limits, and then notifies listeners. The player's actions change nothing locally.
 * They send an action name and value through _yolla, and only when benimSiram allows it, and the
 * outcome comes back with the next uygula. On the host, sozEylemi turns each received name and
 * value into a SozMotoru call for the sending seat. The registration functions pair each SozKip
 * variant with that one handler.
 */
#include "ag/uzak_soz_oyunu.h"

#include "ag/oyun_agi_eylemleri.h"
#include "ag/uzak_oyun_kaydi.h"
#include "altyapi/metin_kes.h"
#include "oyun_cekirdegi/soz_motoru.h"

namespace {

// A text of letters as single letters, each once, in order.
QStringList harfler(const QString& metin)
{
    QStringList liste;
    for (const QChar harf : metin) {
        // The contains check keeps only the first occurrence of each letter, in order, so "kakao"
        // gives k, a, o.
        if (!liste.contains(QString(harf)))
            liste << QString(harf);
    }
    return liste;
}

}  // namespace

UzakSozOyunu::UzakSozOyunu(KoltukFn koltukFn, GonderFn gonderFn, SozKip kip)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
    , SozDurumu(kip)
{
}

QString UzakSozOyunu::oyunKodu() const
{
    // The game code depends on the variant, so the four variants can share this class.
    return sozOyunKodu(_kip);
}

void UzakSozOyunu::uygula(const Json& durum)
{
    // The base state is applied before this game's own fields are read.
    temelUygula(durum);
    _kategori = ilkBirimler(metin(durum, "kategori"), enUzunMetin);
    _cozum = ilkBirimler(metin(durum, "cozum"), enUzunMetin);
    // When a key is missing, the round defaults to 0 and the total to 1.
    _tur = sayi(durum, "tur", 0);
    _toplamTur = sayi(durum, "toplam", 1);
    _turBitti = bayrak(durum, "turBitti");
    _cozuldu = bayrak(durum, "cozuldu");
    _turNotu = ilkBirimler(metin(durum, "turNotu"), enUzunMetin);
    _yaris = bayrak(durum, "yaris");
    // The puzzle stays as it was when the host leaves it out.
    // At most enFazlaKutu boxes in all, in at most enFazlaKelime words.
    if (const Json kutular = liste(durum, "kutular", enFazlaKelime); kutular.is_array()) {
        _kutular.clear();
        // kalan counts down across all words, so the limit is on the total number of boxes, not on
        // each word.
        std::size_t kalan = enFazlaKutu;
        for (const Json& kelime : kutular) {
            // A word that is not an array gets no row at all.
            if (!kelime.is_array())
                continue;
            std::vector<Kutu> satir;
            for (const Json& kutu : kelime) {
                // Once the limit is used up, the current word is cut short and each later word
                // becomes an empty row. kesildi is reported only when a box was actually dropped,
                // so exactly enFazlaKutu boxes raise nothing.
                if (kalan == 0) {
                    kesildi("kutular");
                    break;
                }
                // A box that is not an object, or that Kutu::jsondan rejects, is dropped without
                // using up kalan.
                if (!kutu.is_object())
                    continue;
                if (auto okunan = Kutu::jsondan(kutu)) {
                    if (okunan->harf)
                        okunan->harf = ilkBirimler(*okunan->harf, harfBoyu);
                    satir.push_back(std::move(*okunan));
                    --kalan;
                }
            }
            // The row is pushed even when empty, so the words after a cut keep their positions.
            _kutular.push_back(std::move(satir));
        }
    }
    _secenekler = metinListe(liste(durum, "secenekler", secenekSayisi), enUzunMetin);
    _secenekli = bayrak(durum, "secenekli");
    // A text that is too long is reported, then cut and reduced to distinct letters.
    const auto harfMetni = [&](const char* anahtar) {
        const QString metni = metin(durum, anahtar);
        if (metni.size() > enUzunHarfler)
            kesildi(anahtar);
        return harfler(ilkBirimler(metni, enUzunHarfler));
    };
    _acik = harfMetni("acik");
    _dogru = harfMetni("dogru");
    _yanlis = harfMetni("yanlis");
    _jokerHak = koltukListesi(liste(durum, "jokerHak", enFazlaKoltuk));
    // Listeners are notified only after every field is set, so they never see half a state.
    notifyListeners();
}

bool UzakSozOyunu::benimSiram() const
{
    // These checks hold in every mode, including race mode.
    if (bitti() || _turBitti || carkAktif())
        return false;
    if (_yaris)
        return true;
    // Outside race mode only the seat on turn may act, and in the joker variant that seat also
    // needs more than zero lives. An index outside can() counts as no life.
    if (sira() != benimKoltuk())
        return false;
    if (_kip != SozKip::joker)
        return true;
    return sira() >= 0 && sira() < static_cast<int>(can().size()) && can()[static_cast<std::size_t>(sira())] > 0;
}

int UzakSozOyunu::benimJokerHak() const
{
    // In race mode this shows the player's own jokers. Otherwise it shows the jokers of the seat
    // on turn, and 0 when that index is out of range.
    const int kim = _yaris ? benimKoltuk() : sira();
    return kim >= 0 && kim < static_cast<int>(_jokerHak.size()) ? _jokerHak[static_cast<std::size_t>(kim)] : 0;
}

// Every action below goes through this gate, so an action made out of turn is dropped silently.
void UzakSozOyunu::_yolla(const QString& eylem, const Json& deger) const
{
    if (benimSiram())
        yolla(eylem, deger);
}

bool UzakSozOyunu::cevapVer(const QString& cevap, std::optional<int>)
{
    _yolla(QStringLiteral("cevap"), cevap);
    return false;
}

// The seat argument is ignored; on the host, sozEylemi passes the seat the action came from.
void UzakSozOyunu::jokerKullan(std::optional<int>)
{
    _yolla(QStringLiteral("joker"));
}

void UzakSozOyunu::harfSoyle(const QString& harf)
{
    _yolla(QStringLiteral("harf"), harf);
}

bool UzakSozOyunu::sozuBil(const QString& soz)
{
    _yolla(QStringLiteral("sozubil"), soz);
    return false;
}

void UzakSozOyunu::takas(int konum)
{
    _yolla(QStringLiteral("takas"), konum);
}

void UzakSozOyunu::ipucu()
{
    _yolla(QStringLiteral("ipucu"));
}

void UzakSozOyunu::kontrolEt()
{
    _yolla(QStringLiteral("kontrol"));
}

// The host bridge's side of the actions the mirrors above send.
namespace {

using namespace oyun_eylemleri;

Sonuc sozEylemi(SozMotoru& motor, int koltuk, const QString& ad, const Json& deger)
{
    // The value is read once as text; each action that needs text answers taninmadi when the value
    // is not a string.
    const auto metin = jsonMetin(deger);
    if (ad == u"cevap") {
        if (!metin)
            return taninmadi;
        const bool kabul = motor.cevapVer(*metin, koltuk);
        // The result is marked true even for a wrong answer. A retry note is added only when the
        // answer is rejected in race mode while the round is still open.
        const bool tekrarDene = !kabul && motor.yaris() && !motor.turBitti();
        return {true, tekrarDene ? std::optional<QString>(QStringLiteral("Olmadı, tekrar dene.")) : std::nullopt};
    }
    if (ad == u"harf") {
        if (!metin)
            return taninmadi;
        motor.harfSoyle(*metin);
        return cevapsiz();
    }
    if (ad == u"joker") {
        motor.jokerKullan(koltuk);
        return cevapsiz();
    }
    if (ad == u"sozubil") {
        if (!metin)
            return taninmadi;
        motor.sozuBil(*metin);
        return cevapsiz();
    }
    if (ad == u"takas") {
        // takas needs an integer position; any other value is not recognised.
        const auto konum = jsonInt(deger);
        if (!konum)
            return taninmadi;
        motor.takas(*konum);
        return cevapsiz();
    }
    if (ad == u"ipucu") {
        motor.ipucu();
        return cevapsiz();
    }
    if (ad == u"kontrol") {
        motor.kontrolEt();
        return cevapsiz();
    }
    return taninmadi;
}

}  // namespace

// All four variants register the same handler; only the SozKip given to the mirror differs.
UzakYapici uzakKaydi_eksik_harf()
{
    return uzak<UzakSozOyunu>(SozKip::eksikHarf);
}

oyun_eylemleri::Eylem eylemKaydi_eksik_harf()
{
    return oyun_eylemleri::eylem(sozEylemi);
}

UzakYapici uzakKaydi_eksik_kelime()
{
    return uzak<UzakSozOyunu>(SozKip::eksikKelime);
}

oyun_eylemleri::Eylem eylemKaydi_eksik_kelime()
{
    return oyun_eylemleri::eylem(sozEylemi);
}

UzakYapici uzakKaydi_joker_soz()
{
    return uzak<UzakSozOyunu>(SozKip::joker);
}

oyun_eylemleri::Eylem eylemKaydi_joker_soz()
{
    return oyun_eylemleri::eylem(sozEylemi);
}

UzakYapici uzakKaydi_karisik_sessiz()
{
    return uzak<UzakSozOyunu>(SozKip::karisik);
}

oyun_eylemleri::Eylem eylemKaydi_karisik_sessiz()
{
    return oyun_eylemleri::eylem(sozEylemi);
}
