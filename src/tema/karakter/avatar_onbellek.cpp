/*
 * Caches decoded SVG pictures in two tables keyed by code, _avatarlar and _baslar. A load builds a
 * list of steps and hands them to Yukleme, which decodes one missing entry per event-loop turn and
 * finishes a QFuture when the list runs out. yukle queues the 16 presets once; kodlariYukle queues
 * presets and composed codes on demand. The drawing methods read the tables only and return false
 * for an entry not yet there.
 */
#include "tema/karakter/avatar_onbellek.h"

#include "altyapi/varliklar.h"
#include "altyapi/zamanlayici.h"
#include "ortak/karakter.h"
#include "tema/karakter/svg_resim.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPromise>

#include <algorithm>
#include <functional>

namespace {

std::shared_ptr<const SvgResim> karakterResmi(qint64 kod, bool omuzluZeminli)
{
    const auto metin = Karakter::svgKoddan(kod, omuzluZeminli, omuzluZeminli);
    return metin ? SvgResim::coz(metin->toUtf8()) : nullptr;
}

std::shared_ptr<const SvgResim> hazirAvatar(qint64 n)
{
    const auto veri = Varliklar::ben().oku(QStringLiteral("assets/avatars/a%1.svg").arg(n));
    return veri ? SvgResim::coz(*veri) : nullptr;
}

}  // namespace

// A queue of decode steps run one per event-loop turn. A step whose entry is
// already there is skipped without waiting, so a load with nothing to do
// finishes at once. Each step re-checks its entry just before decoding,
// because another load may have filled it meanwhile.
class AvatarOnbellek::Yukleme : public std::enable_shared_from_this<Yukleme> {
public:
    struct Adim {
        // The pointer to member picks which table a step fills, so one step type serves both
        // tables.
        AvatarOnbellek::Tablo AvatarOnbellek::*tablo;
        qint64 anahtar;
        std::function<std::shared_ptr<const SvgResim>()> coz;
    };

    Yukleme(AvatarOnbellek* onbellek, std::vector<Adim> adimlar)
        : _onbellek(onbellek)
        , _adimlar(std::move(adimlar))
    {
        _soz.start();
    }

    QFuture<void> baslat()
    {
        QFuture<void> sonuc = _soz.future();
        // ilerle can finish the promise at once when no step is needed, so the returned future may
        // already be finished.
        ilerle();
        return sonuc;
    }

private:
    bool gerekli(const Adim& adim) const
    {
        // Through the QPointer, a destroyed cache makes every step unneeded, so the load finishes
        // without touching it.
        return _onbellek && !(_onbellek->*adim.tablo).contains(adim.anahtar);
    }

    void ilerle()
    {
        while (_sira < _adimlar.size() && !gerekli(_adimlar[_sira]))
            ++_sira;
        if (_sira == _adimlar.size()) {
            _soz.finish();
            return;
        }
        // The captured shared pointer keeps the load alive between turns; the one made in yukle or
        // kodlariYukle is gone once baslat returns.
        Zamanlayici::ben().birKez(0, [self = shared_from_this()] {
            const Adim& adim = self->_adimlar[self->_sira++];
            if (self->gerekli(adim)) {
                // A failed decode leaves the entry missing: painters draw their
                // fallback and the next load of a composed code tries again.
                if (auto resim = adim.coz())
                    (self->_onbellek->*adim.tablo).insert(adim.anahtar, std::move(resim));
            }
            self->ilerle();
        });
    }

    QPointer<AvatarOnbellek> _onbellek;
    std::vector<Adim> _adimlar;
    std::size_t _sira = 0;
    QPromise<void> _soz;
};

AvatarOnbellek& AvatarOnbellek::ben()
{
    static AvatarOnbellek* tek = new AvatarOnbellek;  // never freed: painters may run until exit
    return *tek;
}

QFuture<void> AvatarOnbellek::yukle()
{
    if (_yukleme)
        return *_yukleme;
    std::vector<Yukleme::Adim> adimlar;
    for (int n = 1; n <= 16; ++n)
        adimlar.push_back({&AvatarOnbellek::_avatarlar, n, [n] { return hazirAvatar(n); }});
    _yukleme = std::make_shared<Yukleme>(this, std::move(adimlar))->baslat();
    return *_yukleme;
}

QFuture<void> AvatarOnbellek::kodlariYukle(const std::vector<qint64>& kodlar)
{
    std::vector<Yukleme::Adim> adimlar;
    std::vector<qint64> gorulen;
    for (qint64 kod : kodlar) {
        // Codes under 100 are clamped to a preset, so 0 becomes 1 and 40 becomes 16; after
        // clamping, repeats collapse, so [3, 3] gives one step.
        if (kod < 100)
            kod = std::clamp<qint64>(kod, 1, 16);
        if (std::find(gorulen.begin(), gorulen.end(), kod) != gorulen.end())
            continue;
        gorulen.push_back(kod);
        if (kod < 100) {
            adimlar.push_back({&AvatarOnbellek::_avatarlar, kod, [kod] { return hazirAvatar(kod); }});
            continue;
        }
        const auto karakter = Karakter::koddan(kod);
        if (!karakter)
            continue;
        const qint64 saskin = karakter->saskinKod();
        // A composed code takes three steps: the bare head of kod and of its saskinKod into
        // _baslar, then kod's picture with the flag true into _avatarlar.
        adimlar.push_back({&AvatarOnbellek::_baslar, kod, [kod] { return karakterResmi(kod, false); }});
        adimlar.push_back({&AvatarOnbellek::_baslar, saskin, [saskin] { return karakterResmi(saskin, false); }});
        adimlar.push_back({&AvatarOnbellek::_avatarlar, kod, [kod] { return karakterResmi(kod, true); }});
    }
    return std::make_shared<Yukleme>(this, std::move(adimlar))->baslat();
}

bool AvatarOnbellek::ciz(QPainter& p, qint64 kod, const QPointF& merkez, double r) const
{
    const auto bulunan = _avatarlar.constFind(kod);
    if (bulunan == _avatarlar.constEnd())
        return false;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath daire;
    daire.addEllipse(merkez, r, r);
    // IntersectClip keeps any clip the caller set; save and restore undo the clip and the hint.
    p.setClipPath(daire, Qt::IntersectClip);
    (*bulunan)->ciz(p, QRectF(merkez.x() - r, merkez.y() - r, 2 * r, 2 * r));
    p.restore();
    return true;
}

bool AvatarOnbellek::basCiz(QPainter& p, qint64 kod, const QRectF& alan) const
{
    const auto bulunan = _baslar.constFind(kod);
    if (bulunan == _baslar.constEnd())
        return false;
    (*bulunan)->ciz(p, alan);
    return true;
}
