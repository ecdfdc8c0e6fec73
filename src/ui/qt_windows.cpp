#include "ui/qt_windows.h"

#include "app/main_module.h"
#include "ui/frm_cleaner.h"
#include "ui/frm_rewards.h"
#include "ui/frm_splash.h"

namespace quovix {

QtWindows::QtWindows(MainModule& m) : m_(m) {}
QtWindows::~QtWindows() = default;

frmCleaner& QtWindows::Cleaner() {
  if (!cleaner_) cleaner_ = std::make_unique<frmCleaner>(m_);
  return *cleaner_;
}

frmSplash& QtWindows::Splash() {
  // The splash takes its pictures from the main window's store, so the main window comes first.
  Cleaner();
  if (!splash_) splash_ = std::make_unique<frmSplash>();
  return *splash_;
}

frmNew& QtWindows::NewLevel() {
  if (!newLevel_) newLevel_ = std::make_unique<frmNew>();
  return *newLevel_;
}

frmNewSkin& QtWindows::NewSkin() {
  if (!newSkin_) newSkin_ = std::make_unique<frmNewSkin>();
  return *newSkin_;
}

bool QtWindows::SplashVisible() { return Splash().isVisible(); }

void QtWindows::ShowSplash() {
  frmSplash& splash = Splash();
  splash.show();
  splash.repaint();
}

void QtWindows::HideSplash() { Splash().hide(); }
void QtWindows::SetSplashPicture(int image) { Splash().SetPicture(image); }

void QtWindows::SetNewLevelText(const QString& experienceLine, const QString& levelLine) {
  NewLevel().Label4->setText(experienceLine);
  NewLevel().Label5->setText(levelLine);
}

void QtWindows::ShowNewLevelModal() { NewLevel().exec(); }
void QtWindows::SetNewSkinName(const QString& name) { NewSkin().Label1->setText(name); }
void QtWindows::SetNewSkinPreview(int /*image*/) { NewSkin(); }
void QtWindows::ShowNewSkinModal() { NewSkin().exec(); }
void QtWindows::DrawRateBar() { Cleaner(); }
void QtWindows::DrawExpBar() { Cleaner(); }
void QtWindows::SkinButtons() {}
void QtWindows::ShowCleanInfo() { Cleaner().ShowCleanInfo(); }
void QtWindows::ShowMain() { Cleaner().show(); }
void QtWindows::PlayExpBar() { Cleaner().PlayExpBar(); }

}  // namespace quovix
