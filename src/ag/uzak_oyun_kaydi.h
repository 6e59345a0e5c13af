#pragma once

#include "ag/uzak_oyun.h"
#include "oyun_cekirdegi/oyun_listesi.h"

#include <QString>

#include <functional>
#include <memory>

// A joined device's mirror of the host's game, by the game id the host
// names. None for an id without a mirror.
std::unique_ptr<UzakOyun> uzakOyunOlustur(const QString& oyunId, UzakOyun::KoltukFn koltuk, UzakOyun::GonderFn gonder);

// Makes a game's mirror from the seat and the sender.
using UzakYapici = std::function<std::unique_ptr<UzakOyun>(UzakOyun::KoltukFn, UzakOyun::GonderFn)>;

// The mirror made from the seat and the sender, then the arguments its
// constructor takes after them (uzak<UzakSozOyunu>(SozKip::joker)).
template <typename Uzak, typename... Ekler>
UzakYapici uzak(Ekler... ekler)
{
    return [ekler...](UzakOyun::KoltukFn koltuk, UzakOyun::GonderFn gonder) -> std::unique_ptr<UzakOyun> {
        return std::make_unique<Uzak>(std::move(koltuk), std::move(gonder), ekler...);
    };
}

// The mirror of each game of the list, defined beside the mirror.
#define KOVIRTA_UZAK_KAYDI(id) UzakYapici uzakKaydi_##id();
KOVIRTA_OYUNLARI(KOVIRTA_UZAK_KAYDI)
#undef KOVIRTA_UZAK_KAYDI
