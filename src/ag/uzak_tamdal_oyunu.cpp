/*
 * Mirrors the Tamdal game on a client and handles its actions on the host. uygula fills per-seat
 * lists, flags, texts and an event log from short state keys, turning 0/1 numbers into bools. The
 * phase (_faz) and mode (_mod) decide which actions may be sent. soruVer and cevapVer return a
 * refusal text locally, or nullopt once the action is sent. The actions built on _hareket check
 * only that the game is not over and report true when they send. tamdalEylemi on the host maps
 * each t-prefixed name to the motor's per-seat method.
 */
#include "ag/uzak_tamdal_oyunu.h"

#include "ag/oyun_agi_eylemleri.h"
#include "ag/uzak_oyun_kaydi.h"
#include "altyapi/metin_kes.h"

#include <array>

UzakTamdalOyunu::UzakTamdalOyunu(KoltukFn koltukFn, GonderFn gonderFn)
    : UzakOyun(std::move(koltukFn), std::move(gonderFn))
{
}

std::vector<bool> UzakTamdalOyunu::bayraklar(const std::vector<int>& sayilar)
{
    std::vector<bool> liste;
    // Only exactly 1 becomes true, so {1, 0, 2} gives true, false, false.
    for (const int v : sayilar)
        liste.push_back(v == 1);
    return liste;
}

QStringList UzakTamdalOyunu::yerindeMetinler(const Json& x)
{
    QStringList liste;
    if (!x.is_array())
        return liste;
    for (const Json& oge : x) {
        if (liste.size() == enFazlaKoltuk)
            break;
        // A non-string item becomes an empty text instead of being skipped, so index i still
        // belongs to seat i. At most enFazlaKoltuk items are kept.
        liste << (oge.is_string() ? ilkBirimler(QString::fromStdString(oge.get<std::string>()), metinSiniri)
                                  : QString());
    }
    return liste;
}

std::vector<TamdalOlay> UzakTamdalOyunu::olayListesi(const Json& x)
{
    std::vector<TamdalOlay> olaylar;
    if (!x.is_array())
        return olaylar;
    for (const Json& oge : x) {
        // The six fields are read by place, so an item with a non-number
        // among them would shift the rest: skipped as malformed.
        if (!oge.is_array() || oge.size() < 6)
            continue;
        std::array<int, 6> v{};
        bool tamam = true;
        for (std::size_t i = 0; i < v.size() && tamam; ++i) {
            // Each field is wrapped in a one-item array so that intListe's number check applies to
            // it. An empty result means the field was not an integer.
            const auto s = intListe(Json::array({oge[i]}));
            tamam = !s.empty();
            if (tamam)
                v[i] = s.front();
        }
        if (tamam)
            olaylar.push_back(TamdalOlay{.a = v[4], .b = v[5], .hedef = v[3], .kim = v[2], .no = v[0], .tip = v[1]});
    }
    return olaylar;
}

void UzakTamdalOyunu::uygula(const Json& durum)
{
    temelUygula(durum);
    const auto al = [&](const char* anahtar) { return durum.is_object() ? durum.value(anahtar, Json()) : Json(); };
    _faz = sayi(durum, "f", 0);
    _altin = koltukListesi(al("al"));
    _basamak = koltukListesi(al("bs"));
    _gecti = bayraklar(koltukListesi(al("gc")));
    _bitisSirasi = koltukListesi(al("bt"));
    _kapiTekme = sayi(durum, "kt", 0);
    // Sent as 1 or 0; only the number 1 opens the door.
    _kapiAcik = sayi(durum, "ka", 0) == 1;
    _zorluk = sayi(durum, "zr", 0);
    _soru = ilkBirimler(metin(durum, "q"), metinSiniri);
    _verdi = bayraklar(koltukListesi(al("v")));
    _cevaplar = yerindeMetinler(al("ca"));
    _puanlar = koltukListesi(al("pr"));
    _olaySayac = sayi(durum, "os", 0);
    // The event list is capped at olaySiniri items; each item is checked by olayListesi.
    _olaylar = olayListesi(liste(durum, "ev", olaySiniri));
    // The host sends all cells; what arrives is kept as it is, a cell list at
    // most as long as the board.
    _gorunenTuzak = intListe(liste(durum, "tz", tamdalHucreSayisi));
    _hazineAcik = bayraklar(intListe(liste(durum, "hz", tamdalHucreSayisi)));
    _kilitli = bayraklar(koltukListesi(al("ky")));
    _ilerlemeKapali = sayi(durum, "ik", 0) == 1;
    _hak = koltukListesi(al("hk"));
    _mod = sayi(durum, "md", 0);
    _secenekler = metinListe(liste(durum, "so", secenekSayisi), metinSiniri);
    // The correct option defaults to -1 when not sent.
    _dogru = sayi(durum, "dg", -1);
    _secimler = koltukListesi(al("sc"));
    _hazineDegeri = intListe(liste(durum, "hv", tamdalHucreSayisi));
    _kullanilan = metinListe(liste(durum, "ks", enFazlaSoru), metinSiniri);
    notifyListeners();
}

