#pragma once

#include <memory>

#include "app/windows.h"

namespace quovix {

struct MainModule;
class frmCleaner;
class frmSplash;
class frmNew;
class frmNewSkin;
class frmOptions;
class frmStat;
class frmAbout;

// The program's windows. Each is created on its first use, which runs its set-up, and lives
// until the program ends; closing a window only hides it.
class QtWindows final : public Windows {
 public:
  explicit QtWindows(MainModule& m);
  ~QtWindows() override;

  bool SplashVisible() override;
  void ShowSplash() override;
  void HideSplash() override;
  void SetSplashPicture(int image) override;
  void SetNewLevelText(const QString& experienceLine, const QString& levelLine) override;
  void ShowNewLevelModal() override;
  void SetNewSkinName(const QString& name) override;
  void SetNewSkinPreview(int image) override;
  void ShowNewSkinModal() override;
  void DrawRateBar() override;
  void DrawExpBar() override;
  void SkinButtons() override;
  void ShowCleanInfo() override;
  void ShowMain() override;
  void PlayExpBar() override;

  frmCleaner& Cleaner();
  frmSplash& Splash();
  frmNew& NewLevel();
  frmNewSkin& NewSkin();
  frmOptions& Options();
  frmStat& Stat();
  frmAbout& About();

 private:
  MainModule& m_;
  std::unique_ptr<frmCleaner> cleaner_;
  std::unique_ptr<frmSplash> splash_;
  std::unique_ptr<frmNew> newLevel_;
  std::unique_ptr<frmNewSkin> newSkin_;
  std::unique_ptr<frmOptions> options_;
  std::unique_ptr<frmStat> stat_;
  std::unique_ptr<frmAbout> about_;
  bool mainShown_ = false;
};

}  // namespace quovix
