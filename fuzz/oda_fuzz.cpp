// The room host's message handling on arbitrary frames: an unjoined and a
// joined connection send them, with and without a running game, on the
// virtual clock. Nothing may crash, the room never seats more than 8 and
// never counts more accepted connections than it has sockets.
//
// Input: the first byte picks whether a game runs; the rest is split at
// newlines into frames, each frame's first byte choosing its connection
// (even: the unjoined one, odd: the joined one) and how long the clock runs
// after it.
#include "ag/baglanti.h"
#include "ag/kesif.h"
#include "ag/oda_sunucusu.h"
#include "ag/oyun_agi.h"
#include "ag/protokol.h"
#include "altyapi/sanal_saat.h"
#include "oyun_cekirdegi/xox_motoru.h"
#include "uygulama/oturum.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Ortam {
    SanalSaat saat;
    Oturum oturum;
    OyunAgi agi{oturum};
    OdaSunucusu oda{oturum, agi};

    Ortam()
    {
        // Discovery stays on loopback.
        kesif::agKancasi.kur([] {
            KesifAgi ag;
            ag.udpPortu = 0;
            ag.genelYayin = QStringLiteral("127.1.0.1");
            ag.mdns.baglanti = QHostAddress::LocalHost;
            ag.mdns.baglantiPortu = 0;
            ag.mdns.grup = QHostAddress::LocalHost;
            ag.mdns.grupPortu = 9;
            ag.mdns.cokluYayin = false;
            return ag;
        });
        kesif::yerelIplerKancasi.kur([] { return QStringList{QStringLiteral("127.0.0.5")}; });
        oturum.oyuncular.push_back(yeniOyuncu({.ad = QStringLiteral("Ev")}));
        oda.baslat();
    }
};

Ortam& ortam()
{
    static int argc = 1;
    static char ad[] = "oda_fuzz";
    static char* argv[] = {ad, nullptr};
    static QCoreApplication uygulama(argc, argv);
    static Ortam* tek = new Ortam;
    return *tek;
}

std::unique_ptr<DonguBaglantisi> baglan(Ortam& o)
{
    auto [istemci, evUcu] = DonguBaglantisi::cift();
    o.oda.yeniBaglanti(std::move(evUcu));
    return std::move(istemci);
}

void denetle(const Ortam& o)
{
    if (o.oturum.oyuncular.size() > 8 || o.oda.baglantiSayisi() > 2)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    Ortam& o = ortam();
    if (boyut == 0)
        return 0;
    auto yabanci = baglan(o);
    auto uye = baglan(o);
    uye->gonder(mesaj(QStringLiteral("katil"), Json{{"istemciId", QStringLiteral("uye-istemci-1")}, {"ad", "Üye"}}));
    o.saat.ilerlet(1);

    std::unique_ptr<XoxMotoru> motor;
    if ((veri[0] & 1) && o.oturum.oyuncular.size() >= 2) {
        motor = std::make_unique<XoxMotoru>(AyarHaritasi{}, OyuncuListesi{o.oturum.oyuncular[0], o.oturum.oyuncular[1]});
        motor->carkBitir();
        o.agi.hostBaslat(*motor);
    }

    const auto* bayt = reinterpret_cast<const char*>(veri + 1);
    const QByteArray girdi(bayt, static_cast<qsizetype>(boyut - 1));
    for (const QByteArray& parca : girdi.split('\n')) {
        if (parca.isEmpty())
            continue;
        const auto secim = static_cast<unsigned char>(parca[0]);
        const QString metin = QString::fromUtf8(parca.mid(1));
        if (secim & 1)
            uye->gonder(metin);
        else
            yabanci->gonder(metin);
        o.saat.ilerlet(secim >> 1);
        denetle(o);
    }

    // Leaves the room as it was: no game, the joined players removed, every
    // timer of this input run out.
    o.agi.hostKapat(true);
    if (motor)
        motor->dispose();
    yabanci.reset();
    uye.reset();
    o.saat.ilerlet(61000);
    while (o.oturum.oyuncular.size() > 1)
        o.oda.cikar(o.oturum.oyuncular.back());
    o.saat.ilerlet(1000);
    denetle(o);
    return 0;
}
