/*
 * A Tamdal view whose state is public fields. The constructor seats n players and sizes every
 * per-player list to n. olayEkle numbers and trims the event log, and the accessors hand the
 * fields back. Several accessors read the same field, so one assignment shows up in each of them.
 * Every action is refused with false or nullopt, so nothing a caller does through the view changes
 * the state a test has set.
 */
#pragma once

// A Tamdal view filled by hand, for tests that need states no engine makes:
// positions, revealed cells and the event log as a test or a faulty host
// sets them, lists of any length included.

#include "cekirdek/sahte_oyun.h"

#include "oyun_cekirdegi/tamdal_motoru.h"

class SahteTamdal : public SahteOyun, public TamdalGorunumu {
public:
    // n seats on the start with preset avatars, named "Ali", "Ece", …
    explicit SahteTamdal(int n = 2)
    {
        // Colour is i mod 6 and avatar is i + 1, so seat 6 is "Ali" again, with colour 0 and
        // avatar 7.
        oyuncuListesi.clear();
        static const char* adlar[] = {"Ali", "Ece", "Can", "Nur", "Efe", "Su"};
        for (int i = 0; i < n; ++i) {
            Oyuncu o;
            o.ad = QString::fromUtf8(adlar[i % 6]);
            o.renk = i % 6;
            o.avatar = i + 1;
            oyuncuListesi.push_back(yeniOyuncu(std::move(o)));
        }
        // The field must be qualified because the puanlar() accessor declared in this class hides
        // the inherited field's name.
        SahteOyun::puanlar.assign(std::size_t(n), 0);
        basamaklar.assign(std::size_t(n), 0);
        gectiler.assign(std::size_t(n), false);
        siralar.assign(std::size_t(n), 0);
        kilitliler.assign(std::size_t(n), false);
    }

    // Appends an event as the engine logs it (numbered on, the last 12 kept).
    void olayEkle(TamdalOlay olay)
    {
        // Pre-increment gives the first event number 1, and sayac stays equal to the latest
        // event's number even after older events are trimmed.
        olay.no = ++sayac;
        olayListesi.push_back(olay);
        // The oldest event is dropped, so after 13 appends the log holds numbers 2 to 13.
        if (olayListesi.size() > 12)
            olayListesi.erase(olayListesi.begin());
    }

    int fazNo = 0;
    int kalanSn = 0;
    std::vector<int> basamaklar;
    std::vector<bool> gectiler;
    std::vector<int> siralar;
    std::vector<bool> kilitliler;
    bool acik = false;
    int tekmeler = 0;
    std::vector<TamdalOlay> olayListesi;
    int sayac = 0;
    // Each per-cell list starts at the board's cell count, with every entry zero or closed.
    std::vector<int> tuzaklar = std::vector<int>(tamdalHucreSayisi, 0);
    std::vector<bool> hazineler = std::vector<bool>(tamdalHucreSayisi, false);
    std::vector<int> degerler = std::vector<int>(tamdalHucreSayisi, 0);
    int benKoltuk = 0;

    // This override answers kalan() for both bases, so the remaining time comes from kalanSn
    // rather than SahteOyun's fixed 0.
    int kalan() const override { return kalanSn; }
    int faz() const override { return fazNo; }
    int zorluk() const override { return 0; }
    int mod() const override { return 0; }
    QString soru() const override { return {}; }
    QStringList cevaplar() const override { return {}; }
    // Returns the same gectiler as gecti(), just as altin() returns the scores and hak() returns
    // siralar, so one assignment changes both readings.
    const std::vector<bool>& verdi() const override { return gectiler; }
    const std::vector<int>& puanlar() const override { return SahteOyun::puanlar; }
    QStringList secenekler() const override { return {}; }
    int dogru() const override { return -1; }
    std::vector<int> secimler() const override { return {}; }
    const std::vector<int>& altin() const override { return SahteOyun::puanlar; }
    const std::vector<int>& basamak() const override { return basamaklar; }
    const std::vector<bool>& gecti() const override { return gectiler; }
    const std::vector<int>& bitisSirasi() const override { return siralar; }
    const std::vector<bool>& kilitli() const override { return kilitliler; }
    bool kapiAcik() const override { return acik; }
    int kapiTekme() const override { return tekmeler; }
    const std::vector<int>& hak() const override { return siralar; }
    const std::vector<TamdalOlay>& olaylar() const override { return olayListesi; }
    int olaySayac() const override { return sayac; }
    const QStringList& kullanilan() const override { return _kullanilan; }
    bool ilerlemeKapali() const override { return false; }
    // Returned by value, so the caller gets a copy of the trap list.
    std::vector<int> gorunenTuzak() const override { return tuzaklar; }
    const std::vector<bool>& hazineAcik() const override { return hazineler; }
    const std::vector<int>& hazineDegeri() const override { return degerler; }
    int ben() const override { return benKoltuk; }

    // Every action refuses, so a test's state stays exactly as it was set.
    std::optional<QString> soruVer(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> cevapVer(const QString&) override { return std::nullopt; }
    bool puanVer(const std::vector<int>&) override { return false; }
    bool secimYap(int) override { return false; }
    bool tirman() override { return false; }
    bool arac(int) override { return false; }
    bool tekme(int) override { return false; }
    bool kapiyaTekme() override { return false; }
    bool kapidanGir() override { return false; }
    bool zarAt() override { return false; }

private:
    QStringList _kullanilan;
};
