#pragma once

#include "altyapi/degisim_bildirici.h"
#include "altyapi/json.h"
#include "oyun_cekirdegi/ayar_haritasi.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <QString>

#include <functional>
#include <optional>

class Rastgele;
struct AyarTanimi;
struct OyunTanimi;

enum class OdaModu { yok, yerel, kurucu, katilimci };

// The session of this device: the local profile, the room mode, the seated
// players and the chosen game with its settings. One for the whole run.
class Oturum : public DegisimBildirici {
    Q_OBJECT
public:
    static constexpr int enFazlaOyuncu = enFazlaKoltuk;

    static Oturum& ben();
    // The program uses ben(); tests build sessions of their own.
    Oturum() = default;

    Oyuncu profil;
    OdaModu mod = OdaModu::yok;
    bool karakterVar = false;
    QString sifre;
    QString anahtar;
    OyuncuListesi oyuncular;
    const OyunTanimi* secilenOyun = nullptr;
    AyarHaritasi ayar;
    int hareketKoltuk = -1;
    int hareketPoz = 0;
    int hareketSayac = 0;
    // Monotonic time of the last lobby emote; none before the first, so a
    // change of the wall clock can never block a seat.
    std::optional<qint64> hareketZamani;
    std::function<void(int koltuk, int poz)> hareketYayinci;
    int koltuk = -1;

    void yukle();
    void profilKaydet();

    void odaAc();
    void katilimciOlarak();
    void odaKapat();

    void yerelOyuncuEkle();
    void botEkle();
    void oyuncuCikar(int indeks);
    void oyuncuyuKaldir(const OyuncuRef& oyuncu);
    OyuncuRef uzakOyuncuEkle(const QString& ad, qint64 avatar, const QString& istemciId, int renk);
    OyuncuRef uzakOyuncu(const QString& istemciId) const;

    Json lobiJson() const;
    void lobiUygula(const Json& m, int koltuk);
    void lobiHareketYap(int kim, int poz, bool yay = true);

    bool ayarDegistir(const AyarTanimi& tanim, qint64 deger);
    void oyunSec(const OyunTanimi& oyun);

    // Forty Turkish first names that bots take in turn.
    static const QStringList& botAdlari();
    // The name of the next bot: a free bot name at random, "Robot n" when none is left.
    static QString yeniBotAdi(const OyuncuListesi& oturanlar, Rastgele& rastgele);

private:
    int bosRenk() const;
    OyuncuRef yeniKarakterliOyuncu(const QString& ad, bool bot);
};
