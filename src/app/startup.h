#pragma once

namespace quovix {

struct MainModule;
class Windows;

// One start of the program, from the single-instance test to the main window on screen.
//
// Each step is a virtual member so that a test can watch the order of a whole run; the
// steps themselves live with their subsystems.
class Startup {
 public:
  Startup(MainModule& m, Windows& windows) : m_(m), windows_(windows) {}
  virtual ~Startup() = default;

  // The whole start-up up to the level-up chain, which ends in ShowMainWindow.
  void Main();
  // The tail of the start-up: day statistics, the exit gates of automatic starts, the update
  // check and the main window. Runs once, at the end of the level-up chain.
  void ShowMainWindow();

 protected:
  virtual void CheckPrevInstance();
  virtual void CheckFreeSpace();
  virtual void ParseCommandLine();
  virtual void EnsureSettingsFolder();
  virtual void CountRun();
  virtual void LoadCharacter();
  virtual void FindTempFolders();
  virtual void InitLevelTable();
  virtual void RunClean();
  virtual void SaveAllCleanedSpace();
  // Ends by running CheckLevelUp.
  virtual void AwardExperience();
  // Ends by running ShowMainWindow.
  virtual void CheckLevelUp();
  virtual void SaveAllCleanedFiles();
  virtual void UpdateDayStats();
  virtual void ExitIfResultHidden();
  virtual void ExitIfNothingFreed();
  virtual void CheckUpdates();

  // The clean step of Main: manual starts always clean; automatic starts obey the
  // once-per-day rule, and RunClean its own "cleanenabled".
  void CleanStep();
  bool SplashWanted() const;

  MainModule& m_;
  Windows& windows_;
};

}  // namespace quovix
