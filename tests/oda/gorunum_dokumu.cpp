#include "gorunum_dokumu.h"

namespace {

Json ortakDokum(const OyunGorunumu& g)
{
    Json oyuncular = Json::array();
    for (const auto& o : g.oyuncular())
        oyuncular.push_back(Json{{"ad", o->ad}, {"renk", o->renk}, {"bot", o->bot}});
    return Json{{"oyun", g.oyunKodu()},
                {"oyuncular", oyuncular},
                {"puan", g.puan()},
                {"can", g.can()},
                {"sira", g.sira()},
                {"bitti", g.bitti()},
                {"mesaj", g.mesaj()},
                {"kalan", g.kalan()},
                {"sure", g.sure()},
                {"sirali", g.siraliOyun()},
                {"cark", g.carkAktif()},
                {"carkH", g.carkH()},
                {"yl", g.yl()},
                {"ys", g.ys()},
                {"yk", g.yk()},
                {"es", g.es()},
                {"ek", g.emoteKim()},
                {"ep", g.ep()},
                {"kalp", g.kalp()},
                {"siralama", g.siralama()}};
}

}  // namespace

Json gorunumDokumu(const QString& oyunId, const OyunGorunumu& gorunum)
{
    Json dokum = ortakDokum(gorunum);
    (void)oyunId;
    return dokum;
}
