#pragma once

#include <QRect>

namespace quovix {

// The window layouts are drawn in twips: 15 twips make one device-independent pixel, and Qt
// scales pixels for high-DPI screens.
inline constexpr int kTwipsPerPixel = 15;

// The nearest whole pixel for a length or position in twips (halves away from zero).
constexpr int TwipsToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// A rectangle given in twips, in pixels.
constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace quovix
