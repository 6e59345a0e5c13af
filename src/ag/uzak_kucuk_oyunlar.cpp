/*
 * Mirrors four small games on a joined device, and holds the host's handlers for the actions those
 * mirrors send. Each mirror's uygula applies the shared part of the host's state first, then reads
 * its own fields with defaults and size limits, and notifies its listeners once. Action methods
 * send only on this device's turn and change nothing locally: the effect arrives with the host's
 * next state. The registrations at the end tie each game id to its mirror and its handler;
 * harf_degistir and son_harf share both.
 */
#include "ag/uzak_kucuk_oyunlar.h"

#include "ag/oyun_agi.h"
#include "ag/oyun_agi_eylemleri.h"
#include "ag/protokol.h"
#include "ag/uzak_oyun_kaydi.h"
#include "altyapi/metin_kes.h"
#include "oyun_cekirdegi/harf_oyunu_motoru.h"

#include <algorithm>

UzakXoxOyunu::UzakXoxOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakXoxOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    // The painter indexes nine cells whatever the host sent.
    const auto hucreler = doldur(intListe(durum.is_object() ? durum.value("t", Json()) : Json()), 9, -1);
    std::copy(hucreler.begin(), hucreler.end(), _tahta.begin());
    _hat = intListe(liste(durum, "hat", hatBoyu));
    // When the host omits these fields, the mirror shows round 1 of 3.
    _tur = sayi(durum, "tur", 1);
    _toplamTur = sayi(durum, "tt", 3);
    _turBitti = bayrak(durum, "tb");
    notifyListeners();
}

bool UzakXoxOyunu::hamle(int hucre)
{
    // Returns false at once, because the move shows only when the host's next state arrives;
    // nothing is sent off turn or after the round ends.
    if (benimSiram() && !_turBitti)
        yolla(QStringLiteral("xox"), hucre);
    return false;
}

UzakNoktaOyunu::UzakNoktaOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

NoktaGorunumu::Izgara UzakNoktaOyunu::matris(const Json& deger, int satir, int sutun)
{
    const auto duz = intListe(deger);
    Izgara izgara(static_cast<std::size_t>(std::max(satir, 0)), std::vector<int>(static_cast<std::size_t>(std::max(sutun, 0)), -1));
    // Cell (r, c) takes flat index r*sutun + c, so with sutun 4, (1, 2) is index 6. Indices past
    // the list stay -1, and a negative size gives an empty grid.
    for (int r = 0; r < satir; ++r) {
        for (int c = 0; c < sutun; ++c) {
            const std::size_t i = static_cast<std::size_t>(r) * static_cast<std::size_t>(sutun) + static_cast<std::size_t>(c);
            if (i < duz.size())
                izgara[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = duz[i];
        }
    }
    return izgara;
}

void UzakNoktaOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    // The side shapes the grids, so it comes first and is kept in range.
    _n = std::clamp(sayi(durum, "n", 4), enAzN, enCokN);
    const auto hucre = [](int satir, int sutun) { return static_cast<std::size_t>(satir * sutun); };
    // With n = 4 there are 5 rows of 4 horizontal edges, 4 rows of 5 vertical edges and 4 by 4
    // boxes: lists of 20, 20 and 16 cells.
    _yatay = matris(liste(durum, "h", hucre(_n + 1, _n)), _n + 1, _n);
    _dikey = matris(liste(durum, "v", hucre(_n, _n + 1)), _n, _n + 1);
    _kutu = matris(liste(durum, "k", hucre(_n, _n)), _n, _n);
    _son = intListe(liste(durum, "son", sonBoyu));
    notifyListeners();
}

bool UzakNoktaOyunu::cizgiYap(bool yatay, int satir, int sutun)
{
    if (benimSiram())
        yolla(QStringLiteral("cizgi"), Json::array({yatay ? 1 : 0, satir, sutun}));
    return false;
}

UzakAsmacaOyunu::UzakAsmacaOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

void UzakAsmacaOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    _maske = metinListe(liste(durum, "m", enUzunKelime), harfBoyu);
    _dogru = metinListe(liste(durum, "d", harfSayisi), harfBoyu);
    _yanlis = metinListe(liste(durum, "y", harfSayisi), harfBoyu);
    // Without these fields the mirror shows 0 of 7 misses, round 1 of 3.
    _hata = sayi(durum, "h", 0);
    _maxHata = sayi(durum, "mh", 7);
    _tur = sayi(durum, "tur", 1);
    _toplamTur = sayi(durum, "tt", 3);
    _turBitti = bayrak(durum, "tb");
    _cozum = ilkBirimler(metin(durum, "coz"), enUzunKelime);
    notifyListeners();
}

bool UzakAsmacaOyunu::harfSoyle(const QString& harf)
{
    if (benimSiram() && !_turBitti)
        yolla(QStringLiteral("asmaca"), harf);
    return false;
}

// The longest list a game holds reaches a device whole, in the one frame
// that carries its state, with room for the rest of the state.
static_assert(HarfDurumu::enFazlaAdim * HarfDurumu::enBuyukAdimBayti + 64 * 1024 <= enUzunSunucuMesajiBayti);

