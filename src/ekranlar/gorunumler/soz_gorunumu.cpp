/*
 * Shows the saying games (missing letters, missing word, joker and mixed consonants) in two panes.
 * The left pane holds the category, the round, a heading, the letter-box board, the message and
 * the result. The right pane holds the mode's controls: keyboards, the typed saying, option
 * buttons, jokers, hints and checks. Local state (typed text, box entries, the selected box, a
 * local message and typing mode) is reset when the round changes. Every view notification and
 * every local edit goes through _yenile, which rebuilds both panes only when a snapshot of
 * everything they show has changed. One registration serves all four games and passes in whether
 * the view is the engine itself.
 */
#include "ekranlar/gorunumler/soz_gorunumu.h"

#include "altyapi/degisim_bildirici.h"
#include "ekranlar/gorunumler/gorunum_kaydi.h"
#include "ekranlar/kabuk/sayfa_ogeleri.h"
#include "ekranlar/parcalar/akis.h"
#include "ekranlar/parcalar/q_klavye.h"
#include "ekranlar/parcalar/tahta_ekranlari.h"
#include "ortak/ses.h"
#include "oyun_cekirdegi/oyun_motoru.h"
#include "soru_bankasi/metin.h"
#include "tema/boyayicilar/kelime_ogeleri.h"
#include "tema/ogeler/cizgi_kutu.h"
#include "tema/ogeler/kalem_buton.h"
#include "tema/stil/tema.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

using tahta_ekranlari::griYazi;