bool UzakTamdalOyunu::benimSiram() const
{
    // Only mode 0 has turns here. The seat on turn may act in phase 0 or phase 3, so in phase 1
    // this is false even on one's own turn.
    return _mod == 0 && !bitti() && sira() == benimKoltuk() && (_faz == 0 || _faz == 3);
}

std::optional<QString> UzakTamdalOyunu::soruVer(const QString& soru, const QString& cevap)
{
    // Asking a question needs one's own turn and phase 0. Otherwise the refusal text is returned
    // and nothing is sent.
    if (!benimSiram() || _faz != 0)
        return soruYokMetni;
    yolla(QStringLiteral("tsoru"), Json::array({soru, cevap}));
    return std::nullopt;
}

std::optional<QString> UzakTamdalOyunu::cevapVer(const QString& cevap)
{
    // Answering does not check the turn, so any seat may answer while the phase is 1.
    if (bitti() || _faz != 1)
        return cevapYokMetni;
    yolla(QStringLiteral("tcevap"), cevap);
    return std::nullopt;
}

bool UzakTamdalOyunu::puanVer(const std::vector<int>& puanlar)
{
    if (benimSiram() && _faz == 3)
        yolla(QStringLiteral("tpuan"), puanlar);
    return false;
}

// Only the end of the game is checked here; true means the action was sent, not that the host
// accepted it.
bool UzakTamdalOyunu::_hareket(const QString& eylem, const Json& deger)
{
    if (bitti())
        return false;
    yolla(eylem, deger);
    return true;
}

bool UzakTamdalOyunu::secimYap(int secim)
{
    // The && stops before _hareket, so nothing is sent outside phase 1 of mode 1.
    return _faz == 1 && _mod == 1 && _hareket(QStringLiteral("tsecim"), secim);
}

bool UzakTamdalOyunu::zarAt()
{
    return _mod == 2 && _hareket(QStringLiteral("tzar"));
}

bool UzakTamdalOyunu::tirman()
{
    return _hareket(QStringLiteral("ttirman"));
}

bool UzakTamdalOyunu::arac(int arac)
{
    return _hareket(QStringLiteral("tarac"), arac);
}

bool UzakTamdalOyunu::tekme(int hedef)
{
    return _hareket(QStringLiteral("ttekme"), hedef);
}

bool UzakTamdalOyunu::kapiyaTekme()
{
    return _hareket(QStringLiteral("tkapitekme"));
}

bool UzakTamdalOyunu::kapidanGir()
{
    return _hareket(QStringLiteral("tkapigir"));
}

// The host bridge's side of the actions the mirrors above send.
namespace {

using namespace oyun_eylemleri;

Sonuc tamdalEylemi(TamdalMotoru& motor, int koltuk, const QString& ad, const Json& deger)
{
    if (ad == u"tsoru") {
        // A question must be exactly two strings, the question and its answer.
        if (!deger.is_array() || deger.size() != 2)
            return taninmadi;
        const auto soru = jsonMetin(deger[0]);
        const auto cevap = jsonMetin(deger[1]);
        if (!soru || !cevap)
            return taninmadi;
        return metinliSonuc(motor.soruKim(koltuk, *soru, *cevap));
    }
    if (ad == u"tcevap") {
        const auto cevap = jsonMetin(deger);
        return cevap ? metinliSonuc(motor.cevapKim(koltuk, *cevap)) : taninmadi;
    }
    if (ad == u"tpuan") {
        if (!deger.is_array())
            return taninmadi;
        std::vector<int> puanlar;
        // One non-integer score rejects the whole list; nothing is passed to the motor.
        for (const Json& oge : deger) {
            const auto puan = jsonInt(oge);
            if (!puan)
                return taninmadi;
            puanlar.push_back(*puan);
        }
        return kabulVeyaRed(motor.puanKim(koltuk, puanlar), "Şimdi puan veremezsin.");
    }
    if (ad == u"ttirman")
        return kabulVeyaRed(motor.tirmanKim(koltuk), "İlerlenemez (zaman, hak, altın, çukur ya da kapı).");
    // Choice, tool and kick take a single integer through tekHucre and pass along the sender's
    // seat.
    if (ad == u"tsecim")
        return tekHucre(deger, "Seçim kabul edilmedi.", [&](int s) { return motor.secimKim(koltuk, s); });
    if (ad == u"tzar")
        return kabulVeyaRed(motor.zarAtKim(koltuk), "Şimdi kura çekemezsin.");
    if (ad == u"tarac")
        return tekHucre(deger, "Araç kullanılamaz.", [&](int a) { return motor.aracKim(koltuk, a); });
    if (ad == u"ttekme")
        return tekHucre(deger, "Tekme atılamaz.", [&](int h) { return motor.tekmeKim(koltuk, h); });
    if (ad == u"tkapitekme")
        return kabulVeyaRed(motor.kapiTekmeKim(koltuk), "Kapıya tekme atılamaz.");
    if (ad == u"tkapigir")
        return kabulVeyaRed(motor.kapiGirKim(koltuk), "Kapıdan girilemez.");
    return taninmadi;
}

}  // namespace

UzakYapici uzakKaydi_tamdal()
{
    return uzak<UzakTamdalOyunu>();
}

oyun_eylemleri::Eylem eylemKaydi_tamdal()
{
    return oyun_eylemleri::eylem(tamdalEylemi);
}
