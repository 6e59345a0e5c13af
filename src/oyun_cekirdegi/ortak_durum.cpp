/*
 * Converts the shared game state to and from JSON. json writes each field under a short key, and
 * jsondan reads the same keys back. A field whose key is missing or holds the wrong kind of value
 * keeps its default, and lists and text are capped at fixed lengths as they are read.
 */
#include "oyun_cekirdegi/ortak_durum.h"

#include "altyapi/metin_kes.h"

namespace {

void oku(const Json& m, const char* anahtar, int& hedef)
{
    // Keeps hedef when the key is absent or jsonInt finds no integer.
    if (const auto it = m.find(anahtar); it != m.end())
        hedef = jsonInt(*it).value_or(hedef);
}

void oku(const Json& m, const char* anahtar, bool& hedef)
{
    // Only a real JSON boolean is taken; a number or string leaves hedef as it was.
    if (const auto it = m.find(anahtar); it != m.end() && it->is_boolean())
        hedef = it->get<bool>();
}

void oku(const Json& m, const char* anahtar, QString& hedef)
{
    if (const auto it = m.find(anahtar); it != m.end())
        hedef = jsonMetin(*it).value_or(hedef);
}

// A list of one entry per seat: its first enFazlaKoltuk entries.
void oku(const Json& m, const char* anahtar, std::vector<int>& hedef)
{
    const auto it = m.find(anahtar);
    if (it == m.end() || !it->is_array())
        return;
    // A present array replaces the whole list, even when it is shorter. A non-integer entry
    // becomes 0, so later entries keep their seat positions.
    hedef.clear();
    for (const Json& oge : *it) {
        if (hedef.size() == enFazlaKoltuk)
            break;
        hedef.push_back(jsonInt(oge).value_or(0));
    }
}

}  // namespace

OrtakDurum OrtakDurum::jsondan(const Json& m)
{
    OrtakDurum d;
    // Anything but an object gives the default state.
    if (!m.is_object())
        return d;
    oku(m, "oyun", d.oyun);
    if (const auto it = m.find("oyuncular"); it != m.end() && it->is_array()) {
        for (const Json& oyuncu : *it) {
            if (d.oyuncular.size() == enFazlaKoltuk)
                break;
            // Players past enFazlaKoltuk are dropped, the same cap as the per-seat lists.
            d.oyuncular.push_back(yeniOyuncu(Oyuncu::jsondan(oyuncu)));
        }
    }
    oku(m, "puan", d.puan);
    oku(m, "can", d.can);
    oku(m, "sira", d.sira);
    oku(m, "bitti", d.bitti);
    oku(m, "mesaj", d.mesaj);
    // The message is cut to enUzunMesaj with ilkBirimler after reading, wherever it came from.
    d.mesaj = ilkBirimler(d.mesaj, enUzunMesaj);
    oku(m, "kalan", d.kalan);
    oku(m, "sure", d.sure);
    oku(m, "sirali", d.sirali);
    oku(m, "cark", d.cark);
    oku(m, "carkH", d.carkH);
    oku(m, "carkMs", d.carkMs);
    if (const auto it = m.find("yl"); it != m.end() && it->is_array()) {
        for (const Json& satir : *it) {
            if (static_cast<std::size_t>(d.yl.size()) == enFazlaYanlis)
                break;
            // A non-text line is skipped rather than filled in as the per-seat lists do; each line
            // kept is cut to enUzunYanlis.
            if (const auto metin = jsonMetin(satir))
                d.yl << ilkBirimler(*metin, enUzunYanlis);
        }
    }
    // Each field's type picks the oku overload used.
    oku(m, "ys", d.ys);
    oku(m, "yk", d.yk);
    oku(m, "es", d.es);
    oku(m, "ek", d.ek);
    oku(m, "ep", d.ep);
    return d;
}

Json OrtakDurum::json() const
{
    // Writes without caps; only jsondan enforces them.
    Json oyuncuNesneleri = Json::array();
    for (const auto& oyuncu : oyuncular)
        oyuncuNesneleri.push_back(oyuncu->json());
    Json yanlislar = Json::array();
    for (const auto& satir : yl)
        yanlislar.push_back(satir);

    Json m = Json::object();
    m["oyun"] = oyun;
    m["oyuncular"] = std::move(oyuncuNesneleri);
    m["puan"] = puan;
    m["can"] = can;
    m["sira"] = sira;
    m["bitti"] = bitti;
    m["mesaj"] = mesaj;
    m["kalan"] = kalan;
    m["sure"] = sure;
    m["sirali"] = sirali;
    m["cark"] = cark;
    m["carkH"] = carkH;
    m["carkMs"] = carkMs;
    m["yl"] = std::move(yanlislar);
    m["ys"] = ys;
    m["yk"] = yk;
    m["es"] = es;
    m["ek"] = ek;
    m["ep"] = ep;
    return m;
}
