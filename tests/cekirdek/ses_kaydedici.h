#pragma once

#include "ortak/ses.h"

#include <QStringList>

#include <memory>
#include <vector>

// While it lives, Ses plays into a recorder instead of a sound device: every
// player call lands in one log ("2 cal ses/alkis.mp3", players numbered in
// the order they were made) and each player's state can be read back. On
// destruction it cancels Ses's pending stops and puts the real backend back,
// so declare it after the SanalSaat of the test.
class SesKaydedici {
public:
    struct Calar {
        bool caliyor = false;  // started and not stopped since
        bool dongu = false;
        bool dusukGecikme = false;
        double seviye = 1.0;
        QString dosya;
    };

    SesKaydedici()
        : _durum(std::make_shared<Durum>())
    {
        Ses::ben().telefonSessiz = false;
        Ses::ben().arkaUcKur(std::make_unique<ArkaUc>(_durum));
    }

    ~SesKaydedici()
    {
        Ses::ben().arkaUcKur(nullptr);
        Ses::ben().telefonSessiz = false;
    }

    SesKaydedici(const SesKaydedici&) = delete;
    SesKaydedici& operator=(const SesKaydedici&) = delete;

    // Adds a line of the caller's own (a hook call, say) to the log, so
    // tests can check what came first.
    void ekle(const QString& satir) { _durum->gunluk << satir; }
    const QStringList& gunluk() const { return _durum->gunluk; }
    void gunluguSil() { _durum->gunluk.clear(); }

    int calarSayisi() const { return static_cast<int>(_durum->calarlar.size()); }
    const Calar& calar(int no) const { return _durum->calarlar.at(static_cast<std::size_t>(no)); }
    // The player that last started this path ("ses/alkis.mp3"), or -1.
    int calanNo(const QString& yol) const
    {
        for (int i = calarSayisi() - 1; i >= 0; --i) {
            if (calar(i).dosya == yol)
                return i;
        }
        return -1;
    }
    // Every path started, in order.
    QStringList calinanlar() const
    {
        QStringList yollar;
        for (const auto& satir : _durum->gunluk) {
            const auto parcalar = satir.split(QLatin1Char(' '));
            if (parcalar.size() == 3 && parcalar[1] == QLatin1String("cal"))
                yollar << parcalar[2];
        }
        return yollar;
    }

private:
    struct Durum {
        QStringList gunluk;
        std::vector<Calar> calarlar;
    };

    class KayitliCalar final : public SesCalar {
    public:
        KayitliCalar(std::shared_ptr<Durum> durum, int no)
            : _durum(std::move(durum))
            , _no(no)
        {
        }
        void durdur() override
        {
            yaz(QStringLiteral("durdur"));
            ben().caliyor = false;
        }
        void sesSeviyesi(double seviye) override
        {
            yaz(QStringLiteral("seviye ") + QString::number(seviye));
            ben().seviye = seviye;
        }
        void dongu(bool acik) override
        {
            yaz(QStringLiteral("dongu ") + QString::number(acik));
            ben().dongu = acik;
        }
        void dusukGecikme() override
        {
            yaz(QStringLiteral("dusukGecikme"));
            ben().dusukGecikme = true;
        }
        void cal(const QString& yol) override
        {
            yaz(QStringLiteral("cal ") + yol);
            ben().caliyor = true;
            ben().dosya = yol;
        }

    private:
        Calar& ben() { return _durum->calarlar.at(static_cast<std::size_t>(_no)); }
        void yaz(const QString& islem) { _durum->gunluk << QString::number(_no) + QLatin1Char(' ') + islem; }

        std::shared_ptr<Durum> _durum;
        int _no;
    };

    class ArkaUc final : public SesArkaUcu {
    public:
        explicit ArkaUc(std::shared_ptr<Durum> durum)
            : _durum(std::move(durum))
        {
        }
        std::unique_ptr<SesCalar> calarOlustur() override
        {
            _durum->calarlar.emplace_back();
            return std::make_unique<KayitliCalar>(_durum, static_cast<int>(_durum->calarlar.size()) - 1);
        }

    private:
        std::shared_ptr<Durum> _durum;
    };

    std::shared_ptr<Durum> _durum;
};
