#include "oyun_cekirdegi/ortak_durum.h"

Json OrtakDurum::json() const
{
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
