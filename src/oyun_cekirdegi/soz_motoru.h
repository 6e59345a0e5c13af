#pragma once

#include "altyapi/zamanlayici.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "oyun_cekirdegi/soz_gorunumu.h"
#include "soru_bankasi/soz_listesi.h"

#include <QHash>

// The four saying games on one engine, the variant fixed at construction:
// "eksik_harf" and "eksik_kelime" are races in which every seat may answer
// at once; "joker_soz" (letters said in turn, with lives) and
// "karisik_sessiz" (shuffled consonants put back in order) are played in
// turns, each round opened by the wheel. A round's saying is drawn from a
// shuffled pool that is used up before any saying comes again.
class SozMotoru final : public OyunMotoru, public SozDurumu {
public:
    // Reads the sayings list it is given, loaded by the caller.
    SozMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular, SozKip kip, const SozListesi& liste);
    SozMotoru(AyarHaritasi ayarlar, OyuncuListesi oyuncular, SozKip kip);

    // A saying needs this many letters: fewer leave no room for two hidden
    // and two shown letters in "eksik_harf".
    static constexpr int enAzHarf = 4;
    // Longer sayings are used only when a category has nothing shorter.
    static constexpr int enCokHarf = 30;

    QString oyunKodu() const override;
    Json durumJson() const override;
    void dispose() override;
    bool siraliOyun() const override { return !yaris(); }
    bool kalp() const override { return _kip == SozKip::joker; }
    bool benimSiram() const override;

    bool yaris() const override { return _kip == SozKip::eksikHarf || _kip == SozKip::eksikKelime; }
    QString kategoriAdi() const override;
    QString cozumMetni() const override { return _turBitti ? _soz.metin : QString(); }
    std::vector<std::vector<Kutu>> kutular() const override;
    bool secenekli() const override;
    int benimJokerHak() const override;

    bool cevapVer(const QString& cevap, std::optional<int> kim = std::nullopt) override;
    void jokerKullan(std::optional<int> kim = std::nullopt) override;
    void harfSoyle(const QString& harf) override;
    bool sozuBil(const QString& soz) override;
    void takas(int konum) override;
    void ipucu() override;
    void kontrolEt() override;
    void sonrakiTur() override;

    // Gives the turn of a game played in turns to a seat as it stands: the TV
    // preview shows a round in progress from seat 0 after ending the wheel.
    void siraVer(int kim);
    // The round's saying as written, hidden letters and all: for the host's
    // own tools (the TV preview's solved sample). No view shows it.
    const QString& sozMetni() const { return _soz.metin; }

protected:
    void sureDoldu() override;

private:
    // A letter said for the seat to move, without the turn checks.
    void _harfIsle(const QString& harf);
    // The round is over, the wheel spins or a bot is to move.
    bool _girisKapali() const;
    void _havuzKur(const SozListesi& liste);
    void _turBaslat();
    void _eksikHarfKur();
    void _eksikKelimeKur();
    void _karistir();
    void _siraBasla();
    void _turBitir(const QString& not_);
    void _botCevaplariIptal();
    void _botYarisKur();
    void _yarisKazandi(int kim);
    void _yarisJoker(int kim);
    void _jokerCanKaybi(const QString& sebep);
    void _karisikCozuldu(int kim);
    void _karisikHata(const QString& sebep);
    void _botJoker();
    void _botKarisik();
    // The distinct letters not opened yet, in the order they first occur.
    QStringList _gizliHarfler() const;
    int _sessizSayisi() const;
    QString _ad(int kim) const { return _ortak.oyuncular[static_cast<std::size_t>(kim)]->ad; }

    std::vector<Soz> _havuz;
    // "eksik_kelime": the pool's words of 3 or more letters by length,
    // repeats kept, where the wrong options come from.
    QHash<int, QStringList> _havuzKelimeleri;
    std::size_t _havuzIndeks = 0;
    Soz _soz;
    QString _cozum;
    QStringList _kelimeler;
    QStringList _harfler;
    std::vector<int> _gizliKonumlar;
    int _eksikIndeks = 0;
    std::vector<int> _jokerKonumlar;
    int _jokerSayisi = 0;
    QStringList _dizilim;
    std::vector<int> _kilitli;
    std::optional<int> _secili;
    int _ipucuSayisi = 0;
    std::vector<int> _denemeHak;
    Sayac _turZamanlayici;
    // One pending race answer per bot seat at most.
    std::vector<Sayac> _botZamanlayicilar;
};
