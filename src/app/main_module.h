#pragma once

#include "app/program_state.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "settings/ini.h"
#include "settings/settings_files.h"

namespace quovix {

// The shared module of the program: its state and the platform the procedures act on.
// Tests build one fresh per run, with platform doubles.
struct MainModule {
  MainModule(const platform::Clock& clock, platform::Folders& folders, platform::Process& process)
      : clock(clock), folders(folders), process(process), files(folders.programFolder()) {}

  // Reads a key of options.dat.
  QString Option(const QString& section, const QString& key, const QString& defaultValue) const {
    return ReadIni(files.options(), section, key, defaultValue);
  }

  // The two kinds of switch in options.dat, both "True" by default: one that is on only while
  // it reads exactly "True", and one that only reading exactly "False" turns off.
  bool SwitchOn(const QString& section, const QString& key) const {
    return Option(section, key, QStringLiteral("True")) == QLatin1String("True");
  }
  bool SwitchOff(const QString& section, const QString& key) const {
    return Option(section, key, QStringLiteral("True")) == QLatin1String("False");
  }

  ProgramState state;
  const platform::Clock& clock;
  platform::Folders& folders;
  platform::Process& process;
  const SettingsFiles files;
};

}  // namespace quovix
