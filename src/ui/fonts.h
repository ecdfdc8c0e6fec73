#pragma once

#include <QFont>

namespace quovix {

// The font the windows are laid out for: Liberation Sans, which has Arial's metrics and
// Cyrillic letters, and stands in for MS Sans Serif on the buttons as well.
inline QFont ArialFont(qreal points, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace quovix
