/*
 * A hand-set game view for tests. The public fields are the state, and each OyunGorunumu accessor
 * returns one of them or a fixed value, so a test writes fields and then reads them back through
 * the view. OyunGorunumu is a virtual base, so a class that also reaches it through another view
 * shares one copy of it with this one.
 */
#pragma once

// The parts of a game view every hand-filled view shares: players, scores,
// turn and end, for tests that need states no engine makes.

#include "altyapi/degisim_bildirici.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <initializer_list>

class SahteOyun : public virtual OyunGorunumu {
public:
    OyuncuListesi oyuncuListesi;
    std::vector<int> puanlar;
    std::vector<int> canlar;
    // The defaults are seat 0 to move, a running game, the local player's turn and no wheel.
    int siraKoltugu = 0;
    bool bittiMi = false;
    bool benimMi = true;
    bool carkVar = false;

    const OyuncuListesi& oyuncular() const override { return oyuncuListesi; }
    const std::vector<int>& puan() const override { return puanlar; }
    const std::vector<int>& can() const override { return canlar; }
    int sira() const override { return siraKoltugu; }
    bool bitti() const override { return bittiMi; }
    const QString& mesaj() const override { return _mesaj; }
    int kalan() const override { return 0; }
    int sure() const override { return 0; }
    bool siraliOyun() const override { return true; }
    bool carkAktif() const override { return carkVar; }
    int carkH() const override { return 0; }
    const QStringList& yl() const override { return _yl; }
    int ys() const override { return 0; }
    int yk() const override { return -1; }
    int es() const override { return 0; }
    int emoteKim() const override { return -1; }
    int ep() const override { return 0; }
    bool kalp() const override { return false; }
    bool benimSiram() const override { return benimMi; }
    QString oyunKodu() const override { return QStringLiteral("sahte"); }
    // Any ranking that is set is returned as it stands, whatever its length; only an empty list
    // falls back to puanSiralamasi over the scores.
    std::vector<int> siralama() const override { return siraListesi.empty() ? puanSiralamasi(puanlar) : siraListesi; }
    // Points at the owned member, so the pointer is valid only as long as this view lives.
    DegisimBildirici* bildirici() override { return &_bildirici; }
    void dispose() override {}

    // A ranking as a faulty host may send it; empty: by the scores.
    std::vector<int> siraListesi;

    // Players with these colour indexes, named "Ali", "Ece", "Can", "Nur", …
    void oyuncularKur(std::initializer_list<int> renkler)
    {
        static const char* adlar[] = {"Ali", "Ece", "Can", "Nur", "Efe", "Su"};
        oyuncuListesi.clear();
        for (int renk : renkler) {
            Oyuncu o;
            // The name index is the count of players already added, so the seventh player is "Ali"
            // again.
            o.ad = QString::fromUtf8(adlar[oyuncuListesi.size() % 6]);
            o.renk = renk;
            o.avatar = int(oyuncuListesi.size()) + 1;
            oyuncuListesi.push_back(yeniOyuncu(std::move(o)));
        }
        // Scores restart at one zero per player, while canlar keeps its old length.
        puanlar.assign(oyuncuListesi.size(), 0);
    }

private:
    QString _mesaj;
    QStringList _yl;
    DegisimBildirici _bildirici;
};
