/*
 * Provides the drawing helpers the pictures share: fonts and canvases sized by a device pixel
 * ratio, text turned into paths placed by its ink box or cap line, a ten-vertex star outline and
 * its lit bevelled rendering, layered lettering, and soft darkening shapes. Canvases come back
 * with their device pixel ratio set, so callers draw in logical pixels and QPainter scales to
 * device pixels. SideFade builds a horizontal alpha ramp that PaintFaded uses to trim an
 * off-screen layer before compositing it. The Draw and Darken helpers wrap their state changes in
 * save and restore, so the caller's pen, brush and clip come back unchanged.
 */
#include "painting.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QVector3D>
#include <QtMath>

namespace imagegen {

// pixelSize is rounded to whole pixels because setPixelSize takes an int, so 15.5 becomes 16.
// NoFontMerging stops Qt from filling missing characters from other families. A letterSpacing of
// zero leaves the family's own spacing; any other value adds that many pixels after each
// character.
QFont SansFont(qreal pixelSize, bool bold, bool italic, qreal letterSpacing) {
  QFont font(QString::fromUtf16(kSansFamily));
  font.setPixelSize(qRound(pixelSize));
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferNoHinting);  // paths are scaled for 2x; hinting would move them
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
  if (letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  return font;
}

// The backing image holds logical times dpr device pixels, so 593×151 at dpr 2 is 1186×302;
// setting the ratio lets painters keep working in logical coordinates. RGB32 has no alpha channel,
// so the fill and everything painted later is stored opaque.
QImage NewCanvas(QSize logical, qreal dpr, QColor fill) {
  QImage image(logical * dpr, QImage::Format_RGB32);
  image.setDevicePixelRatio(dpr);
  image.fill(fill);
  return image;
}

// Premultiplied ARGB keeps alpha, and the transparent fill means only what is painted afterwards
// shows.
QImage NewTransparentCanvas(QSize logical, qreal dpr) {
  QImage image(logical * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  return image;
}

// Sets the hints without save, so they stay on the painter until the caller restores or resets it.
void PrepareSmooth(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// addText puts the baseline at y = 0, so the raw path sits mostly above the origin; translating by
// centre minus the bounding-box centre moves the actual ink, not the font's line box, onto centre.
QPainterPath CentredTextPath(const QString& text, const QFont& font, QPointF centre) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  return path.translated(centre - path.boundingRect().center());
}

// The horizontal position comes from the ink box of the whole text, the vertical one from the
// probe glyph: if the H's path top is at -11.5, capHeight is 11.5 and a capTop of 7 puts the
// baseline at 18.5.
QPainterPath TextPathAtCapTop(const QString& text, const QFont& font, qreal centreX, qreal capTop) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  // Centre on the ink, but place vertically by the cap height so descenders do not shift the line.
  QPainterPath capProbe;
  capProbe.addText(0, 0, font, QStringLiteral("H"));
  const qreal capHeight = -capProbe.boundingRect().top();
  return path.translated(centreX - path.boundingRect().center().x(), capTop + capHeight);
}

// Even k use the outer radius and odd k the inner one, every 36 degrees from -90, which in Qt's
// y-down space points straight up; k = 1 lands at -54 degrees on the inner radius. Equal radii
// give a regular decagon.
QPainterPath StarPath(QPointF centre, qreal outerRadius, qreal innerRadius) {
  QPainterPath path;
  for (int k = 0; k < 10; ++k) {
    const qreal angle = qDegreesToRadians(-90.0 + 36.0 * k);
    const qreal radius = k % 2 == 0 ? outerRadius : innerRadius;
    const QPointF vertex = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    if (k == 0) {
      path.moveTo(vertex);
    } else {
      path.lineTo(vertex);
    }
  }
  path.closeSubpath();
  return path;
}

// The layer is area's size in device pixels at the painter's ratio, translated so paint draws in
// the same coordinates as painter. DestinationIn then multiplies everything drawn by the mask's
// alpha over area, clearing it where the mask is transparent, so the mask's x values are in
// painter coordinates too, not relative to area.
void PaintFaded(QPainter& painter, const QRectF& area, const QGradient& mask,
                const std::function<void(QPainter&)>& paint) {
  const qreal dpr = painter.device()->devicePixelRatio();
  QImage layer((area.size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(dpr);
  layer.fill(Qt::transparent);
  QPainter layerPainter(&layer);
  PrepareSmooth(layerPainter);
  layerPainter.translate(-area.topLeft());
  paint(layerPainter);
  layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  layerPainter.fillRect(area, mask);
  layerPainter.end();
  painter.drawImage(area.topLeft(), layer);
}

// Stops are fractions of the span from fadeOutLeft to fadeOutRight: SideFade(20, 170, 421, 545)
// has span 525, so alpha climbs from 0 at x 20 to full at 150/525 ≈ 0.286, stays full to 401/525 ≈
// 0.764 and is 0 again at 545. Only alpha matters to PaintFaded, so the colour is black
// throughout. Equal fadeOutLeft and fadeOutRight would divide by zero.
QLinearGradient SideFade(qreal fadeOutLeft, qreal fullLeft, qreal fullRight, qreal fadeOutRight) {
  QLinearGradient mask(fadeOutLeft, 0, fadeOutRight, 0);
  const qreal span = fadeOutRight - fadeOutLeft;
  mask.setColorAt(0.0, QColor(0, 0, 0, 0));
  mask.setColorAt((fullLeft - fadeOutLeft) / span, QColor(0, 0, 0, 255));
  mask.setColorAt((fullRight - fadeOutLeft) / span, QColor(0, 0, 0, 255));
  mask.setColorAt(1.0, QColor(0, 0, 0, 0));
  return mask;
}

// Each channel, alpha included, is interpolated in floating point; Mix(black, white, 0.25) gives a
// grey a quarter of the way to white.
QColor Mix(const QColor& a, const QColor& b, qreal t) {
  const auto lerp = [t](qreal x, qreal y) { return x + (y - x) * t; };
  return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()), lerp(a.blueF(), b.blueF()),
                          lerp(a.alphaF(), b.alphaF()));
}

// The vertices are recomputed with the same formula as StarPath, so each face triangle shares its
// outer edge with the outline. Order matters: shadow, then inside a clip to the star the mid-tone
// fill, the ten lit faces and the sheen, and only after that clip is restored the outline, so its
// outer half is not cut away.
void DrawBevelledStar(QPainter& painter, QPointF centre, qreal outerRadius, const StarLook& look) {
  // 0.382 is the inner radius of a regular pentagram; a little more makes a plumper star.
  const qreal innerRadius = outerRadius * 0.43;
  QPointF vertices[10];
  for (int k = 0; k < 10; ++k) {
    const qreal angle = qDegreesToRadians(-90.0 + 36.0 * k);
    const qreal radius = k % 2 == 0 ? outerRadius : innerRadius;
    vertices[k] = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
  }
  const QPainterPath star = StarPath(centre, outerRadius, innerRadius);
  // Light comes from the upper left (negative x and y in y-down space) and from in front of the
  // picture.
  const QVector3D light = QVector3D(-0.55f, -0.8f, 0.9f).normalized();

  painter.save();
  PrepareSmooth(painter);
  // A soft drop shadow grounds the star on its face.
  painter.setPen(Qt::NoPen);
  // For an outer radius of 78 the shadow sits about 2.3 px right and 4.7 px below the star.
  painter.fillPath(star.translated(outerRadius * 0.03, outerRadius * 0.06), QColor(0, 0, 0, 70));

  painter.save();
  painter.setClipPath(star, Qt::IntersectClip);
  // The mid-lightness base shows through any gap the faces leave.
  painter.fillPath(star, QColor::fromHslF(look.hue, look.saturation, (look.darkest + look.lightest) / 2));
  for (int k = 0; k < 10; ++k) {
    const QPointF a = vertices[k];
    const QPointF b = vertices[(k + 1) % 10];
    const QPointF edge = b - a;
    // Turning the edge by 90 degrees gives a perpendicular; the dot product with the edge's
    // midpoint direction flips it when it points inwards, so every face leans away from the
    // centre.
    QPointF normal(edge.y(), -edge.x());
    const QPointF middle = (a + b) / 2 - centre;
    if (normal.x() * middle.x() + normal.y() * middle.y() < 0) normal = -normal;
    const qreal length = qSqrt(normal.x() * normal.x() + normal.y() * normal.y());
    // Each face leans outwards from the ridge line; 0.75 sets how steep the bevel is.
    const QVector3D faceNormal = QVector3D(float(normal.x() / length), float(normal.y() / length), 0.75f).normalized();
    // The dot product, in -1..1, is shifted and scaled so that 0.9 maps to 1 and -0.35 to 0;
    // qBound clamps beyond those, so every face turned further from the light takes darkest.
    const qreal lit = qBound(0.0, (QVector3D::dotProduct(faceNormal, light) + 0.35) / 1.25, 1.0);
    const QColor colour =
        QColor::fromHslF(look.hue, look.saturation, look.darkest + (look.lightest - look.darkest) * lit);
    QPainterPath face;
    face.moveTo(centre);
    face.lineTo(a);
    face.lineTo(b);
    face.closeSubpath();
    // The thin stroke in the face's own colour closes the hairline seams between faces.
    painter.setPen(QPen(colour, outerRadius * 0.02 + 0.3));
    painter.setBrush(colour);
    painter.drawPath(face);
  }
  // Gloss: a light sheen over the upper half, as on a lacquered badge.
  QLinearGradient sheen(centre + QPointF(0, -outerRadius), centre + QPointF(0, outerRadius * 0.2));
  sheen.setColorAt(0.0, QColor(255, 255, 255, 110));
  sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sheen);
  painter.drawEllipse(centre + QPointF(-outerRadius * 0.1, -outerRadius * 0.45), outerRadius * 0.95, outerRadius * 0.6);
  painter.restore();

