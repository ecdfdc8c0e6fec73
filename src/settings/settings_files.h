#pragma once

#include <QString>

namespace quovix {

// The section of options.dat, chr.dat and planer.dat that holds their general keys, and the
// section of options.dat for automatic starts.
inline const QString kGeneralSection = QStringLiteral("general");
inline const QString kAutoloadSection = QStringLiteral("autoload");

// The files the program keeps in its folder, by the names every part uses.
class SettingsFiles {
 public:
  explicit SettingsFiles(QString programFolder) : programFolder_(std::move(programFolder)) {}

  QString programFolder() const { return programFolder_; }
  QString folder() const { return programFolder_ + QStringLiteral("/settings"); }
  QString options() const { return folder() + QStringLiteral("/options.dat"); }
  QString character() const { return folder() + QStringLiteral("/chr.dat"); }
  QString planner() const { return folder() + QStringLiteral("/planer.dat"); }
  QString cleanLog() const { return folder() + QStringLiteral("/CleanLog.dat"); }
  QString updateInfo() const { return programFolder_ + QStringLiteral("/info.dat"); }

 private:
  QString programFolder_;
};

}  // namespace quovix
