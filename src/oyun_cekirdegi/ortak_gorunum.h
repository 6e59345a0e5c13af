#pragma once

#include "altyapi/degisim_bildirici.h"
#include "oyun_cekirdegi/ortak_durum.h"
#include "oyun_cekirdegi/oyun_gorunumu.h"

// The base of the host's engine and of a joined device's mirror: the common
// part of a game's state held as one OrtakDurum, and the view's common
// members answered from it. The engine changes it by the rules, the mirror
// takes it from what the host sent.
class OrtakGorunum : public DegisimBildirici, public virtual OyunGorunumu {
public:
    const OyuncuListesi& oyuncular() const override { return _ortak.oyuncular; }
    const std::vector<int>& puan() const override { return _ortak.puan; }
    const std::vector<int>& can() const override { return _ortak.can; }
    int sira() const override { return _ortak.sira; }
    bool bitti() const override { return _ortak.bitti; }
    const QString& mesaj() const override { return _ortak.mesaj; }
    int kalan() const override { return _ortak.kalan; }
    int sure() const override { return _ortak.sure; }
    bool siraliOyun() const override { return _ortak.sirali; }
    bool carkAktif() const override { return _ortak.cark; }
    int carkH() const override { return _ortak.carkH; }
    const QStringList& yl() const override { return _ortak.yl; }
    int ys() const override { return _ortak.ys; }
    int yk() const override { return _ortak.yk; }
    int es() const override { return _ortak.es; }
    int emoteKim() const override { return _ortak.ek; }
    int ep() const override { return _ortak.ep; }
    bool kalp() const override { return false; }
    DegisimBildirici* bildirici() override { return this; }
    void dispose() override { DegisimBildirici::dispose(); }

protected:
    OrtakDurum _ortak;
};
