#pragma once

// A dictionary and a sayings list of the test's own, read from a data folder
// of its own, for rules that need known words. The program-wide banned list
// that loading them replaces is put back from the real data afterwards, since
// the real dictionary of the run may have been loaded before.

#include "soru_bankasi/varlik_klasoru.h"

#include "altyapi/varliklar.h"
#include "soru_bankasi/soz_listesi.h"
#include "soru_bankasi/sozluk.h"

#include <QString>

#include <gtest/gtest.h>

class YasaklariGeriKoy {
public:
    ~YasaklariGeriKoy()
    {
        Sozluk::yasaklariKur(
            Varliklar::ben().metinOku(QStringLiteral("packages/soru_bankasi/assets/tr/yasakli.txt")).value_or(QString()));
    }
};

class OzelSozluk {
public:
    // Words one a line, sayings as "A|saying" lines.
    // yalnizKabul: words a player may write that no game draws.
    explicit OzelSozluk(const QString& kelimeler, const QString& sozler = {}, const QString& yasakli = {},
                        const QString& yerAdlari = {}, const QString& yalnizKabul = {})
    {
        const QString tr = QStringLiteral("packages/soru_bankasi/assets/tr/");
        _klasor.yaz(tr + QStringLiteral("yasakli.txt"), yasakli);
        _klasor.yaz(tr + QStringLiteral("kelimeler.txt"), kelimeler);
        _klasor.yaz(tr + QStringLiteral("yalniz_kabul.txt"), yalnizKabul);
        _klasor.yaz(tr + QStringLiteral("yer_adlari.tsv"), yerAdlari);
        _klasor.yaz(QStringLiteral("assets/sozler/sozler.txt"), sozler);
        EXPECT_TRUE(sozluk.yukle());
        EXPECT_TRUE(liste.yukle());
    }

    Sozluk sozluk;
    SozListesi liste{sozluk};

private:
    // Declared before the folder, so it runs after the folder is back.
    YasaklariGeriKoy _geriKoy;
    VarlikKlasoru _klasor;
};
