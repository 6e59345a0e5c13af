#pragma once

#include "ag/uzak_oyun.h"
#include "oyun_cekirdegi/tamdal_motoru.h"

// Mirror of the race-and-quiz board game. The host checks every move itself,
// from any seat; the local checks only keep a button from sending a move that
// makes no sense now.
class UzakTamdalOyunu final : public UzakOyun, public TamdalGorunumu {
public:
    UzakTamdalOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("tamdal"); }
    // Only the asker writes and scores, and only in the question-and-points mode.
    bool benimSiram() const override;

    int faz() const override { return _faz; }
    int zorluk() const override { return _zorluk; }
    int mod() const override { return _mod; }
    QString soru() const override { return _soru; }
    QStringList cevaplar() const override { return _cevaplar; }
    const std::vector<bool>& verdi() const override { return _verdi; }
    const std::vector<int>& puanlar() const override { return _puanlar; }
    QStringList secenekler() const override { return _secenekler; }
    int dogru() const override { return _dogru; }
    std::vector<int> secimler() const override { return _secimler; }
    const std::vector<int>& altin() const override { return _altin; }
    const std::vector<int>& basamak() const override { return _basamak; }
    const std::vector<bool>& gecti() const override { return _gecti; }
    const std::vector<int>& bitisSirasi() const override { return _bitisSirasi; }
    const std::vector<bool>& kilitli() const override { return _kilitli; }
    bool kapiAcik() const override { return _kapiAcik; }
    int kapiTekme() const override { return _kapiTekme; }
    const std::vector<int>& hak() const override { return _hak; }
    const std::vector<TamdalOlay>& olaylar() const override { return _olaylar; }
    int olaySayac() const override { return _olaySayac; }
    const QStringList& kullanilan() const override { return _kullanilan; }
    bool ilerlemeKapali() const override { return _ilerlemeKapali; }
    std::vector<int> gorunenTuzak() const override { return _gorunenTuzak; }
    const std::vector<bool>& hazineAcik() const override { return _hazineAcik; }
    const std::vector<int>& hazineDegeri() const override { return _hazineDegeri; }
    int ben() const override { return benimKoltuk(); }

    std::optional<QString> soruVer(const QString& soru, const QString& cevap) override;
    std::optional<QString> cevapVer(const QString& cevap) override;
    bool puanVer(const std::vector<int>& puanlar) override;
    bool secimYap(int secim) override;
    bool tirman() override;
    bool arac(int arac) override;
    bool tekme(int hedef) override;
    bool kapiyaTekme() override;
    bool kapidanGir() override;
    bool zarAt() override;

    static inline const QString soruYokMetni = QStringLiteral("Şimdi soru soramazsın.");
    static inline const QString cevapYokMetni = QStringLiteral("Şimdi cevap veremezsin.");

    // A list of 0/1 numbers as flags: only the number 1 is true.
    static std::vector<bool> bayraklar(const std::vector<int>& sayilar);
    // One text per seat: an item that is no text becomes the empty text, so
    // the answers stay on their seats; at most enFazlaKoltuk.
    static QStringList yerindeMetinler(const Json& x);
    // Items of at least six numbers; shorter ones and other values skipped.
    static std::vector<TamdalOlay> olayListesi(const Json& x);

private:
    // A move that needs only a running game.
    bool _hareket(const QString& eylem, const Json& deger = nullptr);

    int _faz = 0;
    std::vector<int> _altin;
    std::vector<int> _basamak;
    std::vector<bool> _gecti;
    std::vector<int> _bitisSirasi;
    int _kapiTekme = 0;
    bool _kapiAcik = false;
    int _zorluk = 0;
    QString _soru;
    std::vector<bool> _verdi;
    QStringList _cevaplar;
    std::vector<int> _puanlar;
    int _olaySayac = 0;
    std::vector<TamdalOlay> _olaylar;
    std::vector<int> _gorunenTuzak = std::vector<int>(tamdalHucreSayisi, 0);
    std::vector<bool> _hazineAcik = std::vector<bool>(tamdalHucreSayisi, false);
    std::vector<bool> _kilitli;
    bool _ilerlemeKapali = false;
    std::vector<int> _hak;
    int _mod = 0;
    QStringList _secenekler;
    int _dogru = -1;
    std::vector<int> _secimler;
    std::vector<int> _hazineDegeri = std::vector<int>(tamdalHucreSayisi, 0);
    QStringList _kullanilan;
};
