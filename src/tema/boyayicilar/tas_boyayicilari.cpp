/*
 * Shared helpers for the painters of pieces that move from square to square. Gecis::hesapla pairs
 * each piece that arrived on a square with a vanished piece of the same value, so a frame can
 * slide it from its source and fade the rest. karakterTasi draws a seat's character on a coloured
 * plate through a fading layer, and hamleKareleri turns a view's flat move list into sets of start
 * and target squares. damaYolu finds the squares a draughts move walked, using a depth-first
 * search that remembers dead ends, and keeps its eight latest answers in a static deque.
 */
#include "tema/boyayicilar/tas_boyayicilari.h"

#include "oyun_cekirdegi/oyun_gorunumu.h"
#include "tema/boyayicilar/tahta_boyayicilari.h"
#include "tema/karakter/karakter_boy.h"
#include "tema/stil/tema.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_set>

namespace tas_boyayicilari {

using namespace tahta_boyayicilari;

std::optional<Gecis> Gecis::hesapla(const std::optional<std::vector<int>>& onceki, std::span<const int> simdi,
                                    const std::function<qreal(int, int)>& mesafe, double anim, int sonBas, int sonSon)
{
    if (!onceki || onceki->size() != simdi.size() || anim >= 1)
        return std::nullopt;
    const std::vector<int>& o = *onceki;
    Gecis g;
    std::vector<int> gelen;
    for (int i = 0; i < int(o.size()); ++i) {
        const int eski = o[std::size_t(i)];
        const int yeni = simdi[std::size_t(i)];
        // A square whose value changed, say from 1 to 3, lands in both lists: its old piece
        // vanished and a new one arrived.
        if (eski >= 0 && eski != yeni)
            g.kaybolan.push_back(i);
        if (yeni >= 0 && yeni != eski)
            gelen.push_back(i);
    }
    // Only a vanished piece whose old value equals the arrival's value can match. The strict <
    // keeps the earlier, lower square on equal distances. Erasing the match means each vanished
    // piece gives at most one arrival.
    for (int h : gelen) {
        auto en = g.kaybolan.end();
        qreal enYakin = 0;
        for (auto it = g.kaybolan.begin(); it != g.kaybolan.end(); ++it) {
            if (o[std::size_t(*it)] != simdi[std::size_t(h)])
                continue;
            const qreal d = mesafe(*it, h);
            if (en == g.kaybolan.end() || d < enYakin) {
                en = it;
                enYakin = d;
            }
        }
        // This catches a piece whose value changed on the move, such as a crowned man. When sonBas
        // is not among the vanished, including the default -1, find gives end and nothing matches.
        if (en == g.kaybolan.end() && h == sonSon)
            en = std::find(g.kaybolan.begin(), g.kaybolan.end(), sonBas);
        // An arrival left unmatched gets no entry in kaynak.
        if (en != g.kaybolan.end()) {
            g.kaynak[h] = *en;
            g.kaybolan.erase(en);
        }
    }
    return g;
}

namespace {

QPointF tasAyagi(QPointF merkez, qreal hucre, qreal buyukluk)
{
    // For example, hucre 100 and buyukluk 1 put the feet 42 px below the centre.
    return merkez + QPointF(0, 0.42 * hucre * buyukluk);
}

qreal tasFiguru(qreal hucre, qreal buyukluk)
{
    return 0.95 * hucre * buyukluk;
}

}  // namespace

QRectF karakterBasi(QPointF merkez, std::optional<double> faz, qreal hucre)
{
    // Uses buyukluk 1, so the rectangle fits only a piece drawn at full size.
    return KarakterBoy::tuvalBasKaresi(tasAyagi(merkez, hucre, 1), faz, tasFiguru(hucre, 1));
}

void karakterTasi(QPainter& p, const OyunGorunumu& gorunum, int koltuk, QPointF merkez, std::optional<double> faz,
                  qreal hucre, qreal alfa, qreal olcek, qreal buyukluk)
{
    if (buyukluk <= 0.02)
        return;
    const QColor c = koltukRengi(gorunum, koltuk);
    const QPointF ayak = tasAyagi(merkez, hucre, buyukluk);
    const auto& oyuncular = gorunum.oyuncular();
    // The code is 0 for a seat off the list or one with an empty player entry.
    const qint64 kod = tahtada(koltuk, oyuncular.size()) && oyuncular[std::size_t(koltuk)]
        ? oyuncular[std::size_t(koltuk)]->avatar
        : 0;
    const auto tas = [&](QPainter& q) {
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(cizgiKalemi(renk(tema::murekkep), 1.5 * olcek));
        q.setBrush(c);
        q.drawEllipse(ayak, 0.4 * hucre * buyukluk, 0.13 * hucre * buyukluk);
        // The plate is drawn first so that the figure stands on it. When tuvalCiz reports false, a
        // thicker-outlined disc of radius 0.38 cell covers the centre instead.
        if (!KarakterBoy::tuvalCiz(q, ayak, faz, kod, tasFiguru(hucre, buyukluk))) {
            q.setPen(cizgiKalemi(renk(tema::murekkep), 2.5 * olcek));
            q.setBrush(c);
            q.drawEllipse(merkez, 0.38 * hucre * buyukluk, 0.38 * hucre * buyukluk);
        }
    };
    p.save();
    // The layer spans three cells around the centre. alfa is clamped because saydamCiz draws
    // directly at 1 and skips drawing at 0.
    const QRectF alan(merkez - QPointF(1.5 * hucre, 1.5 * hucre), QSizeF(3 * hucre, 3 * hucre));
    saydamCiz(p, alan, std::clamp(alfa, 0.0, 1.0), tas);
    p.restore();
}

HamleKareleri hamleKareleri(const std::vector<int>& hamleler, std::size_t n, int secili)
{
    HamleKareleri kareler;
    // j + 1 < size drops a trailing odd entry. For example, {12,20,12,28,5} with secili 12 gives
    // baslar {12} and hedefler {20,28}, and the 5 is ignored.
    for (std::size_t j = 0; j + 1 < hamleler.size(); j += 2) {
        const int bas = hamleler[j], son = hamleler[j + 1];
        if (!tahtada(bas, n) || !tahtada(son, n))
            continue;
        kareler.baslar.insert(bas);
        if (bas == secili)
            kareler.hedefler.insert(son);
    }
    return kareler;
}

void tacCiz(QPainter& p, QPointF merkez, qreal r, qreal olcek)
{
    // The points are in units of r with y pointing down: a base at +0.55, three peaks, the middle
    // one highest at -0.8.
    static const QPointF noktalar[] = {{-1, 0.55}, {-1.05, -0.6}, {-0.45, -0.05}, {0, -0.8},
                                       {0.45, -0.05}, {1.05, -0.6}, {1, 0.55}};
    QPolygonF tac;
    for (const QPointF& n : noktalar)
        tac << merkez + n * r;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen kalem = cizgiKalemi(renk(tema::murekkep), 1.8 * olcek);
    kalem.setJoinStyle(Qt::RoundJoin);
    p.setPen(kalem);
    p.setBrush(renk(tema::acikSari));
    p.drawPolygon(tac);
    p.restore();
}

namespace {

// The depth-first search of a capture path. A state is the square reached
// and the captured pieces passed so far; a state that led nowhere once is
// not searched again, so a long king capture costs at most squares × subsets
// of the captured pieces instead of every order of every landing square.
class YolArama {
public:
    // _yenilen is kept by reference, so the list must outlive the search; damaYolu only uses the
    // object within its own call.
    YolArama(int bas, int son, std::span<const int> tahta, const std::vector<int>& yenilen)
        : _bas(bas)
        , _son(son)
        , _tahta(tahta)
        , _yenilen(yenilen)
    {
    }