namespace {

// Maps a box's colour kind to a theme colour; normal, and any value the switch does not name,
// falls through to the card white.
QColor kutuRengi(KutuRengi r)
{
    switch (r) {
    case KutuRengi::vurgu:
        return QColor::fromRgba(tema::soluk);
    case KutuRengi::yesil:
        return QColor::fromRgba(sayfa::yesil);
    case KutuRengi::sari:
        return QColor::fromRgba(tema::tohum);
    case KutuRengi::mavi:
        return QColor::fromRgba(tema::solukMavi);
    case KutuRengi::normal:
        break;
    }
    return QColor::fromRgba(tema::kartBeyazi);
}


// Unlike the shared parti_ogeleri version, this one takes a Latin-1 name and turns word wrap on,
// so long headings, hints and results break over lines inside a narrow pane.
QLabel* adliEtiket(const char* ad, const QString& metin, const tema::YaziStili& stil,
                   Qt::Alignment hiza = Qt::AlignLeft)
{
    auto* e = sayfa::etiket(metin, stil, hiza);
    e->setObjectName(QString::fromLatin1(ad));
    e->setWordWrap(true);
    return e;
}

// Buttons side by side in the given parts of the width.
QWidget* dugmeSatiri(const std::vector<std::pair<QWidget*, int>>& dugmeler)
{
    auto* kap = new QWidget;
    auto* y = new QHBoxLayout(kap);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(10);
    // pay is the layout stretch factor: with pays 1 and 2, as in Vazgeç and Sözü gönder, the
    // second button gets about two thirds of the spare width.
    for (const auto& [d, pay] : dugmeler)
        y->addWidget(d, pay);
    return kap;
}

// Controls are built disabled rather than left out; the panes pass m (this device's turn) into
// etkin, so buttons stay visible but inert off turn.
KalemButon* dugme(const QString& etiket, QRgb renk, bool etkin, std::function<void()> eylem)
{
    KalemButon* b = sayfa::buton(etiket, renk, 18, std::move(eylem));
    b->setEnabled(etkin);
    return b;
}

// Empties a pane; its widgets go later, since one of them may be the button
// or key whose tap rebuilds the pane.
void bosalt(QVBoxLayout* yerlesim)
{
    // takeAt(0) returns null once the layout is empty, which ends the loop. Stretches and spacers
    // have no widget, so only their layout item is deleted.
    while (QLayoutItem* oge = yerlesim->takeAt(0)) {
        if (QWidget* w = oge->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete oge;
    }
}

// Makes a pane and hands its layout out through the reference; SozGorunum keeps these as _sol and
// _sag and refills them on every rebuild.
QWidget* bolme(QVBoxLayout*& yerlesim)
{
    auto* w = new QWidget;
    yerlesim = new QVBoxLayout(w);
    yerlesim->setContentsMargins(0, 4, 4, 4);
    yerlesim->setSpacing(10);
    return w;
}

}  // namespace

// --- Typed text ---------------------------------------------------------------

GirdiKutusu::GirdiKutusu(const QString& metin, const QString& yerTutucu, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _metin(metin)
    , _yerTutucu(yerTutucu)
{
    setObjectName(QStringLiteral("girdiKutusu"));
    setMinimumHeight(52);
    // A fixed vertical policy keeps the field at its 52 px height while it widens with the pane.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize GirdiKutusu::sizeHint() const
{
    return {200, 52};
}

// Takes the painter and rect as arguments rather than using the widget, so the field can be drawn
// into any rect. save/restore hand the painter back with its pen, brush, font and hints as they
// were.
void GirdiKutusu::ciz(QPainter& p, const QRectF& r, const QString& metin, const QString& yerTutucu)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(tema::murekkep), 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
    const bool bos = metin.isEmpty();
    // An empty field shows the placeholder in grey at size 18. Typed text is upper-cased with
    // metin::trBuyuk at size 22, and a trailing '|' stands for the caret.
    const tema::YaziStili stil = bos ? griYazi(18) : tema::yazi(22);
    p.setFont(stil.font);
    p.setPen(stil.renk);
    // 14 px of padding on each side; the elision below works within this narrower width.
    const QRectF ic = r.adjusted(14, 0, -14, 0);
    const QString yazi = bos ? yerTutucu : metin::trBuyuk(metin) + QStringLiteral("|");
    // A long saying keeps its end, where the typing goes, in sight.
    const QString gorunen = QFontMetricsF(stil.font).elidedText(yazi, Qt::ElideLeft, ic.width());
    p.drawText(ic, Qt::AlignVCenter | Qt::AlignLeft, gorunen);
    p.restore();
}

void GirdiKutusu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ciz(p, rect(), _metin, _yerTutucu);
}

// --- The view -----------------------------------------------------------------

SozGorunum::SozGorunum(SozGorunumu& oyun, bool yerel, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _oyun(oyun)
    , _yerel(yerel)
{
    setObjectName(QStringLiteral("sozGorunum"));
    QWidget* sol = bolme(_sol);
    QWidget* sag = bolme(_sag);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    // The same two pane widgets are placed either side by side, each in its own scroll area at
    // widths 5:6, or stacked in one scroll area with a stretch that keeps them at the top. The
    // builder receives yatay to choose between the two.
    yerlesim->addWidget(new YonluDuzen([sol, sag](bool yatay) -> QWidget* {
        if (yatay) {
            auto* kap = new QWidget;
            auto* satir = new QHBoxLayout(kap);
            satir->setContentsMargins(0, 0, 0, 0);
            satir->setSpacing(16);
            satir->addWidget(sayfa::kaydirmaAlani(sol), 5);
            satir->addWidget(sayfa::kaydirmaAlani(sag), 6);
            return kap;
        }
        auto* ic = new QWidget;
        auto* sutun = new QVBoxLayout(ic);
        sutun->setContentsMargins(0, 0, 0, 0);
        sutun->setSpacing(0);
        sutun->addWidget(sol);
        sutun->addWidget(sag);
        sutun->addStretch(1);
        return sayfa::kaydirmaAlani(ic);
    }));
    // The panes are built once before listening, so they exist before the first notification
    // arrives.
    _yenile();
    // Every notification from the view, the timer's ticks included, goes through _yenile's change
    // check below.
    _oyun.bildirici()->dinle(this, [this] { _yenile(); });
}

void SozGorunum::_yenile()
{
    // A new round drops everything typed or picked locally. Entries are keyed by box position, so
    // without this the last saying's letters would fill the new board.
    if (_oyun.tur() != _sonTur) {
        _sonTur = _oyun.tur();
        _yazi.clear();
        _yerelMesaj.clear();
        _yaziModu = false;
        _girdiler.clear();
        _secili.reset();
    }
    // The turn timer notifies every second: the panes are built again only
    // when something they show changed, so a key held across it still types.
    Gorunen gorunen = _gorunenDurum();
    if (gorunen == _gorunen)
        return;
    // The snapshot is stored before building, so a _yenile reached again from a control's action
    // compares against what is now on screen.
    _gorunen = std::move(gorunen);
    const bool m = _oyun.benimSiram();
    // The new panes show at once, not on the next turn of the event loop.
    bosalt(_sol);
    QWidget* sol = _solKur(m);
    _sol->addWidget(sol);
    // The stretch under the content keeps it at the top of the pane. bosalt takes every item, so
    // the previous stretch goes too and stretches never pile up.
    _sol->addStretch(1);
    sol->show();
    bosalt(_sag);
    QWidget* sag = _sagKur(m);
    _sag->addWidget(sag);
    _sag->addStretch(1);
    sag->show();
}

// Snapshot of every value either pane reads, from the view and from local state. _yenile rebuilds
// only when it differs from the last one, so a value a pane starts showing must also be added
// here, or changes to it will not reach the screen.
SozGorunum::Gorunen SozGorunum::_gorunenDurum() const
{
    return {.kip = _oyun.kip(),
            .tur = _oyun.tur(),
            .gosterilenTur = _oyun.gosterilenTur(),
            .toplamTur = _oyun.toplamTur(),
            .sira = _oyun.sira(),
            .yaris = _oyun.yaris(),
            .turBitti = _oyun.turBitti(),
            .cozuldu = _oyun.cozuldu(),
            .secenekli = _oyun.secenekli(),
            .benimSiram = _oyun.benimSiram(),
            .benimJokerHak = _oyun.benimJokerHak(),
            .kategori = _oyun.kategoriAdi(),
            .ad = tahta_ekranlari::koltukAdi(_oyun, _oyun.sira()),
            .mesaj = _oyun.mesaj(),
            .turNotu = _oyun.turNotu(),
            .cozum = _oyun.cozumMetni(),
            .kutular = _oyun.kutular(),
            .secenekler = _oyun.secenekler(),
            .acik = _oyun.acik(),
            .dogru = _oyun.dogru(),
            .yanlis = _oyun.yanlis(),
            .jokerHak = _oyun.jokerHak(),
            .yazi = _yazi,
            .yerelMesaj = _yerelMesaj,
            .yaziModu = _yaziModu,
            .girdiler = _girdiler,
            .secili = _secili};
}

QWidget* SozGorunum::_solKur(bool m)
{
    // Left pane: the category chip and the round counter, a heading for the phase, the board, the
    // message, and, once the round is over, the result with either a button or a waiting note.
    auto* kap = new QWidget;
    auto* y = new QVBoxLayout(kap);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(10);

    auto* ust = new QWidget;
    auto* ustY = new QHBoxLayout(ust);
    ustY->setContentsMargins(0, 0, 0, 0);
    auto* kategori = sayfa::etiket(_oyun.kategoriAdi(), tema::yazi(16));
    kategori->setObjectName(QStringLiteral("kategori"));
    ustY->addWidget(new CizgiKutu(kategori, QColor::fromRgba(sayfa::acikMavi), QMarginsF(10, 4, 10, 4)));
    ustY->addStretch(1);
    ustY->addWidget(adliEtiket("turYazisi",
                               QStringLiteral("Tur %1/%2").arg(_oyun.gosterilenTur()).arg(_oyun.toplamTur()),
                               griYazi(16)));
    y->addWidget(ust);

    const SozKip kip = _oyun.kip();
    const QString ad = tahta_ekranlari::koltukAdi(_oyun, _oyun.sira());
    QString baslik;
    // The heading is chosen in this order: round over; then a race, where everyone types at once;
    // then this device's turn, with an instruction for each mode (mixed is the last fallback);
    // otherwise who is solving or calling a letter.
    if (_oyun.turBitti())
        baslik = QStringLiteral("Sonuç");
    else if (_oyun.yaris())
        baslik = kip == SozKip::eksikHarf
                     ? QStringLiteral("Herkes yazıyor: boş kutulara eksik harfleri yaz, ilk bilen kazanır")
                     : QStringLiteral("Herkes yazıyor: boş kutulara eksik kelimeyi yaz, ilk bilen kazanır");
    else if (m)
        baslik = ad + (kip == SozKip::eksikHarf     ? QStringLiteral(": eksik harfleri tamamla")
                       : kip == SozKip::eksikKelime ? QStringLiteral(": boş kelimeyi bul")
                       : kip == SozKip::joker       ? QStringLiteral(": bir harf söyle")
                                                    : QStringLiteral(": mavi sessizlere dokunup yer değiştir"));
    else
        baslik = ad + QLatin1Char(' ')
                 + (kip == SozKip::joker ? QStringLiteral("harf söylüyor…") : QStringLiteral("çözüyor…"));
    y->addWidget(adliEtiket("baslik", baslik, sayfa::kalin(tema::yazi(18))));

    y->addWidget(_tahta(m));
    // A local message (a failed answer in a race on the engine device) is shown instead of the
    // view's message until something clears it.
    y->addWidget(new Mesaj(_yerelMesaj.isEmpty() ? _oyun.mesaj() : _yerelMesaj));

    if (_oyun.turBitti()) {
        auto* sonuc = adliEtiket("sonuc",
                                 _oyun.turNotu() + QStringLiteral("\n“") + _oyun.cozumMetni() + QStringLiteral("”"),
                                 tema::yazi(18));
        y->addWidget(new CizgiKutu(sonuc, QColor::fromRgba(_oyun.cozuldu() ? sayfa::yesil : tema::soluk),
                                   QMarginsF(12, 8, 12, 8)));
        // Only the engine device outside a race gets the button that starts the next round. A
        // race, or a joined device, shows a waiting note instead.
        if (_yerel && !_oyun.yaris()) {
            // With toplamTur 10, tur 9 gives 9 + 1 >= 10, so this is the last round and the button
            // reads Sonuçları gör.
            const bool son = _oyun.tur() + 1 >= _oyun.toplamTur();
            y->addWidget(dugme(son ? QStringLiteral("Sonuçları gör") : QStringLiteral("Devam"), sayfa::yesil, true,
                               [this] { _oyun.sonrakiTur(); }));
        } else {
            y->addWidget(adliEtiket("bekle",
                                    _oyun.yaris() ? QStringLiteral("Yeni söz 5 saniye sonra…")
                                                  : QStringLiteral("Sonraki söz birazdan…"),
                                    griYazi(16), Qt::AlignHCenter));
        }
    }
    return kap;
}

// Whether empty boxes are filled by typing into them: in missing letters always, in missing word
// only when no options are offered, in joker and mixed never, and never once the round is over.
bool SozGorunum::_kutuModu() const
{
    if (_oyun.turBitti())
        return false;
    switch (_oyun.kip()) {
    case SozKip::eksikHarf:
        return true;
    case SozKip::eksikKelime:
        return !_oyun.secenekli();
    case SozKip::joker:
    case SozKip::karisik:
        break;
    }
    return false;
}

QWidget* SozGorunum::_tahta(bool m)
{
    const bool kutuModu = _kutuModu();
    std::vector<QWidget*> kelimeler;
    // Each word becomes a row of 30 px boxes, and the rows flow, centred, in an Akis with 14 px
    // gaps.
    for (const auto& kelime : _oyun.kutular()) {
        auto* w = new QWidget;
        auto* satir = new QHBoxLayout(w);
        satir->setContentsMargins(0, 0, 0, 0);
        satir->setSpacing(3);
        for (const Kutu& k : kelime) {
            const int n = k.konum;
            HarfKutu* hk;
            // An empty box in box mode shows what this device typed at that position and is
            // highlighted when selected. Tapping it selects it, but only on this device's turn.
            if (kutuModu && !k.harf) {
                std::function<void()> dokun;
                if (m) {
                    dokun = [this, n] {
                        _secili = n;
                        _yenile();
                    };
                }
                // A box without a letter yet is drawn as a letter box with
                // none, so it takes its fill.
                hk = new HarfKutu(_girdiler.value(n),
                                  QColor::fromRgba(_secili == n ? tema::tohum : tema::soluk), std::move(dokun), 30);
            } else {
                std::function<void()> dokun;
                // Boxes the view marks secilebilir are swapped through the view's takas on this
                // device's turn; other boxes take no tap.
                if (k.secilebilir && m)
                    dokun = [this, n] { _oyun.takas(n); };
                hk = new HarfKutu(k.harf, kutuRengi(k.renk), std::move(dokun), 30);
            }
            // Named by box position, so a box keeps the same name across rebuilds.
            hk->setObjectName(QStringLiteral("kutu%1").arg(n));
            satir->addWidget(hk);
        }
        kelimeler.push_back(w);
    }
    auto* tahta = new Akis(Qt::AlignHCenter, 14);
    tahta->setObjectName(QStringLiteral("sozTahtasi"));
    tahta->koy(std::move(kelimeler));
    return tahta;
}

QKlavye* SozGorunum::_klavye(bool m, bool kutu, bool metin)
{
    QKlavye* k;
    // There are three keyboards. Box typing has no space key. Saying typing adds a space key.
    // Letter calling sends each key to harfSoyle and colours a key green when its letter is right
    // or already open, and light red when it is wrong.
    if (kutu && metin)
        k = new QKlavye(false, [this](const QString& h) { _kutuYaz(h); }, [this] { _kutuSil(); });
    else if (metin)
        k = new QKlavye(false, [this](const QString& h) { _yaz(h); }, [this] { _sil(); }, [this] { _bosluk(); });
    else
        k = new QKlavye(
            true, [this](const QString& h) { _oyun.harfSoyle(h); }, {}, {},
            [this](const QString& h) -> std::optional<QColor> {
                if (_oyun.dogru().contains(h) || _oyun.acik().contains(h))
                    return QColor::fromRgba(sayfa::yesil);
                if (_oyun.yanlis().contains(h))
                    return QColor::fromRgba(sayfa::acikKirmizi);
                return std::nullopt;
            });
    // The keyboard is disabled off turn rather than hidden.
    k->setEnabled(m);
    return k;
}

QWidget* SozGorunum::_sagKur(bool m)
{
    auto* kap = new QWidget;
    auto* y = new QVBoxLayout(kap);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(10);
    // Once the round is over the right pane is left empty, and the result on the left takes over.
    if (_oyun.turBitti())
        return kap;
    const SozKip kip = _oyun.kip();
    // The blocks below are not exclusive: a race in box mode shows both the box keyboard and the
    // race joker.
    if (_kutuModu()) {
        y->addWidget(adliEtiket("kutuIpucu",
                                QStringLiteral("Kutuya dokunup seç, harfi yaz; istediğin kutuyu değiştirebilirsin."),
                                griYazi(15)));
        y->addWidget(_klavye(m, true, true));
        // Gönder is enabled only when tamCevap finds a letter, shown or typed, in every box.
        y->addWidget(dugme(QStringLiteral("Gönder"), sayfa::yesil, m && tamCevap().has_value(),
                           [this] { _kutularlaGonder(); }));
    }
    // Joker typing mode: the typed saying, a keyboard with a space key, and Vazgeç (which leaves
    // the mode and drops the text) beside Sözü gönder.
    if (kip == SozKip::joker && _yaziModu) {
        y->addWidget(new GirdiKutusu(_yazi, QStringLiteral("sözü yaz (yanlışsa −1 can)")));
        y->addWidget(_klavye(m, false, true));
        y->addWidget(dugmeSatiri({{dugme(QStringLiteral("Vazgeç"), sayfa::beyaz, true,
                                         [this] {
                                             _yaziModu = false;
                                             _yazi.clear();
                                             _yenile();
                                         }),
                                   1},
                                  {dugme(QStringLiteral("Sözü gönder"), sayfa::yesil, m && !_yazi.trimmed().isEmpty(),
                                         [this] { _sozuGonder(); }),
                                   2}}));
    }
    if (kip == SozKip::eksikKelime && _oyun.secenekli()) {
        std::vector<std::pair<QWidget*, int>> secenekler;
        for (const QString& s : _oyun.secenekler())
            secenekler.push_back({dugme(s, sayfa::beyaz, m, [this, s] { _secenekCevap(s); }), 1});
        y->addWidget(dugmeSatiri(secenekler));
    }
    // In a race each device has its own joker count, and the joker is usable only while that count
    // is above zero.
    if (_oyun.yaris()) {
        const int hak = _oyun.benimJokerHak();
        y->addWidget(dugme(QStringLiteral("Joker: bir harf aç ×%1").arg(hak), sayfa::acikMavi, m && hak > 0,
                           [this] { _oyun.jokerKullan(); }));
    }
    if (kip == SozKip::joker && !_yaziModu) {
        y->addWidget(_klavye(m, false, false));
        const auto& haklar = _oyun.jokerHak();
        const int s = _oyun.sira();
        // The joker count of the seat whose turn it is. A seat outside the list reads as 0, since
        // a seat read from the view is checked against its list.
        const int j = s >= 0 && std::size_t(s) < haklar.size() ? haklar[std::size_t(s)] : 0;
        y->addWidget(dugmeSatiri({{dugme(QStringLiteral("Joker ×%1 (−3)").arg(j), sayfa::acikMavi, m && j > 0,
                                         [this] { _oyun.jokerKullan(); }),
                                   1},
                                  {dugme(QStringLiteral("Sözü bil"), sayfa::beyaz, m,
                                         [this] {
                                             _yaziModu = true;
                                             _yazi.clear();
                                             _yenile();
                                         }),
                                   1}}));
    }
    // Mixed consonants offers a hint and a check, both sent straight to the view on this device's
    // turn.
    if (kip == SozKip::karisik) {
        y->addWidget(dugmeSatiri(
            {{dugme(QStringLiteral("İpucu (−2)"), sayfa::acikMavi, m, [this] { _oyun.ipucu(); }), 1},
             {dugme(QStringLiteral("Kontrol et"), sayfa::yesil, m, [this] { _oyun.kontrolEt(); }), 2}}));
    }
    return kap;
}

// --- Boxes --------------------------------------------------------------------

std::vector<int> SozGorunum::_bosKutular() const
{
    // Positions of the letterless boxes in board order, word by word; typing and deleting walk
    // through them in this order.
    std::vector<int> bos;
    for (const auto& kelime : _oyun.kutular()) {
        for (const Kutu& k : kelime) {
            if (!k.harf)
                bos.push_back(k.konum);
        }
    }
    return bos;
}

std::vector<int>::const_iterator SozGorunum::_hedef(const std::vector<int>& bos) const
{
    // The selected box if it is still letterless, else the first one; with nothing selected,
    // value_or falls back to the first. Needs a non-empty list, as front() is read; both callers
    // return early on empty.
    const auto secili = std::find(bos.begin(), bos.end(), _secili.value_or(bos.front()));
    return secili == bos.end() ? bos.begin() : secili;
}

void SozGorunum::_kutuYaz(const QString& harf)
{
    const std::vector<int> bos = _bosKutular();
    if (bos.empty())
        return;
    const auto hedef = _hedef(bos);
    _girdiler[*hedef] = harf;
    _secili = *hedef;
    // On to the next box without a letter after it, round to the start.
    for (std::size_t adim = 1; adim < bos.size(); ++adim) {
        // With bos {2,5,8} and the letter typed into 5, the loop tries 8 and then wraps to 2. If
        // every other box already has an entry, the selection stays on 5.
        const int n = bos[(std::size_t(hedef - bos.begin()) + adim) % bos.size()];
        if (_girdiler.value(n).isEmpty()) {
            _secili = n;
            break;
        }
    }
    _yenile();
}

void SozGorunum::_kutuSil()
{
    const std::vector<int> bos = _bosKutular();
    if (bos.empty())
        return;
    auto hedef = _hedef(bos);
    // Deleting on an empty selected box steps back one box and clears that one instead: with bos
    // {2,5,8} and 5 selected but empty, 2 is cleared. On the first box it only clears that box.
    if (_girdiler.value(*hedef).isEmpty() && hedef != bos.begin())
        --hedef;
    _girdiler.remove(*hedef);
    _secili = *hedef;
    _yenile();
}

// Joins each word's letters, shown or typed, and puts single spaces between words. It returns
// nullopt as soon as any box has neither. Example: words [A,_] and [B] with C typed in the blank
// give "AC B".
std::optional<QString> SozGorunum::tamCevap() const
{
    QStringList kelimeler;
    for (const auto& kelime : _oyun.kutular()) {
        QString yazi;
        for (const Kutu& k : kelime) {
            const QString harf = k.harf ? *k.harf : _girdiler.value(k.konum);
            if (harf.isEmpty())
                return std::nullopt;
            yazi += harf;
        }
        kelimeler << yazi;
    }
    return kelimeler.join(QLatin1Char(' '));
}

void SozGorunum::_kutularlaGonder()
{
    const auto cevap = tamCevap();
    if (!cevap)
        return;
    // When cevapVer accepts the answer, a drip plays and the local entries and note are cleared. A
    // refused answer gets a local note only in a race on the engine device; otherwise the view's
    // own message stands.
    if (_oyun.cevapVer(*cevap)) {
        Ses::ben().damla();
        _girdiler.clear();
        _yerelMesaj.clear();
    } else if (_oyun.yaris() && _yerel) {
        _yerelMesaj = QStringLiteral("Olmadı, kutuları değiştirip tekrar dene.");
    }
    _yenile();
}

// --- Typed saying -------------------------------------------------------------

void SozGorunum::_yaz(const QString& harf)
{
    // Typing stops at the view's answer limit. A space is also refused at the start, after another
    // space, or at the limit, so no leading or doubled spaces get in.
    if (_yazi.size() >= SozGorunumu::cevapSiniri)
        return;
    _yazi += harf;
    _yenile();
}

void SozGorunum::_bosluk()
{
    if (_yazi.isEmpty() || _yazi.endsWith(QLatin1Char(' ')) || _yazi.size() >= SozGorunumu::cevapSiniri)
        return;
    _yazi += QLatin1Char(' ');
    _yenile();
}

void SozGorunum::_sil()
{
    if (_yazi.isEmpty())
        return;
    _yazi.chop(1);
    _yenile();
}

void SozGorunum::_sozuGonder()
{
    if (_yazi.trimmed().isEmpty())
        return;
    // The text is copied before clearing so it can still be sent. Typing mode closes whatever the
    // guess turns out to be.
    const QString soz = _yazi;
    _yazi.clear();
    _yaziModu = false;
    _oyun.sozuBil(soz);
    _yenile();
}

void SozGorunum::_secenekCevap(const QString& secenek)
{
    // An accepted option returns without a local rebuild. A refused one gets a local note only in
    // a race on the engine device.
    if (_oyun.cevapVer(secenek))
        return;
    if (_oyun.yaris() && _yerel) {
        _yerelMesaj = QStringLiteral("Olmadı, tekrar dene.");
        _yenile();
    }
}

namespace {

// The saying games' view, told whether this device runs the engine: only
// the engine answers an answer at once and starts the next round.
gorunum_kaydi::Kayit sozKaydi()
{
    return {.gorunum = [](OyunGorunumu& oyun, bool) -> QWidget* {
                // dynamic_cast tells whether the view object is the engine itself, which sets
                // _yerel; the bool argument is ignored.
                return new SozGorunum(gorunum_kaydi::Arayuz(oyun), dynamic_cast<OyunMotoru*>(&oyun) != nullptr);
            },
            .tahta = {}};
}

}  // namespace

// All four saying games share one registration; the view's kip decides what the screen shows.
gorunum_kaydi::Kayit gorunumKaydi_eksik_harf()
{
    return sozKaydi();
}

gorunum_kaydi::Kayit gorunumKaydi_eksik_kelime()
{
    return sozKaydi();
}

gorunum_kaydi::Kayit gorunumKaydi_joker_soz()
{
    return sozKaydi();
}

gorunum_kaydi::Kayit gorunumKaydi_karisik_sessiz()
{
    return sozKaydi();
}
