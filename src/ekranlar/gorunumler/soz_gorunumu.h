#pragma once

#include "oyun_cekirdegi/soz_gorunumu.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QKlavye;
class QVBoxLayout;

// One typed text in a white box the full width: the text in Turkish capitals
// with a cursor, or the placeholder in grey while it is empty.
class GirdiKutusu : public QWidget {
    Q_OBJECT
public:
    GirdiKutusu(const QString& metin, const QString& yerTutucu, QWidget* ebeveyn = nullptr);

    static void ciz(QPainter& p, const QRectF& r, const QString& metin, const QString& yerTutucu);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString _metin;
    QString _yerTutucu;
};

// The game area of the four saying games: the category and round, a heading,
// the letter boxes of the saying, the status line and, once the round is
// over, the whole saying; beside or under it the inputs of the variant (the
// boxes filled from the keyboard, the whole saying typed, the four options,
// the jokers, the letter keys, hint and check). The view keeps only what is
// being typed; a new round clears it. yerel: this device runs the engine, so
// a wrong race answer is known at once and the next round is its to start.
class SozGorunum : public QWidget {
    Q_OBJECT
public:
    SozGorunum(SozGorunumu& oyun, bool yerel, QWidget* ebeveyn = nullptr);

    // What the player has typed: the whole saying, the letters per box number
    // and the selected box.
    const QString& yazi() const { return _yazi; }
    bool yaziModu() const { return _yaziModu; }
    const QHash<int, QString>& girdiler() const { return _girdiler; }
    std::optional<int> secili() const { return _secili; }
    // The answer the boxes make, none while a blank box has no letter.
    std::optional<QString> tamCevap() const;

private:
    // Everything the panes show, the view's and this device's own inputs.
    struct Gorunen {
        SozKip kip;
        int tur;
        int gosterilenTur;
        int toplamTur;
        int sira;
        bool yaris;
        bool turBitti;
        bool cozuldu;
        bool secenekli;
        bool benimSiram;
        int benimJokerHak;
        QString kategori;
        QString ad;
        QString mesaj;
        QString turNotu;
        QString cozum;
        std::vector<std::vector<Kutu>> kutular;
        QStringList secenekler;
        QStringList acik;
        QStringList dogru;
        QStringList yanlis;
        std::vector<int> jokerHak;
        QString yazi;
        QString yerelMesaj;
        bool yaziModu;
        QHash<int, QString> girdiler;
        std::optional<int> secili;

        bool operator==(const Gorunen&) const = default;
    };

    Gorunen _gorunenDurum() const;
    void _yenile();
    QWidget* _solKur(bool m);
    QWidget* _sagKur(bool m);
    QWidget* _tahta(bool m);
    QKlavye* _klavye(bool m, bool kutu, bool metin);
    bool _kutuModu() const;
    std::vector<int> _bosKutular() const;
    // The box a letter or the delete key acts on: the selected blank box,
    // else the first; bos is not empty.
    std::vector<int>::const_iterator _hedef(const std::vector<int>& bos) const;
    void _kutuYaz(const QString& harf);
    void _kutuSil();
    void _kutularlaGonder();
    void _yaz(const QString& harf);
    void _bosluk();
    void _sil();
    void _sozuGonder();
    void _secenekCevap(const QString& secenek);

    SozGorunumu& _oyun;
    const bool _yerel;
    QString _yazi;
    QString _yerelMesaj;
    bool _yaziModu = false;
    int _sonTur = -1;
    QHash<int, QString> _girdiler;
    std::optional<int> _secili;
    QVBoxLayout* _sol;
    QVBoxLayout* _sag;
    // What the panes showed when they were last built.
    std::optional<Gorunen> _gorunen;
};
