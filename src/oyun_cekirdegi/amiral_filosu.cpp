/*
 * Checks fleets that arrive as JSON, draws random fleets and turns a fleet back into JSON. The
 * check walks the ships in the order sent, matches each ship's size against the lengths not yet
 * claimed and keeps one set of occupied cells across all ships, so it stops at the first fault.
 * The random draw keeps the same kind of set and redraws a ship until it overlaps none placed
 * before it.
 */
#include "oyun_cekirdegi/amiral_filosu.h"

#include "oyun_cekirdegi/ag_tamsayisi.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

constexpr std::array<int, 5> boylar{5, 4, 3, 3, 2};

}  // namespace

std::optional<QString> amiralFiloHata(const Json& filo)
{
    if (!filo.is_array() || filo.size() != boylar.size())
        return QStringLiteral("Beş gemi gerekir.");
    // Lengths not yet claimed. Each match erases one copy, so the two ships of 3 both pass but a
    // second ship of 4 is refused.
    std::vector<int> acik(boylar.begin(), boylar.end());
    std::set<int> dolu;
    for (const Json& gemi : filo) {
        if (!gemi.is_array() || gemi.empty())
            return QStringLiteral("Geçersiz gemi.");
        std::vector<int> hucreler;
        for (const Json& kare : gemi) {
            const auto hucre = agTamsayisi(kare, 0, 99);
            if (!hucre)
                return QStringLiteral("Geçersiz kare.");
            hucreler.push_back(*hucre);
        }
        const auto boy = std::find(acik.begin(), acik.end(), static_cast<int>(hucreler.size()));
        if (boy == acik.end())
            return QStringLiteral("Gemi boyları uymuyor.");
        acik.erase(boy);
        // Once sorted, a straight ship's cells step by 1 along a row or by 10 down a column, and a
        // duplicate cell breaks the step. Cells 8, 9 and 10 share no row (0, 0, 1) and no column,
        // so a ship cannot wrap onto the next row.
        std::sort(hucreler.begin(), hucreler.end());
        const int ilk = hucreler.front();
        const bool ayniSatir = std::all_of(hucreler.begin(), hucreler.end(), [&](int h) { return h / 10 == ilk / 10; });
        const bool ayniSutun = std::all_of(hucreler.begin(), hucreler.end(), [&](int h) { return h % 10 == ilk % 10; });
        if (!ayniSatir && !ayniSutun)
            return QStringLiteral("Gemi düz olmalı.");
        const int adim = ayniSatir ? 1 : 10;
        for (std::size_t i = 1; i < hucreler.size(); ++i) {
            if (hucreler[i] != hucreler[i - 1] + adim)
                return QStringLiteral("Gemi bitişik olmalı.");
        }
        for (const int h : hucreler) {
            if (dolu.contains(h))
                return QStringLiteral("Gemiler üst üste olamaz.");
        }
        dolu.insert(hucreler.begin(), hucreler.end());
    }
    return std::nullopt;
}

AmiralFilosu amiralRastgeleFilo(Rastgele& rastgele)
{
    AmiralFilosu filo;
    std::set<int> dolu;
    for (const int boy : boylar) {
        for (;;) {
            const bool yatay = rastgele.sayi(2) == 0;
            // The start range along the ship's direction shrinks by boy - 1, so the last cell
            // stays on the board. A flat 5-ship starts at column 5 at most and ends at 9.
            const int satir = rastgele.sayi(yatay ? 10 : 11 - boy);
            const int sutun = rastgele.sayi(yatay ? 11 - boy : 10);
            AmiralGemisi gemi;
            for (int j = 0; j < boy; ++j)
                gemi.push_back(satir * 10 + sutun + (yatay ? j : 10 * j));
            if (std::none_of(gemi.begin(), gemi.end(), [&](int h) { return dolu.contains(h); })) {
                dolu.insert(gemi.begin(), gemi.end());
                filo.push_back(std::move(gemi));
                break;
            }
        }
    }
    return filo;
}

Json amiralFiloJson(const AmiralFilosu& filo)
{
    Json liste = Json::array();
    for (const auto& gemi : filo)
        liste.push_back(gemi);
    return liste;
}
