/*
 * Builds the on-screen letter keyboard and the red message line. Keys are Tus buttons kept row by
 * row in _tuslar: the letter rows from satirlar, a delete key added to the last letter row, and a
 * space key in a row of its own, each only when its action is given. A key is oran key widths
 * wide. olcu derives the key size from the width and the window's shape, heightForWidth counts the
 * rows, and _diz centres each row. Fills are asked of the colour rule at paint time, so
 * renkleriYenile only needs to repaint.
 */
#include "ekranlar/parcalar/q_klavye.h"

#include "ortak/ses.h"
#include "soru_bankasi/metin.h"
#include "tema/stil/tema.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal tusAraligi = 4;
const QString silEtiketi = QStringLiteral("⌫");
const QString boslukEtiketi = QStringLiteral("boşluk");

}  // namespace

Mesaj::Mesaj(const QString& metin, QWidget* ebeveyn)
    : QLabel(metin, ebeveyn)
{
    setObjectName(QStringLiteral("mesaj"));
    tema::uygula(this, tema::yazi(16, QColor::fromRgba(tema::kirmizi)));
    setFixedHeight(22);
    // A long refusal must not widen the column it sits in.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

// One key: a letter (harf set) or a special key, painted as a paper card.
class QKlavye::Tus : public QAbstractButton {
public:
    Tus(QKlavye* klavye, QString harf, QString etiket, qreal genislikOrani)
        : QAbstractButton(klavye)
        , harf(std::move(harf))
        , oran(genislikOrani)
        , _klavye(klavye)
    {
        setText(etiket);
        // Without focus, tapping a key does not take focus from the widget that had it.
        setFocusPolicy(Qt::NoFocus);
    }

    const QString harf;  // empty for a special key
    const qreal oran;    // width in key widths
    // _diz sets this to the current key width, and the label's pixel size is derived from it.
    qreal harfGenisligi = 34;

    QColor dolgu() const
    {
        // Special keys, and keys on a keyboard without a rule, are plain paper; the rule itself
        // may also answer none.
        if (!harf.isEmpty() && _klavye->_renk) {
            if (const auto r = _klavye->_renk(harf))
                return *r;
        }
        return QColor::fromRgba(tema::kartBeyazi);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3));
        p.setBrush(dolgu());
        p.drawRoundedRect(r, 8, 8);
        QFont f = tema::yazi(1).font;
        // Letters are 0.58 of a key width and special labels 0.5, at least 1 px; a key width of 34
        // gives 20 px letters and 17 px labels.
        f.setPixelSize(std::max(1, int(std::lround((harf.isEmpty() ? 0.5 : 0.58) * harfGenisligi))));
        p.setFont(f);
        p.setPen(QColor::fromRgba(tema::murekkep));
        p.drawText(r, Qt::AlignCenter, text());
    }
    // The empty override means a click never changes a check state.
    void nextCheckState() override {}

private:
    QKlavye* _klavye;
};

QKlavye::Olcu QKlavye::olcu(qreal genislik, bool yatay, qreal pencereYuksekligi)
{
    // The width holds eleven key widths plus 40 of margin, so 414 gives (414 − 40) / 11 = 34. The
    // key width is kept within 20..38 in portrait and 20..34 in landscape.
    const qreal w = std::clamp((genislik - 40) / 11, 20.0, yatay ? 34.0 : 38.0);
    // Key height is 1.2 key widths in portrait and 1.05 in landscape, within 30..46.
    qreal h = std::clamp(yatay ? w * 1.05 : w * 1.2, 30.0, 46.0);
    if (yatay)
        h = std::clamp(h, 26.0, std::max(26.0, (pencereYuksekligi - 260) / 5));
    return {w, h};
}