    std::optional<std::vector<int>> ara(int p, std::uint32_t kullanilan, int sayi)
    {
        // The path succeeds only once every captured piece is used and the walk stands on the end
        // square.
        if (sayi == int(_yenilen.size()))
            return p == _son ? std::optional(std::vector<int>{p}) : std::nullopt;
        // The square takes the low 6 bits and the used mask sits above it. For example, square 10
        // with pieces 0 and 2 used gives (5 << 6) | 10 = 330.
        const std::uint32_t durum = (kullanilan << 6) | std::uint32_t(p);
        if (_cikmaz.contains(durum))
            return std::nullopt;
        static constexpr int yonler[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        // Moves are orthogonal only. The piece slides over free squares, the first occupied square
        // must be an unused captured piece, and every free square beyond that piece is tried as a
        // landing.
        for (const auto& [ds, dc] : yonler) {
            int r = p / 8 + ds, c = p % 8 + dc;
            while (_serbest(r, c))
                r += ds, c += dc;
            if (!_icinde(r, c))
                continue;
            const int x = r * 8 + c;
            const auto yeri = std::find(_yenilen.begin(), _yenilen.end(), x);
            if (yeri == _yenilen.end())
                continue;
            const std::uint32_t bit = 1u << (yeri - _yenilen.begin());
            if (kullanilan & bit)
                continue;
            for (int yr = r + ds, yc = c + dc; _serbest(yr, yc); yr += ds, yc += dc) {
                if (auto devam = ara(yr * 8 + yc, kullanilan | bit, sayi + 1)) {
                    // The path holds p and every square passed, including the captured one, up to
                    // the landing. The landing square comes first in devam.
                    std::vector<int> yol{p};
                    for (int ar = p / 8 + ds, ac = p % 8 + dc; ar != yr || ac != yc; ar += ds, ac += dc)
                        yol.push_back(ar * 8 + ac);
                    yol.insert(yol.end(), devam->begin(), devam->end());
                    return yol;
                }
            }
        }
        // A state is marked dead only after all four directions fail; success returns earlier
        // without recording anything.
        _cikmaz.insert(durum);
        return std::nullopt;
    }

private:
    static bool _icinde(int r, int c) { return r >= 0 && r < 8 && c >= 0 && c < 8; }
    // Free: on the board and empty before the move, or the mover's own start.
    bool _serbest(int r, int c) const
    {
        // The start square counts as free because the mover has left it, so a path may cross it or
        // land on it.
        return _icinde(r, c) && (_tahta[std::size_t(r * 8 + c)] < 0 || r * 8 + c == _bas);
    }

    int _bas;
    int _son;
    std::span<const int> _tahta;
    const std::vector<int>& _yenilen;
    std::unordered_set<std::uint32_t> _cikmaz;
};

// No move captures more than the 16 pieces a side starts with; a host that
// claims more is shown as a straight slide.
constexpr std::size_t enFazlaYenilen = 16;

struct YolKaydi {
    int bas;
    int son;
    std::vector<int> tahta;
    std::vector<int> yenilen;
    std::optional<std::vector<int>> yol;
};

}  // namespace

std::optional<std::vector<int>> damaYolu(int bas, int son, std::span<const int> tahta, const std::vector<int>& yenilen)
{
    // At most 16 captured pieces keeps the mask plus the 6 square bits within 22 bits of the
    // uint32 key.
    if (bas == son || tahta.size() != 64 || !tahtada(bas, 64) || !tahtada(son, 64)
        || yenilen.size() > enFazlaYenilen
        || std::any_of(yenilen.begin(), yenilen.end(), [](int h) { return !tahtada(h, 64); }))
        return std::nullopt;

    // Every frame of a move asks for the same path: the few latest answers
    // are kept (painting happens on the one UI thread), the newest first.
    static std::deque<YolKaydi> kayitlar;
    // The whole board is compared, because the same bas, son and captures can give another path on
    // a different board.
    const auto ayni = [&](const YolKaydi& k) {
        return k.bas == bas && k.son == son && k.yenilen == yenilen
            && std::equal(k.tahta.begin(), k.tahta.end(), tahta.begin(), tahta.end());
    };
    if (const auto it = std::find_if(kayitlar.begin(), kayitlar.end(), ayni); it != kayitlar.end())
        return it->yol;

    std::optional<std::vector<int>> yol;
    const int br = bas / 8, bc = bas % 8, sr = son / 8, sc = son % 8;
    if (yenilen.empty()) {
        // A plain move: the straight line, when there is one.
        if (br == sr || bc == sc) {
            // dr and dc are the sign steps. For example, from 10 (row 1, column 2) to 34 (row 4,
            // column 2): dr 1, dc 0 gives 10, 18, 26, 34. A plain move off a row or column keeps
            // no path.
            const int dr = (sr > br) - (sr < br), dc = (sc > bc) - (sc < bc);
            yol = std::vector<int>{bas};
            for (int r = br, c = bc; r != sr || c != sc;) {
                r += dr, c += dc;
                yol->push_back(r * 8 + c);
            }
        }
    } else {
        yol = YolArama(bas, son, tahta, yenilen).ara(bas, 0, 0);
    }

    constexpr std::size_t tutulan = 8;
    // Empty answers are cached too. The newest goes in front and the oldest goes past eight
    // entries.
    kayitlar.push_front({bas, son, std::vector<int>(tahta.begin(), tahta.end()), yenilen, yol});
    if (kayitlar.size() > tutulan)
        kayitlar.pop_back();
    return yol;
}

}  // namespace tas_boyayicilari
