#pragma once

#include <QString>

namespace quovix::platform {

// Where the program lives and which folders it cleans.
class Folders {
 public:
  virtual ~Folders() = default;
  // The one folder that holds settings/ and info.dat, without a trailing "/".
  virtual QString programFolder() const = 0;
  // The running executable's own file, whatever it is named.
  virtual QString executableFile() const = 0;
  // The help file "Quovix Help.chm" (it may not exist).
  virtual QString helpFile() const = 0;
  // The user's temporary folder, or empty text when there is none.
  virtual QString userTempFolder() const = 0;
  // The system-wide temporary folder that survives restarts, or empty text when it does not exist.
  virtual QString secondTempFolder() const = 0;
};

// The folders of this machine, as the running executable and the environment name them.
//
// Portable layout: the executable's own folder is the program folder. Installed layout
// (the executable in <prefix>/bin beside an existing <prefix>/share/quovix): the program
// folder is $XDG_DATA_HOME/quovix, created when missing.
class LinuxFolders final : public Folders {
 public:
  LinuxFolders();
  QString programFolder() const override { return programFolder_; }
  QString executableFile() const override { return executableFile_; }
  QString helpFile() const override { return helpFile_; }
  QString userTempFolder() const override;
  QString secondTempFolder() const override;

 private:
  QString executableFile_;
  QString programFolder_;
  QString helpFile_;
};

// Folders fixed by the caller (tests, benchmarks, scratch runs).
class FixedFolders final : public Folders {
 public:
  QString program;
  QString executable;
  QString help;
  QString userTemp;
  QString secondTemp;

  QString programFolder() const override { return program; }
  QString executableFile() const override { return executable; }
  QString helpFile() const override { return help; }
  QString userTempFolder() const override { return userTemp; }
  QString secondTempFolder() const override { return secondTemp; }
};

}  // namespace quovix::platform