QKlavye::QKlavye(bool sesli, HarfEylemi harf, std::function<void()> sil, std::function<void()> bosluk,
                 RenkKurali renk, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _sesli(sesli)
    , _harf(std::move(harf))
    , _sil(std::move(sil))
    , _bosluk(std::move(bosluk))
    , _renk(std::move(renk))
{
    setObjectName(QStringLiteral("qKlavye"));
    // Each letter key shows the Turkish upper case of its letter, while its action receives the
    // lower-case letter.
    for (const QString& satir : satirlar) {
        auto& tuslar = _tuslar.emplace_back();
        for (const QChar c : satir) {
            const QString h(c);
            auto* t = new Tus(this, h, metin::trBuyuk(h), 1);
            // The drop sound plays before the letter action runs.
            connect(t, &QAbstractButton::clicked, this, [this, h] {
                if (_sesli)
                    Ses::ben().damla();
                if (_harf)
                    _harf(h);
            });
            tuslar.push_back(t);
        }
    }
    if (_sil) {
        auto* t = new Tus(this, {}, silEtiketi, 1.6);
        connect(t, &QAbstractButton::clicked, this, [this] { _sil(); });
        // Delete joins the last letter row, so it must be added after the letter loop; a space
        // row, when present, becomes the last row after it.
        _tuslar.back().push_back(t);
    }
    if (_bosluk) {
        auto* t = new Tus(this, {}, boslukEtiketi, 6);
        connect(t, &QAbstractButton::clicked, this, [this] { _bosluk(); });
        _tuslar.push_back({t});
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QKlavye::Olcu QKlavye::_olcu(qreal genislik) const
{
    const QWidget* pencere = window();
    // Landscape means the top-level window is wider than it is high.
    return olcu(genislik, pencere->width() > pencere->height(), pencere->height());
}

int QKlavye::heightForWidth(int genislik) const
{
    const Olcu o = _olcu(genislik);
    // Every row counts one key height plus one gap, the last row included: three rows 46 high give
    // 3 · 50 = 150.
    return int(std::ceil(qreal(_tuslar.size()) * (o.yukseklik + tusAraligi)));
}

QSize QKlavye::sizeHint() const
{
    // At this width the portrait key width reaches its cap: (458 − 40) / 11 = 38.
    const int genislik = 11 * 38 + 40;
    return {genislik, heightForWidth(genislik)};
}

QSize QKlavye::minimumSizeHint() const
{
    // At this width the key width sits at its lower bound of 20.
    return {11 * 20 + 40, heightForWidth(11 * 20 + 40)};
}

QAbstractButton* QKlavye::tus(const QString& harf) const
{
    for (const auto& satir : _tuslar) {
        for (Tus* t : satir) {
            // Letter keys match by their lower-case letter, and special keys by their label.
            if (t->harf == harf || (t->harf.isEmpty() && t->text() == harf))
                return t;
        }
    }
    return nullptr;
}

QColor QKlavye::tusRengi(const QString& harf) const
{
    for (const auto& satir : _tuslar) {
        for (Tus* t : satir) {
            if (t->harf == harf)
                return t->dolgu();
        }
    }
    // An invalid QColor when no key's letter matches.
    return {};
}

void QKlavye::renkleriYenile()
{
    for (const auto& satir : _tuslar) {
        for (Tus* t : satir)
            t->update();
    }
}

void QKlavye::resizeEvent(QResizeEvent*)
{
    // The key size follows the window's shape too, which the layouts' cached
    // heights for a width know nothing of.
    const Olcu o = _olcu(width());
    // Only a change in key size calls updateGeometry, so resizes that keep the key size do not ask
    // the layout to lay out again.
    if (o.genislik != _sonOlcu.genislik || o.yukseklik != _sonOlcu.yukseklik) {
        _sonOlcu = o;
        updateGeometry();
    }
    _diz();
}

void QKlavye::_diz()
{
    const Olcu o = _olcu(width());
    qreal y = 0;
    for (const auto& satir : _tuslar) {
        // Starting at minus one gap means n keys add n − 1 gaps.
        qreal satirGenisligi = -tusAraligi;
        for (const Tus* t : satir)
            satirGenisligi += t->oran * o.genislik + tusAraligi;
        qreal x = (width() - satirGenisligi) / 2;
        for (Tus* t : satir) {
            const qreal g = t->oran * o.genislik;
            // Letter and special keys get their label size from this width.
            t->harfGenisligi = o.genislik;
            // x stays fractional and is rounded only here, so rounding does not build up along the
            // row.
            t->setGeometry(QRectF(x, y, g, o.yukseklik).toRect());
            x += g + tusAraligi;
        }
        y += o.yukseklik + tusAraligi;
    }
}
