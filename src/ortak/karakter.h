#pragma once

#include "altyapi/json.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One feature of a composed character: its label, how many values it has and
// their labels (empty for colour features).
struct KarakterOzellik {
    QString ad;
    int sayi;
    QStringList secenekler;
};

// The sixteen features; a feature's position is its index everywhere.
const std::vector<KarakterOzellik>& karakterOzellikleri();

// A composed character: sixteen feature values packed into one avatar code.
class Karakter {
public:
    // Missing entries are 0; every entry is clamped to its feature's range.
    explicit Karakter(const std::vector<int>& degerler = {});

    std::vector<int> degerler;

    // nullopt below 100 (preset pictures and invalid codes).
    static std::optional<Karakter> koddan(qint64 kod);
    qint64 kod() const;

    void zeminRengi(int renk);
    void cinsiyetTahmin();
    void cinsiyeteUydur();
    void cinsiyetVarsayilani(int cinsiyet);

    // A random character that obeys the gender rules.
    static Karakter rastgele();

    qint64 saskinKod() const;
    qint64 uzgunKod() const;

    // Picture of the head as SVG text; see karakter_resmi.cpp. Shoulders in
    // the clothes colour and a square background are optional.
    QString svg(bool omuzlu = true, bool zeminli = true) const;
    // Cached per code and flags; nullopt below 100 (presets are files).
    static std::optional<QString> svgKoddan(qint64 kod, bool omuzlu = true, bool zeminli = true);
};

// The values of a feature allowed for a gender, ascending.
std::vector<int> izinliDegerler(int ozellik, int cinsiyet);

// Normalises a stored or received avatar code: 1..16 and valid composed codes
// are kept, everything else (and none) gives 1.
qint64 avatarKodu(qint64 kod);
qint64 avatarKodu(std::optional<qint64> kod);
// The same for a JSON value: a number is truncated first; anything else gives 1.
qint64 avatarKodu(const Json& deger);
// The highest valid avatar code.
qint64 enBuyukAvatarKodu();
