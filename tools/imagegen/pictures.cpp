/*
 * Draws each numbered picture of the program, plus an icon and a mock-up of the main window, with
 * the helpers from painting.h. PictureSize looks the logical size up in kSizes, DrawPicture makes
 * a black canvas of that size at the requested ratio, and PaintPicture dispatches by number to one
 * routine that draws in fixed logical coordinates from the origin. The skins keep dark the places
 * given by the button and result rectangles, where the window draws over them. The preview and
 * mock-up reuse the same routines, placing pieces with PaintAt.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>
#include <array>
#include <functional>
#include <stdexcept>

#include "painting.h"

namespace imagegen {
namespace {

// Logical sizes indexed by picture number minus one. Each entry has to match the fixed coordinates
// its routine draws with, because the canvas is never scaled to fit.
constexpr std::array<QSize, kPictureCount> kSizes = {{
    {100, 25},  {100, 25},  {15, 15},   {15, 15},   {55, 15},   {55, 15},   {587, 11},
    {591, 15},  {581, 42},  {591, 75},  {593, 151}, {15, 15},   {15, 15},   {461, 105},
    {461, 105}, {593, 151}, {593, 151}, {165, 157}, {461, 105}, {593, 151}, {593, 151},
}};

// Where the main window puts its black-backed buttons and its labels, in pixels; the skins keep
// those places dark and calm.
constexpr QRectF kMenuButton(515, 6, 55, 15);
constexpr QRectF kCloseButton(572, 6, 15, 15);
constexpr QRectF kShowRateButton(572, 130, 15, 15);
// Covers the three rows of result frames PaintResults draws: x 40 to 553, y 75 to 128.
constexpr QRectF kResultCells(40, 75, 513, 53);

const QColor kLabelColour(0xd7, 0xd7, 0xd7);
// Symbol colour of the pressed variants, pictures 4, 6 and 13.
const QColor kPressedGrey(0x8c, 0x8c, 0x8c);

// Selects PaintSkin's background; kBlack gets the gloss base, the other two a pattern plus an
// extra darkening pass.
enum class Skin { kBlack, kModernBlack, kNewBlack };

// ---- Small buttons of the main window -------------------------------------------------------------------------

void PaintCross(QPainter& painter, QColor colour) {
  // The whole 15×15 tile is filled black first; square caps extend each 2 px diagonal by half a
  // pen width at both ends.
  painter.fillRect(QRectF(0, 0, 15, 15), Qt::black);
  painter.save();
  PrepareSmooth(painter);
  painter.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::SquareCap));
  painter.drawLine(QPointF(4, 4), QPointF(11, 11));
  painter.drawLine(QPointF(11, 4), QPointF(4, 11));
  painter.restore();
}

void PaintDownArrow(QPainter& painter, QColor colour) {
  // The stem ends at y 7, where the head's flat top begins, so the two join without a gap; the tip
  // at x 7.5 is the middle of the 15-pixel tile.
  painter.fillRect(QRectF(0, 0, 15, 15), Qt::black);
  painter.save();
  PrepareSmooth(painter);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawRect(QRectF(6, 2, 3, 5));
  QPainterPath head;
  head.moveTo(2.5, 7);
  head.lineTo(12.5, 7);
  head.lineTo(7.5, 12.5);
  head.closeSubpath();
  painter.drawPath(head);
  painter.restore();
}

void PaintMenuLettering(QPainter& painter, QColor colour) {
  painter.fillRect(QRectF(0, 0, 55, 15), Qt::black);
  painter.save();
  // Small lettering is set as text, not as outlines, so that the font's hinting keeps it crisp at 1x.
  QFont font(QString::fromUtf16(kSansFamily));
  font.setPixelSize(11);
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
  font.setHintingPreference(QFont::PreferFullHinting);
  painter.setFont(font);
  painter.setPen(colour);
  // The text rect is 56 wide, one more than the tile, so the centred lettering sits half a pixel
  // further right than in a 55-wide rect.
  painter.drawText(QRectF(0, 0, 56, 15), Qt::AlignCenter, QStringLiteral("МЕНЮ"));
  painter.restore();
}

// ---- Push-button faces ----------------------------------------------------------------------------------------

void PaintButtonFace(QPainter& painter, bool pressed) {
  // A face gradient with a sharp step between 0.48 and 0.52 splits the button into two halves;
  // over it go a gloss or shade on the top 11.5 rows, a gradient rim, a darker inner line and,
  // only unpressed, a faint highlight. The 0.5 offsets put 1-px strokes on pixel centres so they
  // cover whole rows at 1x.
  const QRectF whole(0, 0, 100, 25);
  painter.save();
  PrepareSmooth(painter);
  QLinearGradient face(0, 0, 0, 25);
  if (pressed) {
    face.setColorAt(0.00, QColor(0x1c, 0x1d, 0x20));
    face.setColorAt(0.48, QColor(0x24, 0x25, 0x29));
    face.setColorAt(0.52, QColor(0x16, 0x17, 0x19));
    face.setColorAt(1.00, QColor(0x22, 0x23, 0x27));
  } else {
    face.setColorAt(0.00, QColor(0x62, 0x64, 0x6b));
    face.setColorAt(0.48, QColor(0x3b, 0x3d, 0x42));
    face.setColorAt(0.52, QColor(0x25, 0x26, 0x2a));
    face.setColorAt(1.00, QColor(0x34, 0x35, 0x3a));
  }
  painter.fillRect(whole, face);

  // Gloss on the upper half; a pressed face is shaded from above instead.
  QLinearGradient gloss(0, 1, 0, 12.5);
  if (pressed) {
    gloss.setColorAt(0.0, QColor(0, 0, 0, 150));
    gloss.setColorAt(1.0, QColor(0, 0, 0, 0));
  } else {
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 12));
  }
  painter.fillRect(QRectF(1, 1, 98, 11.5), gloss);

  // Thin light rim, brighter along the top as if lit from above; a dark line inside it gives depth.
  QLinearGradient rim(0, 0, 0, 25);
  rim.setColorAt(0.0, pressed ? QColor(0x6a, 0x6c, 0x72) : QColor(0xc4, 0xc6, 0xcc));
  rim.setColorAt(1.0, pressed ? QColor(0x44, 0x45, 0x4a) : QColor(0x70, 0x72, 0x78));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QBrush(rim), 1.0));
  painter.drawRect(whole.adjusted(0.5, 0.5, -0.5, -0.5));
  painter.setPen(QPen(QColor(0, 0, 0, pressed ? 160 : 90), 1.0));
  painter.drawRect(whole.adjusted(1.5, 1.5, -1.5, -1.5));
  if (!pressed) {
    painter.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
    painter.drawLine(QPointF(2, 2.5), QPointF(98, 2.5));
  }
  painter.restore();
}

// ---- Bars and the rating panel --------------------------------------------------------------------------------

void PaintExperienceStrip(QPainter& painter) {
  // No antialiasing is set because every fill is an axis-aligned rectangle at whole positions. The
  // hue gradient runs along the length, the tube gradient across the 11-pixel height over it, and
  // a translucent row at y 1 adds a highlight.
  const QRectF whole(0, 0, 587, 11);
  painter.save();
  QLinearGradient hue(0, 0, 587, 0);
  hue.setColorAt(0.0, QColor(0xa8, 0x06, 0x0a));
  hue.setColorAt(0.5, QColor(0xe8, 0x3a, 0x10));
  hue.setColorAt(1.0, QColor(0xff, 0x9c, 0x1a));
  painter.fillRect(whole, hue);
  // Rounded tube: light along the top, shade along the bottom.
  QLinearGradient tube(0, 0, 0, 11);
  tube.setColorAt(0.00, QColor(255, 255, 255, 120));
  tube.setColorAt(0.35, QColor(255, 255, 255, 35));
  tube.setColorAt(0.50, QColor(0, 0, 0, 0));
  tube.setColorAt(1.00, QColor(0, 0, 0, 110));
  painter.fillRect(whole, tube);
  painter.fillRect(QRectF(0, 1, 587, 1), QColor(255, 240, 220, 70));
  painter.restore();
}

// The floor is inset by one pixel, leaving a black border that the rim stroke then lights; the
// last line paints the top inner row black again so the near wall reads as shadow.
void PaintGroove(QPainter& painter) {
  const QRectF whole(0, 0, 591, 15);
  painter.save();
  PrepareSmooth(painter);
  painter.fillRect(whole, Qt::black);
  QLinearGradient floor(0, 0, 0, 15);
  floor.setColorAt(0.0, QColor(0x05, 0x05, 0x06));
  floor.setColorAt(1.0, QColor(0x17, 0x18, 0x1b));
  painter.fillRect(whole.adjusted(1, 1, -1, -1), floor);
  // Faint light rim: stronger on the lower edge, where light would catch a groove's far wall.
  painter.setPen(QPen(QColor(0x3c, 0x3d, 0x42), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(whole.adjusted(0.5, 0.5, -0.5, -0.5));
  painter.setPen(QPen(QColor(0x62, 0x64, 0x6a), 1.0));
  painter.drawLine(QPointF(1, 14.5), QPointF(590, 14.5));
  painter.setPen(QPen(QColor(0, 0, 0), 1.0));
  painter.drawLine(QPointF(1, 1.5), QPointF(590, 1.5));
  painter.restore();
}

void PaintRatingBar(QPainter& painter) {
  const QRectF whole(0, 0, 581, 42);
  painter.save();
  PrepareSmooth(painter);
  QLinearGradient lacquer(0, 0, 0, 42);
  lacquer.setColorAt(0.00, QColor(0xff, 0x6a, 0x58));
  lacquer.setColorAt(0.10, QColor(0xee, 0x2c, 0x24));
  lacquer.setColorAt(0.48, QColor(0xb4, 0x0c, 0x10));
  lacquer.setColorAt(0.52, QColor(0x86, 0x04, 0x08));
  lacquer.setColorAt(0.85, QColor(0xa8, 0x10, 0x12));
  lacquer.setColorAt(1.00, QColor(0xd8, 0x30, 0x22));
  painter.fillRect(whole, lacquer);
  QLinearGradient gloss(0, 1, 0, 20);
  gloss.setColorAt(0.0, QColor(255, 230, 225, 85));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 14));
  painter.fillRect(QRectF(0, 1, 581, 19.5), gloss);
  // One-pixel rows on the very top and bottom frame the lacquer, light above and dark below.
  painter.fillRect(QRectF(0, 0, 581, 1), QColor(0xff, 0xa0, 0x90));
  painter.fillRect(QRectF(0, 41, 581, 1), QColor(0x3a, 0x00, 0x02));

  // The bar is cut from the right to show the rating, so the stars are spaced over the full width.
  constexpr int kStars = 19;
  const StarLook orange{0.085, 1.0, 0.36, 0.72, QColor(0x5c, 0x12, 0x00), 1.0};
  for (int star = 0; star < kStars; ++star) {
    // Centres are 581/19 ≈ 30.6 apart, from 15.3 to 565.7; a star of radius 14 is about 26.6 wide,
    // so neighbours keep a gap of about 4 px.
    const qreal centreX = (star + 0.5) * 581.0 / kStars;
    DrawBevelledStar(painter, QPointF(centreX, 22.5), 14.0, orange);
  }
  painter.restore();
}

// Body, darkened top-right corner, faded caption gloss, caption, then a rounded well that leaves a
// 2-pixel margin round the rating bar's place.
void PaintRatingPanel(QPainter& painter) {
  const QRectF whole(0, 0, 591, 75);
  painter.save();
  PrepareSmooth(painter);
  QLinearGradient body(0, 0, 0, 75);
  body.setColorAt(0.0, QColor(0x0e, 0x0f, 0x11));
  body.setColorAt(1.0, QColor(0x07, 0x07, 0x08));
  painter.fillRect(whole, body);
  DarkenAround(painter, QPointF(578.5, 13.5), 40, 0.35);  // the panel's own black-backed close button sits here
  // Gloss over the caption strip and a lit top edge, both fading out before the close button.
  PaintFaded(painter, QRectF(0, 0, 591, 27), SideFade(20, 170, 421, 545), [](QPainter& layer) {
    QLinearGradient gloss(0, 0, 0, 27);
    gloss.setColorAt(0.00, QColor(255, 255, 255, 85));
    gloss.setColorAt(0.45, QColor(255, 255, 255, 40));
    gloss.setColorAt(0.50, QColor(255, 255, 255, 22));
    gloss.setColorAt(1.00, QColor(255, 255, 255, 6));
    layer.fillRect(QRectF(0, 0, 591, 27), gloss);
    layer.fillRect(QRectF(0, 0, 591, 1), QColor(0xb0, 0xb4, 0xbc));
  });
  // The caption's cap line is at y 7, centred on x 295.5, the middle of the 591-wide panel.
  const QPainterPath caption =
      TextPathAtCapTop(QStringLiteral("Рейтинг чистки:"), SansFont(16, true, true, 0.5), 295.5, 7);
  DrawOutlinedText(painter, caption, Qt::white, QColor(0x08, 0x08, 0x0a), 1.1);

  // The groove frames the rating bar, which lies at (5, 29), 581 × 42.
  const QRectF groove(3, 27, 585, 46);
  QLinearGradient well(0, groove.top(), 0, groove.bottom());
  well.setColorAt(0.0, QColor(0x02, 0x02, 0x03));
  well.setColorAt(1.0, QColor(0x0d, 0x0e, 0x10));
  painter.setPen(Qt::NoPen);
  painter.setBrush(well);
  painter.drawRoundedRect(groove, 3, 3);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0), 1.0));
  painter.drawRoundedRect(groove.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
  // The bottom and right edges get lighter lines just outside the well, stopping 3 px short of the
  // ends so they miss the rounded corners.
  painter.setPen(QPen(QColor(0x5a, 0x5c, 0x62, 200), 1.0));
  painter.drawLine(QPointF(groove.left() + 3, groove.bottom() + 0.5),
                   QPointF(groove.right() - 3, groove.bottom() + 0.5));
  painter.setPen(QPen(QColor(0x44, 0x46, 0x4c, 160), 1.0));
  painter.drawLine(QPointF(groove.right() + 0.5, groove.top() + 3), QPointF(groove.right() + 0.5, groove.bottom() - 3));
  painter.restore();
}

// ---- Skins ----------------------------------------------------------------------------------------------------

QPainterPath ProductName(qreal pixelSize, qreal centreX, qreal capTop) {
  // Letter spacing is 6 % of the pixel size: 3.6 px at 60, 2.88 px at 48.
  return TextPathAtCapTop(QStringLiteral("QUOVIX"), SansFont(pixelSize, true, true, pixelSize * 0.06), centreX, capTop);
}

// A glossy black face: a glass dome of light over the name and a grey sheen rising from the floor, both
// fading out before the sides, so the corners (where the window's black-backed buttons sit) stay black.
void PaintGlossBase(QPainter& painter, const QRectF& whole, qreal domeBottom) {
  QLinearGradient base(0, 0, 0, whole.height());
  base.setColorAt(0.0, QColor(0x0b, 0x0b, 0x0d));
  base.setColorAt(0.5, QColor(0x03, 0x03, 0x04));
  base.setColorAt(1.0, QColor(0x08, 0x08, 0x0a));
  painter.fillRect(whole, base);

  const qreal w = whole.width();
  // The dome is the lower part of an ellipse whose bottom lands on domeBottom, its centre radiusY
  // above it. For a 593×151 skin with domeBottom 68, radiusY is 120.85 and the centre sits at y ≈
  // -52.85, while the mask is full from x ≈ 178 to 403 and clear outside 59..486.
  PaintFaded(painter, whole, SideFade(w * 0.1, w * 0.3, w * 0.68, w * 0.82), [&](QPainter& layer) {
    const qreal radiusX = w * 0.62;
    const qreal radiusY = domeBottom + whole.height() * 0.35;
    QLinearGradient dome(0, 0, 0, domeBottom);
    dome.setColorAt(0.0, QColor(255, 255, 255, 105));
    dome.setColorAt(0.6, QColor(255, 255, 255, 40));
    dome.setColorAt(1.0, QColor(255, 255, 255, 16));
    layer.setPen(Qt::NoPen);
    layer.setBrush(dome);
    layer.drawEllipse(QPointF(whole.center().x(), domeBottom - radiusY), radiusX, radiusY);

    QLinearGradient floor(0, domeBottom, 0, whole.height());
    floor.setColorAt(0.0, QColor(0x80, 0x84, 0x8c, 0));
    floor.setColorAt(0.5, QColor(0x80, 0x84, 0x8c, 16));
    floor.setColorAt(1.0, QColor(0x80, 0x84, 0x8c, 80));
    layer.fillRect(QRectF(0, domeBottom, w, whole.height() - domeBottom), floor);
  });
}

// Plus composition adds each stroke's colour to what lies under it, so crossing trails brighten
// instead of covering each other. Even trails start low and end high, odd ones the reverse, each
// running from 20 px left of the picture to 20 px past its right edge. Negative hues get 1 added
// because fromHslF takes hue in 0..1. Every uniform call consumes the seeded sequence, so adding
// or reordering one changes each trail after it.
void PaintRedStreaks(QPainter& painter, const QRectF& whole) {
  QRandomGenerator random(16);  // fixed seed: redrawing gives the same streaks
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_Plus);
  painter.setBrush(Qt::NoBrush);
  const auto uniform = [&random](qreal low, qreal high) { return low + (high - low) * random.generateDouble(); };
  // Two sweeps of light trails, crossing behind the name; each trail is one wide glow and one bright core.
  for (int trail = 0; trail < 46; ++trail) {
    const bool upper = trail % 2 == 0;
    const qreal startY = upper ? uniform(95, 175) : uniform(-40, 60);
    const qreal endY = upper ? uniform(-50, 40) : uniform(70, 190);
    QPainterPath curve;
    curve.moveTo(-20, startY);
    curve.cubicTo(whole.width() * uniform(0.2, 0.45), startY + uniform(-60, 30), whole.width() * uniform(0.55, 0.8),
                  endY + uniform(-30, 60), whole.width() + 20, endY);
    const qreal hue = uniform(-0.02, 0.03);
    const QColor core = QColor::fromHslF(hue < 0 ? hue + 1 : hue, 1.0, uniform(0.35, 0.6), uniform(0.25, 0.75));
    QColor glow = core;
    glow.setAlphaF(core.alphaF() * 0.12);
    const qreal width = uniform(0.4, 2.2);
    painter.setPen(QPen(glow, width * 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);
    painter.setPen(QPen(core, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);
  }
  painter.restore();
}

// An irregular round blot: a closed curve through points at wobbling distances from the centre.
QPainterPath BlotPath(QPointF centre, qreal radius, QRandomGenerator& random) {
  // Twelve angles, each pushed forward by up to 0.3 of a step, at reaches between 0.62 and 1.22 of
  // radius. The path passes through the midpoints between neighbours, using each point as a
  // quadratic control, which gives a smooth closed curve without corners. Each call takes 24
  // values from random, which the caller's later draws depend on.
  constexpr int kPoints = 12;
  QPointF points[kPoints];
  for (int k = 0; k < kPoints; ++k) {
    const qreal angle = 2 * M_PI * (k + 0.3 * random.generateDouble()) / kPoints;
    const qreal reach = radius * (0.62 + 0.6 * random.generateDouble());
    points[k] = centre + QPointF(reach * qCos(angle), reach * qSin(angle));
  }
  QPainterPath path;
  path.moveTo((points[kPoints - 1] + points[0]) / 2);
  for (int k = 0; k < kPoints; ++k) path.quadTo(points[k], (points[k] + points[(k + 1) % kPoints]) / 2);
  path.closeSubpath();
  return path;
}

// The first 12 blots are large (radius 16..38), the other 32 small (4..13), and centres may fall
// up to 10 px outside the picture so blots run off its edges. All blots share one generator, so
// the number of draws per blot, including bounded(3, 9) for 3 to 8 drops, fixes every blot after
// it.
void PaintGreySplotches(QPainter& painter, const QRectF& whole) {
  QRandomGenerator random(17);  // fixed seed: redrawing gives the same splotches
  const auto uniform = [&random](qreal low, qreal high) { return low + (high - low) * random.generateDouble(); };
  painter.save();
  painter.setPen(Qt::NoPen);
  for (int splotch = 0; splotch < 44; ++splotch) {
    const QPointF centre(uniform(-10, whole.width() + 10), uniform(-10, whole.height() + 10));
    const qreal radius = splotch < 12 ? uniform(16, 38) : uniform(4, 13);
    const QColor grey = QColor::fromHslF(0.6, 0.04, uniform(0.26, 0.5), uniform(0.35, 0.7));
    const QPainterPath blot = BlotPath(centre, radius, random);
    // A faint wider halo first, as paint soaking into the surface, then the blot with a lit centre.
    QColor halo = grey;
    halo.setAlphaF(grey.alphaF() * 0.18);
    painter.strokePath(blot, QPen(halo, radius * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The gradient centre sits up and left of the blot centre, so the lighter side faces the top
    // left.
    QRadialGradient body(centre - QPointF(radius * 0.25, radius * 0.3), radius * 1.2);
    body.setColorAt(0.0, grey.lighter(115));
    body.setColorAt(1.0, grey.darker(125));
    painter.fillPath(blot, body);
    // Spatter thrown off the blot.
    const int drops = int(random.bounded(3, 9));
    for (int drop = 0; drop < drops; ++drop) {
      const qreal angle = uniform(0, 2 * M_PI);
      const qreal distance = radius * uniform(1.15, 2.0);
      const QPointF at = centre + QPointF(distance * qCos(angle), distance * qSin(angle));
      painter.setBrush(grey);
      // Drop radii go from 0.5 up to 12 % of the blot radius, never capped below 0.8, so a blot of
      // radius 4 gets drops of 0.5..0.8.
      const qreal size = uniform(0.5, qMax(0.8, radius * 0.12));
      painter.drawEllipse(at, size, size);
    }
  }
  painter.restore();
}

// Black ground, the skin's own background, for the patterned skins a darkening pass and a dome of
// light, then for every skin the chrome name, a hairline and a frame. The name and frame come
// after the darkening, so they are drawn at full strength.
void PaintSkin(QPainter& painter, Skin skin) {
  const QRectF whole(0, 0, 593, 151);
  painter.save();
  PrepareSmooth(painter);
  painter.fillRect(whole, Qt::black);
  switch (skin) {
    case Skin::kBlack:
      PaintGlossBase(painter, whole, 68);
      break;
    case Skin::kModernBlack:
      PaintRedStreaks(painter, whole);
      break;
    case Skin::kNewBlack:
      PaintGreySplotches(painter, whole);
      break;
  }
  if (skin != Skin::kBlack) {
    // Calm behind the results so that light labels read, black where the window's black-backed
    // buttons sit, and a glass dome of light over the name.
    DarkenBand(painter, kResultCells.adjusted(-8, -6, 8, 6), 18, skin == Skin::kModernBlack ? 215 : 190);
    // Centred at (556, 12) with radius 95, the shade covers both the menu and close buttons; its
    // core stays opaque out to 28.5.
    DarkenAround(painter, QPointF(556, 12), 95, 0.3);
    DarkenAround(painter, kShowRateButton.center(), 45, 0.3);
    // The ellipse is centred at y -40 with a vertical radius of 108, so its lower edge reaches y
    // 68, the line PaintGlossBase uses for kBlack; x 296.5 is the middle of the 593-wide skin.
    PaintFaded(painter, whole, SideFade(40, 180, 413, 520), [](QPainter& layer) {
      QLinearGradient dome(0, 0, 0, 68);
      dome.setColorAt(0.0, QColor(255, 255, 255, 60));
      dome.setColorAt(1.0, QColor(255, 255, 255, 8));
      layer.setPen(Qt::NoPen);
      layer.setBrush(dome);
      layer.drawEllipse(QPointF(296.5, -40), 370, 108);
    });
  }

  const QPainterPath name = ProductName(60, 296.5, 9);
  DrawChromeText(painter, name, 3.0);

  // Hairline under the name: bright in the middle, fading towards both ends.
  QLinearGradient hairline(60, 0, 533, 0);
  hairline.setColorAt(0.0, QColor(0x90, 0x94, 0x9c, 0));
  // Alpha is 0 at both ends and peaks in the middle, a little lower on the streaked skin.
  hairline.setColorAt(0.5, QColor(0xd8, 0xdc, 0xe4, skin == Skin::kModernBlack ? 150 : 170));
  hairline.setColorAt(1.0, QColor(0x90, 0x94, 0x9c, 0));
  painter.fillRect(QRectF(60, 66, 473, 1), hairline);

  // Thin light frame inside the window's own black outline.
  QLinearGradient frame(0, 0, 0, 151);
  frame.setColorAt(0.0, QColor(0x9a, 0x9c, 0xa4));
  frame.setColorAt(1.0, QColor(0x4e, 0x50, 0x56));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QBrush(frame), 1.0));
  // The 1.5 inset puts the 1-px stroke on the second pixel ring, leaving the outermost ring for
  // the outline PaintWindowOutline draws at 0.5.
  painter.drawRect(whole.adjusted(1.5, 1.5, -1.5, -1.5));
  painter.restore();
}

// ---- Splash pictures ------------------------------------------------------------------------------------------

void PaintSplash(QPainter& painter, const QString& status) {
  // Built like a skin at 461×105: gloss base whose dome ends at y 56, the name at 48 px centred on
  // x 230.5, an accent line centred on the same x, then the status line with its cap line at y 72.
  const QRectF whole(0, 0, 461, 105);
  painter.save();
  PrepareSmooth(painter);
  painter.fillRect(whole, Qt::black);
  PaintGlossBase(painter, whole, 56);

  DrawChromeText(painter, ProductName(48, 230.5, 9), 2.6);

  // A red-orange accent, the colour of the stars and the experience strip, between name and status.
  QLinearGradient accent(70, 0, 391, 0);
  accent.setColorAt(0.0, QColor(0xc0, 0x10, 0x10, 0));
  accent.setColorAt(0.3, QColor(0xe0, 0x24, 0x14, 230));
  accent.setColorAt(0.7, QColor(0xff, 0x8a, 0x1a, 230));
  accent.setColorAt(1.0, QColor(0xff, 0xa0, 0x20, 0));
  painter.fillRect(QRectF(70, 60, 321, 2), accent);

  const QPainterPath line = TextPathAtCapTop(status, SansFont(15, true, true, 0.3), 230.5, 72);
  DrawOutlinedText(painter, line, QColor(0xee, 0xee, 0xee), QColor(0, 0, 0), 0.9);

  QLinearGradient frame(0, 0, 0, 105);
  frame.setColorAt(0.0, QColor(0x9a, 0x9c, 0xa4));
  frame.setColorAt(1.0, QColor(0x4e, 0x50, 0x56));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QBrush(frame), 1.0));
  painter.drawRect(whole.adjusted(1.5, 1.5, -1.5, -1.5));
  painter.restore();
}

// ---- Star of the new-level window -----------------------------------------------------------------------------

void PaintBigStar(QPainter& painter) {
  painter.fillRect(QRectF(0, 0, 165, 157), Qt::white);
  // With a centre of (82.5, 83) the top point is at y 5, the lower points near y 146 and the side
  // points at x 8.3 and 156.7, inside the 165×157 canvas with room for the 3 px outline and
  // shadow.
  const StarLook red{0.995, 0.88, 0.24, 0.62, QColor(0x33, 0x04, 0x06), 3.0};
  // Outer radius 78: the star is 1.809 radii high and 1.902 wide, which leaves a margin all round.
  DrawBevelledStar(painter, QPointF(82.5, 83), 78, red);
}

// ---- The main window's results, for the previews and the mock-up ----------------------------------------------

struct SampleResults {
  // In each column, index 0 goes in the middle row and index 1 in the bottom row of PaintResults.
  QString today[2];
  QString run[2];
  QString allTime[2];
};

// Labels and frames as the main window draws them over its skin (positions from its layout, in pixels).
void PaintResults(QPainter& painter, const SampleResults& results) {
  // Nine frames, three per column, 16 high and one pixel short of the column width, at 0.5 offsets
  // so 1-px strokes land on whole pixels; each text top sits 2 px below its frame top.
  painter.save();
  PrepareSmooth(painter);
  painter.setPen(QPen(kLabelColour, 1.0));
  painter.setBrush(Qt::NoBrush);
  const qreal columns[3] = {40, 217, 400};
  const qreal widths[3] = {153, 159, 153};
  const qreal frameTops[3] = {75, 93, 111};
  for (int column = 0; column < 3; ++column) {
    for (qreal top : frameTops) {
      painter.drawRect(QRectF(columns[column] + 0.5, top + 0.5, widths[column] - 1, 16));
    }
  }
  QFont font(QString::fromUtf16(kSansFamily));
  font.setPixelSize(11);  // 8.25 pt at 96 dots per inch
  font.setBold(true);
  painter.setFont(font);
  const QString heads[3] = {QStringLiteral("Сегодня:"), QStringLiteral("Текущая чистка:"),
                            QStringLiteral("За все время:")};
  // The arrays decay to pointers, so values[column][0] and [1] read the SampleResults member for
  // that column.
  const QString* values[3] = {results.today, results.run, results.allTime};
  for (int column = 0; column < 3; ++column) {
    const auto label = [&](qreal top, const QString& text) {
      painter.drawText(QRectF(columns[column], top, widths[column], 17), Qt::AlignHCenter | Qt::AlignTop, text);
    };
    label(77, heads[column]);
    label(95, values[column][0]);
    label(113, values[column][1]);
  }
  painter.restore();
}

// The routine draws from its own origin and anything beyond size is cut off, which lets the
// mock-up show only part of a bar; restore undoes both the translation and the clip before the
// next piece.
void PaintAt(QPainter& painter, QPointF at, QSizeF size, const std::function<void(QPainter&)>& paint) {
  painter.save();
  painter.translate(at);
  painter.setClipRect(QRectF(QPointF(0, 0), size));
  paint(painter);
  painter.restore();
}

// A 1-px black stroke on the outermost pixel ring of a 593-wide window of the given height.
void PaintWindowOutline(QPainter& painter, qreal height) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(0.5, 0.5, 592, height - 1));
  painter.restore();
}

// Skin, then labels, then the three buttons, then the outline, so each later layer covers the
// earlier ones as in the window.
void PaintPreview(QPainter& painter, Skin skin, const SampleResults& results) {
  PaintSkin(painter, skin);
  PaintResults(painter, results);
  PaintAt(painter, kMenuButton.topLeft(), kMenuButton.size(), [](QPainter& p) { PaintMenuLettering(p, Qt::white); });
  PaintAt(painter, kCloseButton.topLeft(), kCloseButton.size(), [](QPainter& p) { PaintCross(p, Qt::white); });
  PaintAt(painter, kShowRateButton.topLeft(), kShowRateButton.size(),
          [](QPainter& p) { PaintDownArrow(p, Qt::white); });
  PaintWindowOutline(painter, 151);
}

// Numbers 1..21 select a routine and any other throws std::out_of_range; routines draw at their
// kSizes size without checking the canvas.
void PaintPicture(QPainter& painter, int index) {
  switch (index) {
    case 1:
      return PaintButtonFace(painter, false);
    case 2:
      return PaintButtonFace(painter, true);
    case 3:
      return PaintCross(painter, Qt::white);
    case 4:
      return PaintCross(painter, kPressedGrey);
    case 5:
      return PaintMenuLettering(painter, Qt::white);
    case 6:
      return PaintMenuLettering(painter, kPressedGrey);
    case 7:
      return PaintExperienceStrip(painter);
    case 8:
      return PaintGroove(painter);
    case 9:
      return PaintRatingBar(painter);
    case 10:
      return PaintRatingPanel(painter);
    case 11:
      return PaintSkin(painter, Skin::kBlack);
    case 12:
      return PaintDownArrow(painter, Qt::white);
    case 13:
      return PaintDownArrow(painter, kPressedGrey);
    case 14:
      return PaintSplash(painter, QStringLiteral("Идет загрузка..."));
    case 15:
      return PaintSplash(painter, QStringLiteral("Идет чистка..."));
    case 16:
      return PaintSkin(painter, Skin::kModernBlack);
    case 17:
      return PaintSkin(painter, Skin::kNewBlack);
    case 18:
      return PaintBigStar(painter);
    case 19:
      return PaintSplash(painter, QStringLiteral("Проверка обновлений..."));
    case 20:
      return PaintPreview(painter, Skin::kNewBlack,
                          {{QStringLiteral("Освобождено 152,4 МБ"), QStringLiteral("Удалено 1287 файлов")},
                           {QStringLiteral("Освобождено 48,7 МБ"), QStringLiteral("Удалено 312 файлов")},
                           {QStringLiteral("Освобождено 2318,6 МБ"), QStringLiteral("Удалено 25904 файлов")}});
    case 21:
      return PaintPreview(painter, Skin::kModernBlack,
                          {{QStringLiteral("Освобождено 486,2 МБ"), QStringLiteral("Удалено 3914 файлов")},
                           {QStringLiteral("Освобождено 271,5 МБ"), QStringLiteral("Удалено 1706 файлов")},
                           {QStringLiteral("Освобождено 5120,9 МБ"), QStringLiteral("Удалено 48317 файлов")}});
    default:
      throw std::out_of_range("no such picture");
  }
}

}  // namespace

QSize PictureSize(int index) {
  // Bad numbers throw here, before kSizes is read and before DrawPicture makes a canvas.
  if (index < 1 || index > kPictureCount) throw std::out_of_range("no such picture");
  return kSizes[index - 1];
}

QImage DrawPicture(int index, qreal dpr) {
  // The canvas starts black, so any pixel a routine leaves unpainted stays black.
  QImage image = NewCanvas(PictureSize(index), dpr, Qt::black);
  QPainter painter(&image);
  PaintPicture(painter, index);
  painter.end();
  return image;
}

// The only transparent canvas; size is in device pixels, at dpr 1. Icons of 24 px or less get a
// fixed half-pixel inset, larger ones 4 %, so 256 gives 10.24. The corner radius is 20 % of size,
// and the rim is drawn inset by half its width so it stays inside the tile.
QImage DrawIcon(int size) {
  QImage image = NewTransparentCanvas(QSize(size, size), 1.0);
  QPainter painter(&image);
  PrepareSmooth(painter);
  const qreal s = size;
  const qreal inset = s <= 24 ? 0.5 : s * 0.04;
  const QRectF tile(inset, inset, s - 2 * inset, s - 2 * inset);
  const qreal corner = s * 0.2;

  QLinearGradient body(0, tile.top(), 0, tile.bottom());
  body.setColorAt(0.0, QColor(0x4a, 0x4c, 0x53));
  body.setColorAt(0.5, QColor(0x1c, 0x1d, 0x21));
  body.setColorAt(1.0, QColor(0x0a, 0x0a, 0x0c));
  painter.setPen(Qt::NoPen);
  painter.setBrush(body);
  painter.drawRoundedRect(tile, corner, corner);

  QPainterPath tilePath;
  tilePath.addRoundedRect(tile, corner, corner);
  // The clip keeps the gloss ellipse inside the rounded tile and is turned off again before the
  // rim.
  painter.setClipPath(tilePath);
  QLinearGradient gloss(0, tile.top(), 0, tile.top() + tile.height() * 0.5);
  gloss.setColorAt(0.0, QColor(255, 255, 255, 80));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
  painter.setBrush(gloss);
  painter.drawEllipse(QPointF(s / 2, tile.top() - s * 0.35), s * 0.75, s * 0.8);
  painter.setClipping(false);

  const qreal rimWidth = qMax(1.0, s / 48);
  QLinearGradient rim(0, tile.top(), 0, tile.bottom());
  rim.setColorAt(0.0, QColor(0xd0, 0xd3, 0xda));
  rim.setColorAt(1.0, QColor(0x50, 0x52, 0x58));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QBrush(rim), rimWidth));
  const qreal half = rimWidth / 2;
  painter.drawRoundedRect(tile.adjusted(half, half, -half, -half), corner - half, corner - half);

  const StarLook red{0.995, 0.9, 0.28, 0.64, QColor(0x2a, 0x02, 0x04), qMax(0.8, s / 64)};
  // The star sits a little below the middle: at 64 px its centre is (32, 34.24), radius 23.68,
  // outline width 1.
  DrawBevelledStar(painter, QPointF(s / 2, s * 0.535), s * 0.37, red);
  painter.end();
  return image;
}

// skinIndex is passed straight to PaintPicture and clipped to the top 593×151. Below it come the
// rating panel from y 151 and a groove with the experience strip along the bottom of the 241-row
// image. The widths given to place clip bars to show a value: 290 of 581 for the rating bar, 352
// of 587 for the strip.
QImage DrawMainWindowMockup(int skinIndex, qreal dpr) {
  QImage image = NewCanvas(QSize(593, 241), dpr, Qt::black);
  QPainter painter(&image);
  PaintAt(painter, QPointF(0, 0), QSizeF(593, 151), [skinIndex](QPainter& p) { PaintPicture(p, skinIndex); });
  PaintResults(painter, {{QStringLiteral("Освобождено 152,4 МБ"), QStringLiteral("Удалено 1287 файлов")},
                         {QStringLiteral("Освобождено 48,7 МБ"), QStringLiteral("Удалено 312 файлов")},
                         {QStringLiteral("Освобождено 2318,6 МБ"), QStringLiteral("Удалено 25904 файлов")}});
  // Each picture is clipped to the given width and to its own height from PictureSize.
  const auto place = [&painter](int index, QPointF at, qreal width) {
    const QSize size = PictureSize(index);
    PaintAt(painter, at, QSizeF(width, size.height()), [index](QPainter& p) { PaintPicture(p, index); });
  };
  place(5, kMenuButton.topLeft(), 55);
  place(3, kCloseButton.topLeft(), 15);
  place(10, QPointF(1, 151), 591);
  place(9, QPointF(6, 180), 290);  // a rating of 250 MB: half the bar
  // The panel's close button: panel top 151 plus 6, centred at (579.5, 164.5), where
  // PaintRatingPanel darkens at (578.5, 13.5) once the panel is shifted by (1, 151).
  place(3, QPointF(572, 157), 15);
  // The groove ends on the last row, 226 + 15 = 241, and the strip sits 2 px in from its left and
  // top.
  place(8, QPointF(1, 226), 591);
  place(7, QPointF(3, 228), 352);  // 60 % of the way to the next level
  PaintWindowOutline(painter, 241);
  painter.end();
  return image;
}

}  // namespace imagegen
