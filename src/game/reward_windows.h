#pragma once

#include <QString>

namespace quovix {

// What the level-up chain needs of the windows: the splash window's visibility and the two
// modal reward windows (new level, new skin).
class RewardWindows {
 public:
  virtual ~RewardWindows() = default;
  // Whether the splash window is on screen; asking creates it (and the main window), hidden.
  virtual bool SplashVisible() = 0;
  virtual void HideSplash() = 0;
  // Fills the two text lines of the new-level window.
  virtual void SetNewLevelText(const QString& experienceLine, const QString& levelLine) = 0;
  // Shows the new-level window modally and returns once it is hidden.
  virtual void ShowNewLevelModal() = 0;
  // Sets the skin name of the new-skin window.
  virtual void SetNewSkinName(const QString& name) = 0;
  // Sets the preview picture of the new-skin window to picture `image` of the picture store.
  virtual void SetNewSkinPreview(int image) = 0;
  // Shows the new-skin window modally and returns once it is hidden.
  virtual void ShowNewSkinModal() = 0;
};

}  // namespace quovix
