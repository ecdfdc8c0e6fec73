#include "ui/qt_windows.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>

#include "app/main_module.h"
#include "ui/frm_about.h"
#include "ui/frm_cleaner.h"
#include "ui/frm_options.h"
#include "ui/frm_rewards.h"
#include "ui/frm_splash.h"
#include "ui/frm_stat.h"
#include "ui/skin_button.h"
#include "ui/tool_window.h"

namespace quovix {

namespace {

// How long the start-up waits for the window system to put the splash on screen.
constexpr int kSplashExposeWaitMs = 500;

}  // namespace

QtWindows::QtWindows(MainModule& m) : m_(m) {}
QtWindows::~QtWindows() = default;

frmCleaner& QtWindows::Cleaner() {
  if (!cleaner_) {
    cleaner_ = std::make_unique<frmCleaner>(m_);
    QObject::connect(cleaner_.get(), &frmCleaner::PopupMenuRequested, cleaner_.get(), [this](const QPoint& pos) {
      // The menu belongs to the settings dialog; an empty menu has nothing to show.
      QMenu* menu = Options().mMain;
      if (!menu->isEmpty()) menu->popup(pos);
    });
  }
  return *cleaner_;
}

frmSplash& QtWindows::Splash() {
  // The splash takes its pictures from the main window's store, so the main window comes first.
  frmCleaner& cleaner = Cleaner();
  if (!splash_) splash_ = std::make_unique<frmSplash>(cleaner.ImageList1());
  return *splash_;
}

frmNew& QtWindows::NewLevel() {
  if (!newLevel_) newLevel_ = std::make_unique<frmNew>(Cleaner().ImageList1());
  return *newLevel_;
}

frmNewSkin& QtWindows::NewSkin() {
  if (!newSkin_) newSkin_ = std::make_unique<frmNewSkin>(Cleaner().ImageList1());
  return *newSkin_;
}

frmOptions& QtWindows::Options() {
  if (!options_) options_ = std::make_unique<frmOptions>();
  return *options_;
}

frmStat& QtWindows::Stat() {
  if (!stat_) stat_ = std::make_unique<frmStat>();
  return *stat_;
}

frmAbout& QtWindows::About() {
  if (!about_) about_ = std::make_unique<frmAbout>();
  return *about_;
}

bool QtWindows::SplashVisible() { return Splash().isVisible(); }

void QtWindows::ShowSplash() {
  frmSplash& splash = Splash();
  CentreOnScreen(splash);
  splash.show();
  // The start-up goes on without the event loop; let the window system map the splash first
  // so that it is on screen during the clean, not only afterwards.
  const QDeadlineTimer deadline(kSplashExposeWaitMs);
  while (splash.windowHandle() && !splash.windowHandle()->isExposed() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  }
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
void QtWindows::SetNewSkinPreview(int image) {
  NewSkin().PicSkin->SetPicture(Cleaner().ImageList1().Picture(image), image);
}
void QtWindows::ShowNewSkinModal() { NewSkin().exec(); }
void QtWindows::DrawRateBar() { Cleaner().DrawRateBar(); }
void QtWindows::DrawExpBar() { Cleaner().DrawExpBar(); }

void QtWindows::SkinButtons() {
  const ImageList& pictures = Cleaner().ImageList1();
  for (SkinButton* button : {Options().okButton, Options().cancelButton, Stat().okButton, About().okButton})
    DressSkinButton(*button, pictures);
}

void QtWindows::ShowCleanInfo() { Cleaner().ShowCleanInfo(); }

void QtWindows::ShowMain() {
  frmCleaner& cleaner = Cleaner();
  if (!mainShown_) {
    cleaner.CentreOnScreen();
    mainShown_ = true;
  }
  cleaner.show();
  cleaner.raise();
  cleaner.activateWindow();
}

void QtWindows::PlayExpBar() { Cleaner().PlayExpBar(); }

}  // namespace quovix
