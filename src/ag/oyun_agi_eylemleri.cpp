// The action table of the host's bridge, one line per game id: which action
// names the game's engine takes, the shape of their values and the refusal
// sent for each.
#include "ag/oyun_agi.h"

#include "oyun_cekirdegi/ag_tamsayisi.h"
#include "oyun_cekirdegi/amiral_motoru.h"
#include "oyun_cekirdegi/asmaca_motoru.h"
#include "oyun_cekirdegi/ciz_motoru.h"
#include "oyun_cekirdegi/dama_motoru.h"
#include "oyun_cekirdegi/degirmen_motoru.h"
#include "oyun_cekirdegi/dort_motoru.h"
#include "oyun_cekirdegi/hafiza_motoru.h"
#include "oyun_cekirdegi/harf_oyunu_motoru.h"
#include "oyun_cekirdegi/ludo_motoru.h"
#include "oyun_cekirdegi/makas_motoru.h"
#include "oyun_cekirdegi/mangala_motoru.h"
#include "oyun_cekirdegi/nokta_kutu_motoru.h"
#include "oyun_cekirdegi/reversi_motoru.h"
#include "oyun_cekirdegi/satranc_motoru.h"
#include "oyun_cekirdegi/soz_motoru.h"
#include "oyun_cekirdegi/tamdal_motoru.h"
#include "oyun_cekirdegi/ultimate_motoru.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "oyun_cekirdegi/zar_yarisi_motoru.h"

#include <limits>
#include <unordered_map>

