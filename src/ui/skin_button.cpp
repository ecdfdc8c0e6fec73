/*
 * Draws the skinned push button and wires its window-wide keys. Each key flag owns QShortcut
 * objects, parented to the button, that click it when the key is pressed anywhere in its window.
 * Painting uses the platform push button until a face picture is set. After that it draws the face
 * scaled to the button, the caption and a focus outline.
 */
#include "ui/skin_button.h"

#include <QPainter>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/fonts.h"

namespace quovix {

namespace {

// Caption colours on the dark face pictures.
constexpr QRgb kCaptionColor = 0xF0F0F0;
constexpr QRgb kDisabledCaptionColor = 0x808080;
constexpr QRgb kFocusColor = 0xB0B0B0;

QShortcut* windowKey(SkinButton* button, Qt::Key key) {
  // Window-wide, so the key works whichever control of the dialog holds the focus; the
  // shortcut goes quiet with the button when it is hidden or disabled.
  auto* shortcut = new QShortcut(QKeySequence(key), button);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
  return shortcut;
}

}  // namespace

QFont SkinButtonFont() { return ArialFont(8.25); }

SkinButton::SkinButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  setText(caption);
  setFont(SkinButtonFont());
  setFocusPolicy(Qt::StrongFocus);
}

void SkinButton::setPicStd(const QPixmap& picture) {
  picStd_ = picture;
  update();
}

void SkinButton::setPicDown(const QPixmap& picture) {
  picDown_ = picture;
  update();
}

void SkinButton::setAkeyreturn(bool on) {
  // The early return keeps one shortcut per key. Two shortcuts on the same key in one window would
  // make Qt report them as ambiguous instead of activated.
  if (on == akeyreturn()) return;
  if (on) {
    returnKeys_ = windowKey(this, Qt::Key_Return);
    // Return is the main keyboard's key and Enter the keypad's. akeyreturn looks only at
    // returnKeys_, since both shortcuts are made and deleted together.
    enterKey_ = windowKey(this, Qt::Key_Enter);
  } else {
    delete returnKeys_;
    delete enterKey_;
    returnKeys_ = enterKey_ = nullptr;
  }
}

void SkinButton::setAkeyescape(bool on) {
  if (on == akeyescape()) return;
  if (on) {
    escapeKey_ = windowKey(this, Qt::Key_Escape);
  } else {
    delete escapeKey_;
    escapeKey_ = nullptr;
  }
}

// 100 x 25, the catalogue size of button faces 1 and 2.
QSize SkinButton::sizeHint() const { return QSize(100, 25); }

void SkinButton::paintEvent(QPaintEvent*) {
  if (picStd_.isNull()) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    if (isDown()) option.state |= QStyle::State_Sunken;
    painter.drawControl(QStyle::CE_PushButton, option);
    return;
  }

  QPainter painter(this);
  const bool down = isDown();
  // Without a pressed face, the standard face is drawn while the button is held.
  const QPixmap& face = down && !picDown_.isNull() ? picDown_ : picStd_;
  painter.drawPixmap(rect(), face);

  // The caption sinks by a pixel while the button is held down.
  const QRect captionRect = down ? rect().translated(1, 1) : rect();
  painter.setPen(QColor::fromRgb(isEnabled() ? kCaptionColor : kDisabledCaptionColor));
  painter.drawText(captionRect, Qt::AlignCenter, text());

  if (hasFocus()) {
    QPen pen(QColor::fromRgb(kFocusColor));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    // On a 100 x 25 button this outlines x 3 to 96 and y 3 to 21, which leaves three pixels to
    // each edge. A stroked rect is one pixel wider and taller than its QRect.
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
  }
}

}  // namespace quovix
