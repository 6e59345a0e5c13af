/*
 * Builds the game-id table of view entries once from the game list macro and answers lookups by
 * id; tahtaIle wraps a board screen maker in TahtaOyunGorunumu.
 */
#include "ekranlar/gorunumler/gorunum_kaydi.h"

#include "ekranlar/gorunumler/tahta_cercevesi.h"

#include <unordered_map>

namespace gorunum_kaydi {

namespace {

const std::unordered_map<QString, Kayit>& kayitlar()
{
#define KOVIRTA_GORUNUM(id) {QStringLiteral(#id), gorunumKaydi_##id()},
    // The static table is filled on the first call only, so each gorunumKaydi_<id> runs once and
    // later lookups reuse its entries.
    static const std::unordered_map<QString, Kayit> tablo{KOVIRTA_OYUNLARI(KOVIRTA_GORUNUM)};
#undef KOVIRTA_GORUNUM
    return tablo;
}

}  // namespace

Kayit tahtaIle(TahtaYapici tahta)
{
    return {.gorunum = [](OyunGorunumu& oyun, bool bitisAnim) -> QWidget* { return new TahtaOyunGorunumu(oyun, bitisAnim); },
            .tahta = std::move(tahta)};
}

const Kayit* bul(const QString& oyunId)
{
    const auto& tablo = kayitlar();
    const auto yer = tablo.find(oyunId);
    return yer == tablo.end() ? nullptr : &yer->second;
}

}  // namespace gorunum_kaydi