UzakHarfOyunu::UzakHarfOyunu(KoltukFn koltukFn, GonderFn gonderFn, QString kod)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
    , _kod(std::move(kod))
{
}

void UzakHarfOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    // The length and the ladder stay as they were when the host leaves them out.
    _uzunluk = std::clamp(sayi(durum, "uzunluk", _uzunluk), 1, enBuyukUzunluk);
    _serbest = bayrak(durum, "serbest");
    // The ladder is replaced only when the host sends an array; a missing or non-array field keeps
    // the old steps.
    if (const auto it = durum.find("merdiven"); durum.is_object() && it != durum.end() && it->is_array()) {
        // A host's list longer than a game holds: the newest steps, which
        // the next word follows.
        const std::size_t atla = it->size() > enFazlaAdim ? it->size() - enFazlaAdim : 0;
        if (atla > 0)
            kesildi("merdiven");
        std::vector<MerdivenAdimi> merdiven;
        for (auto adim = it->begin() + static_cast<std::ptrdiff_t>(atla); adim != it->end(); ++adim) {
            // Non-object or unreadable steps are dropped without a record, so the ladder can hold
            // fewer steps than were sent.
            if (!adim->is_object())
                continue;
            if (auto okunan = MerdivenAdimi::jsondan(*adim)) {
                // A word longer than enUzunKelime is recorded as cut, then shortened.
                if (okunan->kelime.size() > enUzunKelime)
                    kesildi("merdiven");
                okunan->kelime = ilkBirimler(okunan->kelime, enUzunKelime);
                merdiven.push_back(std::move(*okunan));
            }
        }
        _merdiven = std::move(merdiven);
    }
    notifyListeners();
}

void UzakHarfOyunu::pas()
{
    if (benimSiram())
        yolla(QStringLiteral("pas"));
}

std::optional<QString> UzakHarfOyunu::gonder(const QString& yazi)
{
    // Off turn, the refusal text is returned locally and nothing is sent. On turn, nullopt only
    // means the word was sent; any refusal comes later from the host.
    if (!benimSiram())
        return OyunAgi::siraDegilMetni;
    yolla(QStringLiteral("gonder"), yazi);
    return std::nullopt;
}

// The host bridge's side of the actions the mirrors above send.
namespace {

using namespace oyun_eylemleri;

// The seat is unused because eylemGeldi has already checked the seat and the turn before the table
// runs.
Sonuc xoxEylemi(XoxMotoru& m, int, const QString& ad, const Json& deger)
{
    // A non-integer cell gets no answer; an integer the engine rejects gets the refusal text.
    return ad == u"xox" ? tekHucre(deger, "Bu kareye oynanamaz.", [&m](int h) { return m.hamle(h); }) : taninmadi;
}

Sonuc noktaEylemi(NoktaKutuMotoru& m, int, const QString& ad, const Json& deger)
{
    const auto uc = ad == u"cizgi" ? tamListe(deger, 3) : std::nullopt;
    // A list of the wrong length or with non-integers gets no answer; any first value other than 1
    // means a vertical line.
    return uc ? kabulVeyaRed(m.cizgiYap((*uc)[0] == 1, (*uc)[1], (*uc)[2]), "Bu çizgi çizilemez.") : taninmadi;
}

Sonuc asmacaEylemi(AsmacaMotoru& m, int, const QString& ad, const Json& deger)
{
    const auto harf = ad == u"asmaca" ? jsonMetin(deger) : std::nullopt;
    // A value that is not text gets no answer.
    return harf ? kabulVeyaRed(m.harfSoyle(*harf), "Bu harf söylenemez.") : taninmadi;
}

Sonuc harfEylemi(HarfOyunuMotoru& m, int, const QString& ad, const Json& deger)
{
    // "pas" ignores its value and is never answered; "gonder" answers with whatever refusal text
    // the engine returns.
    if (ad == u"pas") {
        m.pas();
        return cevapsiz();
    }
    const auto kelime = ad == u"gonder" ? jsonMetin(deger) : std::nullopt;
    return kelime ? metinliSonuc(m.gonder(*kelime)) : taninmadi;
}

}  // namespace

UzakYapici uzakKaydi_xox()
{
    return uzak<UzakXoxOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_xox()
{
    return oyun_eylemleri::eylem(xoxEylemi);
}

UzakYapici uzakKaydi_nokta_kutu()
{
    return uzak<UzakNoktaOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_nokta_kutu()
{
    return oyun_eylemleri::eylem(noktaEylemi);
}

UzakYapici uzakKaydi_adam_asmaca()
{
    return uzak<UzakAsmacaOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_adam_asmaca()
{
    return oyun_eylemleri::eylem(asmacaEylemi);
}

UzakYapici uzakKaydi_harf_degistir()
{
    return uzak<UzakHarfOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_harf_degistir()
{
    return oyun_eylemleri::eylem(harfEylemi);
}

UzakYapici uzakKaydi_son_harf()
{
    // The two word games share a mirror and a handler; only son_harf passes its code to the
    // mirror.
    return uzak<UzakHarfOyunu>(QStringLiteral("son_harf"));
}

oyun_eylemleri::Eylem eylemKaydi_son_harf()
{
    return oyun_eylemleri::eylem(harfEylemi);
}
