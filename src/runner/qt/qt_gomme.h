#pragma once

#include "runner/cekirdek/gomme.h"

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class KovirtaApp;
class QApplication;

// The Qt embedding: the engine is the program on Qt (its application object
// and its entry: the close-room hook and the frame KovirtaApp), the view is
// KovirtaApp's widget. A first close of the host window is handed to the
// frame, which closes when its observers are done and then closes the host
// window once more, which the engine lets through.
class QtGorunumDenetleyicisi final : public GorunumDenetleyicisi, public GommeMotoru {
public:
    QtGorunumDenetleyicisi(int genislik, int yukseklik, const MotorProjesi& proje);
    ~QtGorunumDenetleyicisi() override;
    QtGorunumDenetleyicisi(const QtGorunumDenetleyicisi&) = delete;
    QtGorunumDenetleyicisi& operator=(const QtGorunumDenetleyicisi&) = delete;

    GommeMotoru* motor() override;
    YerelPencere gorunum() override;
    std::optional<std::intptr_t> mesajiSun(YerelPencere pencere, std::uint32_t mesaj, std::uintptr_t wparam,
                                           std::intptr_t lparam) override;
    void hemenCiz() override;

    void yaziTipleriniYenile() override;
    void sonrakiKare(std::function<void()> islev) override;
    EklentiKayitcisi& kayitci(std::string_view eklenti) override;

    KovirtaApp* kok() const { return _kok; }
    // What the application's entry point was given (it reads none of them).
    const std::vector<std::string>& girisArgumanlari() const { return _argumanlar; }
    // Plug-in names in the order their registrars were asked for.
    std::vector<std::string> eklentiler() const;

private:
    class Kayitci;

    void ustPencereyiKapat();

    std::vector<std::string> _argumanlar;
    // The command line of an application object made here; it must outlive it.
    int _argc = 0;
    std::vector<char*> _argv;
    std::unique_ptr<QApplication> _uygulama;
    QPointer<KovirtaApp> _kok;
    std::function<void()> _sonrakiKare;
    bool _kapanabilir = false;
    std::vector<std::pair<std::string, std::unique_ptr<Kayitci>>> _kayitcilar;
};

class QtGommesi final : public GommeKutuphanesi {
public:
    std::unique_ptr<GorunumDenetleyicisi> denetleyiciYap(int genislik, int yukseklik,
                                                         const MotorProjesi& proje) override;
};