namespace {

using Sonuc = OyunAgi::EylemSonucu;

const Sonuc taninmadi{};

Sonuc kabulVeyaRed(bool kabul, const char* red)
{
    return {true, kabul ? std::nullopt : std::optional<QString>(QString::fromUtf8(red))};
}

Sonuc metinliSonuc(std::optional<QString> red)
{
    return {true, std::move(red)};
}

Sonuc cevapsiz()
{
    return {true, std::nullopt};
}

// A number truncated to int and saturated, with no test of wholeness.
std::optional<int> kesikSayi(const Json& deger)
{
    const auto sayi = jsonTamsayi(deger);
    if (!sayi)
        return std::nullopt;
    return static_cast<int>(std::clamp<qint64>(*sayi, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A list of exactly n whole numbers.
std::optional<std::vector<int>> tamListe(const Json& deger, std::size_t n)
{
    if (!deger.is_array() || deger.size() != n)
        return std::nullopt;
    std::vector<int> sayilar;
    for (const Json& oge : deger) {
        const auto sayi = OyunAgi::tamDeger(oge);
        if (!sayi)
            return std::nullopt;
        sayilar.push_back(*sayi);
    }
    return sayilar;
}

Sonuc tekHucre(const Json& deger, const char* red, const std::function<bool(int)>& cagri)
{
    const auto sayi = OyunAgi::tamDeger(deger);
    return sayi ? kabulVeyaRed(cagri(*sayi), red) : taninmadi;
}

Sonuc satrancHamlesi(SatrancMotoru& motor, const Json& deger)
{
    if (!deger.is_array() || deger.size() < 2 || deger.size() > 3)
        return taninmadi;
    const auto bas = OyunAgi::tamDeger(deger[0]);
    const auto son = OyunAgi::tamDeger(deger[1]);
    if (!bas || !son)
        return taninmadi;
    QString terfi = QStringLiteral("q");
    if (deger.size() == 3) {
        const auto harf = jsonMetin(deger[2]);
        if (harf && harf->size() == 1 && QStringLiteral("qrbn").contains(*harf))
            terfi = *harf;
    }
    return kabulVeyaRed(motor.hamle(*bas, *son, terfi), "Bu hamle yapılamaz.");
}

Sonuc sozEylemi(SozMotoru& motor, int koltuk, const QString& ad, const Json& deger)
{
    const auto metin = jsonMetin(deger);
    if (ad == u"cevap") {
        if (!metin)
            return taninmadi;
        const bool kabul = motor.cevapVer(*metin, koltuk);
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
        const auto konum = kesikSayi(deger);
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

Sonuc tamdalEylemi(TamdalMotoru& motor, int koltuk, const QString& ad, const Json& deger)
{
    if (ad == u"tsoru") {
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
        for (const Json& oge : deger) {
            const auto puan = kesikSayi(oge);
            if (!puan)
                return taninmadi;
            puanlar.push_back(*puan);
        }
        return kabulVeyaRed(motor.puanKim(koltuk, puanlar), "Şimdi puan veremezsin.");
    }
    if (ad == u"ttirman")
        return kabulVeyaRed(motor.tirmanKim(koltuk), "İlerlenemez (zaman, hak, altın, çukur ya da kapı).");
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

Sonuc xoxEylemi(XoxMotoru& m, int, const QString& ad, const Json& deger)
{
    return ad == u"xox" ? tekHucre(deger, "Bu kareye oynanamaz.", [&m](int h) { return m.hamle(h); }) : taninmadi;
}

Sonuc ultimateEylemi(UltimateMotoru& m, int, const QString& ad, const Json& deger)
{
    return ad == u"ultimate" ? tekHucre(deger, "Bu kareye oynanamaz.", [&m](int h) { return m.hamle(h); }) : taninmadi;
}

Sonuc dortEylemi(DortMotoru& m, int, const QString& ad, const Json& deger)
{
    return ad == u"dort" ? tekHucre(deger, "Bu sütuna bırakılamaz.", [&m](int s) { return m.birak(s); }) : taninmadi;
}

Sonuc reversiEylemi(ReversiMotoru& m, int, const QString& ad, const Json& deger)
{
    return ad == u"reversi" ? tekHucre(deger, "Buraya taş konamaz.", [&m](int h) { return m.hamle(h); }) : taninmadi;
}

Sonuc mangalaEylemi(MangalaMotoru& m, int, const QString& ad, const Json& deger)
{
    return ad == u"mangala" ? tekHucre(deger, "Bu çukur oynanamaz.", [&m](int c) { return m.hamle(c); }) : taninmadi;
}

Sonuc damaEylemi(DamaMotoru& m, int, const QString& ad, const Json& deger)
{
    const auto iki = ad == u"dama" ? tamListe(deger, 2) : std::nullopt;
    return iki ? kabulVeyaRed(m.hamle((*iki)[0], (*iki)[1]), "Bu hamle yapılamaz.") : taninmadi;
}

Sonuc satrancEylemi(SatrancMotoru& m, int, const QString& ad, const Json& deger)
{
    return ad == u"satranc" ? satrancHamlesi(m, deger) : taninmadi;
}

Sonuc degirmenEylemi(DegirmenMotoru& m, int, const QString& ad, const Json& deger)
{
    return ad == u"degirmen" ? tekHucre(deger, "Buraya dokunulamaz.", [&m](int n) { return m.dokun(n); }) : taninmadi;
}

Sonuc ludoEylemi(LudoMotoru& m, int, const QString& ad, const Json& deger)
{
    if (ad == u"zar") {
        m.zarAt();
        return cevapsiz();
    }
    return ad == u"piyon" ? tekHucre(deger, "Bu piyon oynanamaz.", [&m](int p) { return m.piyonOyna(p); }) : taninmadi;
}

Sonuc zarYarisiEylemi(ZarYarisiMotoru& m, int, const QString& ad, const Json&)
{
    if (ad != u"zar")
        return taninmadi;
    m.zarAt();
    return cevapsiz();
}

Sonuc hafizaEylemi(HafizaMotoru& m, int, const QString& ad, const Json& deger)
{
    return ad == u"hafiza" ? tekHucre(deger, "Bu kart açılamaz.", [&m](int k) { return m.ac(k); }) : taninmadi;
}

Sonuc makasEylemi(MakasMotoru& m, int koltuk, const QString& ad, const Json& deger)
{
    return ad == u"makas" ? tekHucre(deger, "Şimdi seçim yapamazsın.", [&m, koltuk](int s) { return m.secKim(koltuk, s); })
                          : taninmadi;
}

Sonuc noktaEylemi(NoktaKutuMotoru& m, int, const QString& ad, const Json& deger)
{
    const auto uc = ad == u"cizgi" ? tamListe(deger, 3) : std::nullopt;
    return uc ? kabulVeyaRed(m.cizgiYap((*uc)[0] == 1, (*uc)[1], (*uc)[2]), "Bu çizgi çizilemez.") : taninmadi;
}

Sonuc asmacaEylemi(AsmacaMotoru& m, int, const QString& ad, const Json& deger)
{
    const auto harf = ad == u"asmaca" ? jsonMetin(deger) : std::nullopt;
    return harf ? kabulVeyaRed(m.harfSoyle(*harf), "Bu harf söylenemez.") : taninmadi;
}

Sonuc harfEylemi(HarfOyunuMotoru& m, int, const QString& ad, const Json& deger)
{
    if (ad == u"pas") {
        m.pas();
        return cevapsiz();
    }
    const auto kelime = ad == u"gonder" ? jsonMetin(deger) : std::nullopt;
    return kelime ? metinliSonuc(m.gonder(*kelime)) : taninmadi;
}

Sonuc amiralEylemi(AmiralMotoru& m, int koltuk, const QString& ad, const Json& deger)
{
    if (ad == u"filo")
        return metinliSonuc(m.filoKoy(koltuk, deger));
    const auto iki = ad == u"amiral" ? tamListe(deger, 2) : std::nullopt;
    return iki ? kabulVeyaRed(m.hamle((*iki)[0], (*iki)[1]), "Buraya atış yapılamaz.") : taninmadi;
}

Sonuc cizEylemi(CizMotoru& m, int koltuk, const QString& ad, const Json& deger)
{
    if (ad == u"cz")
        return metinliSonuc(m.cizimIslemleri(koltuk, deger));
    if (ad == u"iste") {
        m.iste(koltuk);
        return cevapsiz();
    }
    const auto tahmin = ad == u"tahmin" ? jsonMetin(deger) : std::nullopt;
    return tahmin ? kabulVeyaRed(m.tahminEt(koltuk, *tahmin), "Tahmin kabul edilmedi.") : taninmadi;
}

using Eylem = std::function<Sonuc(OyunMotoru&, int koltuk, const QString& ad, const Json& deger)>;

// A game's actions over its own engine type; an engine of another type (a
// game that names an id not its own) takes none.
template <typename Motor>
Eylem eylem(Sonuc (*uygula)(Motor&, int, const QString&, const Json&))
{
    return [uygula](OyunMotoru& motor, int koltuk, const QString& ad, const Json& deger) {
        auto* m = dynamic_cast<Motor*>(&motor);
        return m ? uygula(*m, koltuk, ad, deger) : taninmadi;
    };
}

// The actions of each game by its id.
const std::unordered_map<QString, Eylem>& eylemler()
{
    static const std::unordered_map<QString, Eylem> tablo{
        {QStringLiteral("xox"), eylem(xoxEylemi)},
        {QStringLiteral("ultimate_xox"), eylem(ultimateEylemi)},
        {QStringLiteral("dort_baglanti"), eylem(dortEylemi)},
        {QStringLiteral("reversi"), eylem(reversiEylemi)},
        {QStringLiteral("mangala"), eylem(mangalaEylemi)},
        {QStringLiteral("dama"), eylem(damaEylemi)},
        {QStringLiteral("satranc"), eylem(satrancEylemi)},
        {QStringLiteral("degirmen"), eylem(degirmenEylemi)},
        {QStringLiteral("ludo"), eylem(ludoEylemi)},
        {QStringLiteral("kaz"), eylem(zarYarisiEylemi)},
        {QStringLiteral("yilan_merdiven"), eylem(zarYarisiEylemi)},
        {QStringLiteral("hafiza"), eylem(hafizaEylemi)},
        {QStringLiteral("tas_kagit_makas"), eylem(makasEylemi)},
        {QStringLiteral("nokta_kutu"), eylem(noktaEylemi)},
        {QStringLiteral("adam_asmaca"), eylem(asmacaEylemi)},
        {QStringLiteral("harf_degistir"), eylem(harfEylemi)},
        {QStringLiteral("son_harf"), eylem(harfEylemi)},
        {QStringLiteral("amiral"), eylem(amiralEylemi)},
        {QStringLiteral("ciz_tahmin"), eylem(cizEylemi)},
        {QStringLiteral("eksik_harf"), eylem(sozEylemi)},
        {QStringLiteral("eksik_kelime"), eylem(sozEylemi)},
        {QStringLiteral("joker_soz"), eylem(sozEylemi)},
        {QStringLiteral("karisik_sessiz"), eylem(sozEylemi)},
        {QStringLiteral("tamdal"), eylem(tamdalEylemi)},
    };
    return tablo;
}

}  // namespace

std::optional<int> OyunAgi::tamDeger(const Json& deger)
{
    return agTamsayisi(deger, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

OyunAgi::EylemSonucu OyunAgi::eylemUygula(OyunMotoru& motor, int koltuk, const QString& ad, const Json& deger)
{
    const auto& tablo = eylemler();
    const auto yer = tablo.find(motor.oyunKodu());
    return yer == tablo.end() ? taninmadi : yer->second(motor, koltuk, ad, deger);
}
