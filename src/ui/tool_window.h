#pragma once

#include <QDialog>

namespace quovix {

class ImageList;
class SkinButton;

// Makes `window` a fixed tool window: caption, program icon, a client area of the given
// size in twips, no minimise or maximise box, no taskbar button. Closing it only hides it.
void SetUpToolWindow(QDialog& window, const QString& caption, int widthTwips, int heightTwips);

// A skinned push button of a dialog, placed in twips, 1500 x 375 like every one of them.
SkinButton* PlaceSkinButton(QWidget& window, const QString& caption, int leftTwips, int topTwips);

// Gives a skinned button the faces every dialog button wears: pictures 1 and 2 of the store.
void DressSkinButton(SkinButton& button, const ImageList& pictures);

// Centres a top-level window on its screen.
void CentreOnScreen(QWidget& window);

}  // namespace quovix
