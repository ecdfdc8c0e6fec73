// The pictures of the main window's picture store, the program icon and a check-up mock-up.
#pragma once

#include <QImage>
#include <QSize>

namespace imagegen {

// Number of pictures in the store; they are numbered from 1.
inline constexpr int kPictureCount = 21;

// Size in logical pixels of picture n (1..kPictureCount).
QSize PictureSize(int index);

// Picture n drawn at dpr device pixels per logical pixel (1 or 2), opaque.
QImage DrawPicture(int index, qreal dpr);

// The program icon, size × size pixels, transparent outside its tile.
QImage DrawIcon(int size);

// The whole main window (593 × 241) with the rating panel open, a part-filled rating bar and
// experience strip, in the skin whose background is picture skinIndex. Not part of the store:
// it shows whether the pictures sit together well.
QImage DrawMainWindowMockup(int skinIndex, qreal dpr);

}  // namespace imagegen
