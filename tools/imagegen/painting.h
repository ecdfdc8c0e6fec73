// Drawing pieces shared by the pictures: chrome and outlined lettering, bevelled stars, gloss.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

namespace imagegen {

// The family every lettering is set in; it has Cyrillic, bold and bold italic.
inline constexpr char16_t kSansFamily[] = u"Liberation Sans";

// A font of the lettering family at a size in logical pixels.
QFont SansFont(qreal pixelSize, bool bold, bool italic, qreal letterSpacing = 0);

// An opaque canvas of the given logical size, stored at dpr device pixels per logical pixel.
QImage NewCanvas(QSize logical, qreal dpr, QColor fill);

// A transparent canvas, for the icon only (the picture store holds opaque pictures).
QImage NewTransparentCanvas(QSize logical, qreal dpr);

// A painter with antialiasing on, the way every picture is drawn unless it asks otherwise.
void PrepareSmooth(QPainter& painter);

// The outline of text, moved so that its ink box is centred on the given point.
QPainterPath CentredTextPath(const QString& text, const QFont& font, QPointF centre);

// The outline of text, with its ink box centred horizontally on centreX and its cap line at capTop.
QPainterPath TextPathAtCapTop(const QString& text, const QFont& font, qreal centreX, qreal capTop);

// A five-pointed star with one point straight up.
QPainterPath StarPath(QPointF centre, qreal outerRadius, qreal innerRadius);

// Colours of a bevelled star: hue and saturation of its faces, and its outline.
struct StarLook {
  qreal hue;         // 0..1
  qreal saturation;  // 0..1
  qreal darkest;     // lightness of the face turned furthest from the light
  qreal lightest;    // lightness of the face turned towards the light
  QColor outline;
  qreal outlineWidth;
};

// A star of ten flat faces rising to its centre, lit from the top left, with a gloss and an outline.
void DrawBevelledStar(QPainter& painter, QPointF centre, qreal outerRadius, const StarLook& look);

// Chrome lettering: dark halo, extruded dark sides, a sky-and-horizon gradient face and a thin edge.
void DrawChromeText(QPainter& painter, const QPainterPath& text, qreal depth);

// White lettering with a dark outline and a soft shadow, readable on any face.
void DrawOutlinedText(QPainter& painter, const QPainterPath& text, QColor fill, QColor outline, qreal outlineWidth);

// Darkens a round area towards pure black at its centre, where black-backed buttons sit on a skin.
void DarkenAround(QPainter& painter, QPointF centre, qreal radius, qreal coreFraction);

// Darkens a rectangle softly, with edges that fade out over the given width.
void DarkenBand(QPainter& painter, const QRectF& band, qreal fade, int alpha);

// Runs paint on a layer over area (in the painter's coordinates), then keeps of the layer only as much
// as the alpha of mask says, so that a gloss or a pattern can fade out towards chosen edges.
void PaintFaded(QPainter& painter, const QRectF& area, const QGradient& mask,
                const std::function<void(QPainter&)>& paint);

// A horizontal mask for PaintFaded: clear outside [fadeOutLeft, fadeOutRight], full over [fullLeft, fullRight].
QLinearGradient SideFade(qreal fadeOutLeft, qreal fullLeft, qreal fullRight, qreal fadeOutRight);

// Colour between a and b at t (0 gives a).
QColor Mix(const QColor& a, const QColor& b, qreal t);

}  // namespace imagegen
