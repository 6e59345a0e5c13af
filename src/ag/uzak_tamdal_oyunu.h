#pragma once

#include "ag/uzak_oyun.h"
#include "oyun_cekirdegi/tamdal_motoru.h"

// Mirror of the race-and-quiz board game. The host checks every move itself,
// from any seat; the local checks only keep a button from sending a move that
// makes no sense now.
class UzakTamdalOyunu final : public UzakOyun, public TamdalDurumu {
public:
    UzakTamdalOyunu(KoltukFn koltukFn, GonderFn gonderFn);

    void uygula(const Json& durum) override;
    QString oyunKodu() const override { return QStringLiteral("tamdal"); }
    // Only the asker writes and scores, and only in the question-and-points mode.
    bool benimSiram() const override;

    QString soru() const override { return _soru; }
    QStringList cevaplar() const override { return _cevaplar; }
    QStringList secenekler() const override { return _secenekler; }
    int dogru() const override { return _dogru; }
    std::vector<int> secimler() const override { return _secimler; }
    std::vector<int> gorunenTuzak() const override { return _gorunenTuzak; }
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

    QString _soru;
    QStringList _cevaplar;
    std::vector<int> _gorunenTuzak = std::vector<int>(tamdalHucreSayisi, 0);
    QStringList _secenekler;
    int _dogru = -1;
    std::vector<int> _secimler;
};
