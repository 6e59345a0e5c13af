#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QApplication;
class QWidget;

// The paper-and-pencil look shared by every screen and the TV picture.
namespace tema {

inline constexpr QRgb murekkep = 0xFF2B2B2B;      // text, outlines, hard shadows
inline constexpr QRgb griMurekkep = 0xFF7A7366;   // secondary and inactive text
inline constexpr QRgb kagit = 0xFFFBF6E6;         // page and surfaces
inline constexpr QRgb kareCizgisi = 0xFFBCD3E6;   // squares of the paper
inline constexpr QRgb kenarCizgisi = 0xFFE58F8F;  // the red margin line
inline constexpr qreal kenarCizgisiOpakligi = 0.85;
inline constexpr QRgb tohum = 0xFFF0A21B;         // orange: main buttons, selected chips
inline constexpr QRgb kartBeyazi = 0xFFFFFDF3;    // usual box fill
inline constexpr QRgb soluk = 0xFFFFF3B0;         // pale yellow highlight
inline constexpr QRgb kirmizi = 0xFFE8453C;       // refusals and status lines
inline constexpr QRgb koyuKirmizi = 0xFFC0392B;   // captures, hits, wrong answers
inline constexpr QRgb parlakKirmizi = 0xFFE74C3C; // a king in check, flags, balloons
inline constexpr QRgb canliKirmizi = 0xFFE53935;  // tongues, the pen's red
inline constexpr QRgb uyariKirmizisi = 0xFFD32F2F; // an alarm's "!", the number on a face-up card
inline constexpr QRgb solukKirmizi = 0xFFF4B6B0;  // a miss, a losing square, the no key
inline constexpr QRgb acikKirmizi = 0xFFF4B8B3;   // a fill that warns: a lost link, a clock running out
inline constexpr QRgb yanlisDolgu = 0xFFFBE0DD;   // the pill of a wrong answer
inline constexpr QRgb yesil = 0xFFA9E0B4;         // go buttons, the right answer
inline constexpr QRgb koyuYesil = 0xFF2E7D32;     // ticks and the text of a right answer
inline constexpr QRgb acikMavi = 0xFF9CC8F5;      // buttons besides the orange, a category's box
inline constexpr QRgb solukMavi = 0xFFCFE3FA;     // picked letters, a marked box, the bridge square
inline constexpr QRgb altin = 0xFFE0A100;         // marks on boards, gold pieces
inline constexpr QRgb acikSari = 0xFFFFE08A;      // the last move, lit squares
inline constexpr QRgb tahtaZemini = 0xFFF3E6C4;   // light squares of the wooden boards
inline constexpr QRgb kartSirti = 0xFF5C6BC0;     // the back of a dice or number card
inline constexpr QRgb kartYuzu = 0xFFFFF59D;      // the face of a dice card, a number card when lit
inline constexpr QRgb kartZemini = 0xFFFFFDF5;    // cards laid over the page: the rules, dice events
inline constexpr QRgb perde = 0x8A000000;         // the dimmed window behind a dialog's card

// Font families as the program names them; tema::yaziTipleriniYukle maps them
// onto the packed font files with symbol and emoji fallbacks behind them.
inline constexpr const char* govdeAilesi = "PatrickHand";
inline constexpr const char* baslikAilesi = "Caveat";

// A text style: the font and the colour to write it in. satirYuksekligi is a
// factor of the size (0: the font's own line height).
struct YaziStili {
    QFont font;
    QColor renk;
    qreal satirYuksekligi = 0;
};

// Body text in "PatrickHand" at the size (logical pixels).
YaziStili yazi(qreal boyut, QColor renk = QColor::fromRgba(murekkep));
// Titles: "Caveat", bold, line height 1.05 of the size, ink.
YaziStili baslikYazi(qreal boyut);
// Gives a label or any text widget the style's font and colour, and a
// YaziEtiketi also the style's line height (QLabel has none of its own).
void uygula(QWidget* w, const YaziStili& stil);

// The application theme: the palette from the Material Design 3 scheme of the
// seed colour with its surface replaced by the paper, and the body font.
struct KagitTema {
    QPalette palet;
    QFont yaziTipi;
};
KagitTema kagitTema();

// Registers the packed fonts and the fallbacks for arrows, ticks, stars and
// emoji. Safe to call again; false when a font file is missing.
bool yaziTipleriniYukle();

// Installs the theme for the whole program: fonts, the paper style, the
// palette and the default font. The application frame calls it once.
void kur(QApplication& uygulama);

}  // namespace tema
