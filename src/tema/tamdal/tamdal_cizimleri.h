#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// The colours of Tamdal's ground and props that its drawings and its scenes
// share.
namespace tamdal_renkleri {

inline constexpr QRgb toprak = 0xFF8A5A2B;  // the soil under the scenes and the board
inline constexpr QRgb cukur = 0xFF1A0F05;  // the dark of a hole
inline constexpr QRgb koyuTahta = 0xFFB07A3C;  // planks, alternating dark and light
inline constexpr QRgb acikTahta = 0xFFC08848;
inline constexpr QRgb kehribar = 0xFFFFC107;  // straps, coins, gold
inline constexpr QRgb gri = 0xFF9E9E9E;  // stones, and a figure that failed to draw

}  // namespace tamdal_renkleri

// Tamdal's pictures, drawn by code in the paper theme's cartoon style: flat
// fills with an ink outline and round line ends. Each is designed in unit
// coordinates around its own centre (x right, y down, about −0.5..0.5) and
// placed at a point scaled by boyut, so boyut is the picture's width in pixels
// roughly. Moving parts follow sines of t (seconds); t = 0 is the rest pose
// and the same t always gives the same picture. A caller that needs the other
// facing mirrors the canvas first. Every function leaves the canvas as it
// found it.

// A vehicle of tamdalAraclar by index (0 rocket, 1 plane, 2 car, any other
// the horse), facing right, centred on the point.
void tamdalCizArac(QPainter& p, int arac, QPointF merkez, qreal boyut, double t = 0);
void tamdalCizRoket(QPainter& p, QPointF merkez, qreal boyut, double t);
void tamdalCizUcak(QPainter& p, QPointF merkez, qreal boyut, double t);
void tamdalCizOto(QPainter& p, QPointF merkez, qreal boyut, double t);
void tamdalCizAt(QPainter& p, QPointF merkez, qreal boyut, double t);

// An animal of tamdalHayvanlar by index (0 eagle, 1 lion, 2 gorilla, 3 snake,
// any other the scorpion), centred on the point. The eagle and the gorilla
// face the viewer, the others run left.
void tamdalCizHayvan(QPainter& p, int hayvan, QPointF merkez, qreal boyut, double t = 0);
void tamdalCizKartal(QPainter& p, QPointF merkez, qreal boyut, double t);
void tamdalCizAslan(QPainter& p, QPointF merkez, qreal boyut, double t);
void tamdalCizGoril(QPainter& p, QPointF merkez, qreal boyut, double t);
void tamdalCizYilan(QPainter& p, QPointF merkez, qreal boyut, double t);
void tamdalCizAkrep(QPainter& p, QPointF merkez, qreal boyut, double t);

// The treasure chest, opening 0..1: closed with its lid rising a little up to
// 0.45, open beyond with a heap of gold (2 coins when half full, else 5, the
// raised lid and twinkling rays).
void tamdalCizSandik(QPainter& p, QPointF merkez, bool yariDolu, qreal boyut, double acilma, double t = 0);

// Scenery, standing on the base point: a rock (tur 1: with two small ones
// beside it), a bush, a grass tuft and a tree (tur 0 leafy, 1 pine).
void tamdalCizKaya(QPainter& p, QPointF taban, qreal boyut, int tur = 0);
void tamdalCizCali(QPainter& p, QPointF taban, qreal boyut, bool cicek = false);
void tamdalCizCimen(QPainter& p, QPointF taban, bool cicekli, qreal boyut);
void tamdalCizAgac(QPainter& p, QPointF taban, qreal boyut, int tur);

// The broken wooden floor of a revealed pit, filling the rectangle (pixels);
// the caller clips to the cell's shape.
void tamdalCizTahtaZemin(QPainter& p, const QRectF& alan);
