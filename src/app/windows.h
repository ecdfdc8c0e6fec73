#pragma once

#include "game/reward_windows.h"

namespace quovix {

// The windows as the start-up sequence sees them. Each window exists at most once; it is
// created on first use, which runs its set-up, and closing it only hides it.
class Windows : public RewardWindows {
 public:
  // Shows the splash window (not modal) and repaints it at once.
  virtual void ShowSplash() = 0;
  // Sets the splash picture to picture `image` of the main window's picture store.
  virtual void SetSplashPicture(int image) = 0;
  // Cut the rating bar and the experience bar of the (still hidden) main window.
  virtual void DrawRateBar() = 0;
  virtual void DrawExpBar() = 0;
  // Gives the push buttons of the dialogs their faces; creates those dialogs, hidden.
  virtual void SkinButtons() = 0;
  // Fills the result labels of the main window.
  virtual void ShowCleanInfo() = 0;
  // Shows the main window, not modal.
  virtual void ShowMain() = 0;
  // Starts the growth animation of the experience bar.
  virtual void PlayExpBar() = 0;
};

}  // namespace quovix
