/*
 * Builds one chip per emote from the emote table, and a click on a chip reports that emote's pose
 * index to the callback. The chips are laid out in greedily filled, centred rows. One layout pass,
 * yerlestir, serves both heightForWidth (measuring only) and resizeEvent (moving the chips), so
 * the height promised to the parent matches the height used. _cipler and _pozlar are filled in
 * step, so entry i of one belongs to entry i of the other.
 */
#include "tema/ogeler/hareket_seridi.h"

#include "ortak/karakter_hareketleri.h"
#include "tema/ogeler/cip.h"

namespace {

constexpr int yatayAra = 8;
constexpr int dikeyAra = 4;

}  // namespace

HareketSeridi::HareketSeridi(std::function<void(int)> hareketSecildi, QWidget* ebeveyn)
    : QWidget(ebeveyn)
    , _hareketSecildi(std::move(hareketSecildi))
{
    for (const KarakterHareketi& hareket : karakterHareketleri()) {
        const int indeks = int(hareket.poz);
        auto* cip = new Cip(hareket.emoji + QLatin1Char(' ') + hareket.etiket, this);
        connect(cip, &QAbstractButton::clicked, this, [this, indeks] {
            if (_hareketSecildi)
                _hareketSecildi(indeks);
        });
        _cipler.push_back(cip);
        _pozlar.push_back(indeks);
    }
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Height-for-width lets a parent layout give the strip more height when it is narrow and the
    // chips wrap onto more rows.
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
}

void HareketSeridi::seciliAyarla(int pozIndeksi)
{
    _secili = pozIndeksi;
    for (std::size_t i = 0; i < _cipler.size(); ++i)
        static_cast<Cip*>(_cipler[i])->seciliAyarla(_pozlar[i] == pozIndeksi);
}

int HareketSeridi::yerlestir(int genislik, bool uygula) const
{
    // Break into rows greedily, then centre each row.
    std::vector<std::vector<QAbstractButton*>> satirlar(1);
    int satirGenisligi = 0;
    for (QAbstractButton* cip : _cipler) {
        const int g = cip->sizeHint().width();
        // A chip always goes onto an empty row, even when it is wider than genislik, so no row
        // stays empty; with width 100 and chips of 60 and 50, 60 + 8 + 50 = 118 > 100, so the
        // second chip starts a new row.
        const int gerekli = satirlar.back().empty() ? g : satirGenisligi + yatayAra + g;
        if (!satirlar.back().empty() && gerekli > genislik) {
            satirlar.emplace_back();
            satirGenisligi = g;
        } else {
            satirGenisligi = gerekli;
        }
        satirlar.back().push_back(cip);
    }
    int y = 0;
    for (const auto& satir : satirlar) {
        // Starting at -yatayAra cancels the gap counted after the row's last chip, so the row is
        // centred on its visible width.
        int toplam = -yatayAra;
        for (QAbstractButton* cip : satir)
            toplam += cip->sizeHint().width() + yatayAra;
        int x = (genislik - toplam) / 2;
        for (QAbstractButton* cip : satir) {
            const QSize boyut = cip->sizeHint();
            if (uygula)
                cip->setGeometry(QRect(QPoint(x, y), boyut));
            x += boyut.width() + yatayAra;
        }
        y += Cip::yukseklik + dikeyAra;
    }
    // The gap after the last row is taken back; with no chips the single empty row still answers
    // Cip::yukseklik.
    return y - dikeyAra;
}

int HareketSeridi::heightForWidth(int genislik) const
{
    return yerlestir(genislik, false);
}

QSize HareketSeridi::sizeHint() const
{
    int genislik = -yatayAra;
    for (QAbstractButton* cip : _cipler)
        genislik += cip->sizeHint().width() + yatayAra;
    return {genislik, Cip::yukseklik};
}

QSize HareketSeridi::minimumSizeHint() const
{
    int genislik = 0;
    for (QAbstractButton* cip : _cipler)
        genislik = std::max(genislik, cip->sizeHint().width());
    // The widest chip alone is the narrowest usable width, and the height at that width is the
    // tallest the strip can need.
    return {genislik, heightForWidth(genislik)};
}

void HareketSeridi::resizeEvent(QResizeEvent*)
{
    yerlestir(width(), true);
}
