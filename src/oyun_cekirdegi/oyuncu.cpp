#include "oyun_cekirdegi/oyuncu.h"

Json Oyuncu::json() const
{
    Json m = Json::object();
    m["ad"] = ad;
    m["avatar"] = avatar;
    m["renk"] = renk;
    m["bot"] = bot;
    m["hazir"] = hazir;
    m["uzak"] = uzak;
    m["bagli"] = bagli;
    return m;
}