  // Joins whose miter would exceed three pen widths are cut short, keeping the five points from
  // spiking.
  QPen outlinePen(look.outline, look.outlineWidth);
  outlinePen.setJoinStyle(Qt::MiterJoin);
  outlinePen.setMiterLimit(3.0);
  painter.strokePath(star, outlinePen);
  painter.restore();
}

// Layers go back to front around one path: halo rings, extruded sides, gradient face, a clipped
// rim highlight, then a dark edge stroke on top. depth, in logical pixels, scales every offset and
// width, and the halo and sides both lean to the lower right.
void DrawChromeText(QPainter& painter, const QPainterPath& text, qreal depth) {
  const QRectF box = text.boundingRect();
  painter.save();
  PrepareSmooth(painter);

  // Halo: lifts the letters off a busy background without a visible edge.
  for (int ring = 4; ring >= 1; --ring) {
    // Wider rings come first and each ring of alpha 45 stacks on the narrower ones, so the shade
    // is darkest next to the letters; at depth 3 the widths are 10.8, 8.1, 5.4 and 2.7.
    QPen halo(QColor(0, 0, 0, 45), depth * ring * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(text.translated(depth * 0.4, depth * 0.8), halo);
  }

  // Sides: the face pushed back towards the lower right, lit less the deeper it goes.
  const int steps = qMax(2, qRound(depth * 4));
  for (int step = steps; step >= 1; --step) {
    const qreal t = qreal(step) / steps;
    painter.fillPath(text.translated(t * depth * 0.45, t * depth),
                     Mix(QColor(0x5a, 0x5e, 0x68), QColor(0x14, 0x15, 0x19), t));
  }

  // Face: a bright sky above, a dark horizon just below the middle, a warm ground reflection below.
  QLinearGradient face(box.topLeft(), box.bottomLeft());
  face.setColorAt(0.00, QColor(0xff, 0xff, 0xff));
  face.setColorAt(0.22, QColor(0xe9, 0xed, 0xf3));
  face.setColorAt(0.47, QColor(0x9a, 0xa1, 0xad));
  face.setColorAt(0.50, QColor(0x3b, 0x3e, 0x46));
  face.setColorAt(0.58, QColor(0x56, 0x59, 0x61));
  face.setColorAt(0.82, QColor(0xc4, 0xc2, 0xbe));
  face.setColorAt(1.00, QColor(0xf6, 0xf4, 0xef));
  painter.fillPath(text, face);

  // A bright rim along the upper edges of each letter, as light catching a bevel.
  painter.save();
  painter.setClipPath(text, Qt::IntersectClip);
  // The clip keeps the shifted stroke inside the glyphs; because the copy sits lower, only its
  // part near each letter's upper edge falls inside.
  painter.strokePath(text.translated(0.0, depth * 0.35), QPen(QColor(255, 255, 255, 90), depth * 0.5));
  painter.restore();

  // The edge width never drops below 0.6: depth 2 gives 0.56, which is raised to 0.6.
  painter.strokePath(
      text, QPen(QColor(0x12, 0x13, 0x16), qMax(0.6, depth * 0.28), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.restore();
}

// Shadow stroke offset by (0.6, 1.0), then the outline, then the fill over both. Strokes are
// centred on the path, so a pen twice outlineWidth shows outlineWidth outside the letters once the
// fill hides the inner half. The fill runs from fill at the ink top to a 55 % mix towards grey at
// the bottom.
void DrawOutlinedText(QPainter& painter, const QPainterPath& text, QColor fill, QColor outline, qreal outlineWidth) {
  painter.save();
  PrepareSmooth(painter);
  painter.strokePath(text.translated(0.6, 1.0),
                     QPen(QColor(0, 0, 0, 110), outlineWidth * 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.strokePath(text, QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QLinearGradient face(text.boundingRect().topLeft(), text.boundingRect().bottomLeft());
  face.setColorAt(0.0, fill);
  face.setColorAt(1.0, Mix(fill, QColor(0xb8, 0xbc, 0xc4), 0.55));
  painter.fillPath(text, face);
  painter.restore();
}

void DarkenAround(QPainter& painter, QPointF centre, qreal radius, qreal coreFraction) {
  QRadialGradient shade(centre, radius);
  shade.setColorAt(0.0, QColor(0, 0, 0, 255));
  shade.setColorAt(coreFraction, QColor(0, 0, 0, 255));
  // Smooth fall-off, so the shade reads as a vignette rather than a hole.
  for (int step = 1; step < 8; ++step) {
    const qreal t = step / 8.0;
    const qreal eased = 1 - t * t * (3 - 2 * t);
    shade.setColorAt(coreFraction + (1 - coreFraction) * t, QColor(0, 0, 0, qRound(255 * eased)));
  }
  shade.setColorAt(1.0, QColor(0, 0, 0, 0));
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(shade);
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

// The target alpha is split over 16 layers so that where all overlap the coverage equals alpha:
// each gets 1 - (1 - a)^(1/16), about 0.109 for alpha 215. Insets run from about -fade/2 to
// +fade/2, so with fade 18 the outermost layer reaches 8.4 px beyond band and the innermost stays
// 8.4 px inside it, and alpha builds up across that width.
void DarkenBand(QPainter& painter, const QRectF& band, qreal fade, int alpha) {
  painter.save();
  PrepareSmooth(painter);
  painter.setPen(Qt::NoPen);
  // Stacked translucent rounded rectangles make a soft-edged shade without a mask image.
  constexpr int kLayers = 16;
  const qreal layerAlpha = 1.0 - qPow(1.0 - alpha / 255.0, 1.0 / kLayers);
  for (int layer = 0; layer < kLayers; ++layer) {
    const qreal inset = fade * (layer + 0.5) / kLayers - fade / 2;
    const QRectF rect = band.adjusted(inset, inset, -inset, -inset);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, layerAlpha));
    painter.drawRoundedRect(rect, fade, fade);
  }
  painter.restore();
}

}  // namespace imagegen
