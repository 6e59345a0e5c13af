#pragma once

#include "altyapi/json.h"
#include "oyun_cekirdegi/oyuncu.h"

#include <QString>
#include <QStringList>

#include <vector>

// The common part of every state map: what the engine base writes first and
// a joined device's mirror reads back, by the same code.
struct OrtakDurum {
    // The wrong answers kept, newest last, and the longest of them: a seat's
    // name, ": " and the answer's first yanlisMetniSiniri units.
    static constexpr std::size_t enFazlaYanlis = 8;
    static constexpr qsizetype yanlisMetniSiniri = 30;
    static constexpr qsizetype enUzunYanlis = oyuncuAdiSiniri + 2 + yanlisMetniSiniri;
    // The longest status line a joined device keeps: the engines' are a few
    // names and words long.
    static constexpr qsizetype enUzunMesaj = 1000;

    QString oyun;
    OyuncuListesi oyuncular;
    std::vector<int> puan;
    std::vector<int> can;
    int sira = 0;
    bool bitti = false;
    QString mesaj;
    int kalan = 0;
    int sure = 0;
    bool sirali = true;
    bool cark = false;
    int carkH = 0;
    int carkMs = 0;
    QStringList yl;
    int ys = 0;
    int yk = -1;
    int es = 0;
    int ek = -1;
    int ep = 0;

    // The keys in their order: "oyun", "oyuncular", … "ep".
    Json json() const;
    // Reads what a host sent: a missing or mistyped key keeps its default,
    // numbers are saturated to int (a list entry that is none reads 0, so
    // the seats keep their places), players are read with Oyuncu::jsondan;
    // the players, scores and lives of at most enFazlaKoltuk seats, the
    // first enFazlaYanlis wrong answers, each cut to enUzunYanlis, the status
    // line cut to enUzunMesaj.
    static OrtakDurum jsondan(const Json& m);
};
