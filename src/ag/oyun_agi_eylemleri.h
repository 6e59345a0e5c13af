#pragma once

#include "ag/oyun_agi.h"
#include "altyapi/json.h"
#include "oyun_cekirdegi/oyun_listesi.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// The actions of a game's engine on the host's bridge: which action names
// it takes, the shape of their values and the refusal sent for each. Each
// game's are written beside its mirror, which sends them.
namespace oyun_eylemleri {

using Sonuc = OyunAgi::EylemSonucu;

// Not an action of the game, or not a value of its shape: no answer.
inline const Sonuc taninmadi{};

// Taken, or refused with the text red.
Sonuc kabulVeyaRed(bool kabul, const char* red);
// Taken when the engine answers no refusal text.
Sonuc metinliSonuc(std::optional<QString> red);
// Taken, and never answered.
Sonuc cevapsiz();

// A list of exactly n whole numbers.
std::optional<std::vector<int>> tamListe(const Json& deger, std::size_t n);
// A whole number handed to cagri, refused with red when cagri refuses.
Sonuc tekHucre(const Json& deger, const char* red, const std::function<bool(int)>& cagri);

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

}  // namespace oyun_eylemleri

// The actions of each game of the list, defined beside its mirror.
#define KOVIRTA_EYLEM_KAYDI(id) oyun_eylemleri::Eylem eylemKaydi_##id();
KOVIRTA_OYUNLARI(KOVIRTA_EYLEM_KAYDI)
#undef KOVIRTA_EYLEM_KAYDI
