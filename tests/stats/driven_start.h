#pragma once

// Whole starts over a scratch program folder whose sweep is replaced by fixed totals, and a
// look at the settings files exactly as they lie on disk.

#include <QFile>
#include <QStringList>

#include "app/startup.h"
#include "support/fakes.h"

namespace quovix::testing {

// What the sweep of one start found.
struct SweepTotals {
  double seenBytes = 0;
  double leftBytes = 0;
  int32_t deletedCount = 0;
};

inline SweepTotals Freed(double bytes, int32_t files = 0) { return {bytes, 0, files}; }

// A manual start whose clean leaves `totals` and whose update check stays off the network.
class DrivenStartup final : public Startup {
 public:
  DrivenStartup(MainModule& m, Windows& windows, SweepTotals totals) : Startup(m, windows), totals_(totals) {}

 protected:
  void RunClean() override {
    m_.state.SeenBytes = totals_.seenBytes;
    m_.state.LeftBytes = totals_.leftBytes;
    m_.state.DeletedCount = totals_.deletedCount;
  }
  void CheckUpdates() override {}

 private:
  SweepTotals totals_;
};

// Runs one whole start in a fresh process over the program folder of `run`, at the moment its
// clock shows; returns the state the start ended with.
inline ProgramState StartOnce(ScratchRun& run, SweepTotals totals) {
  MainModule m(run.clock, run.folders, run.process);
  DrivenStartup(m, run.windows, totals).Main();
  return m.state;
}

inline QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// The line "key=value" of `section` as stored, blanks and all; empty when there is none.
inline QString StoredLine(const QString& file, const QString& section, const QString& key) {
  bool inSection = false;
  for (const QString& line : QString::fromUtf8(FileBytes(file)).split(QStringLiteral("\r\n"))) {
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
      inSection = t.mid(1, t.size() - 2).trimmed().compare(section.trimmed(), Qt::CaseInsensitive) == 0;
      continue;
    }
    if (inSection && line.section(QLatin1Char('='), 0, 0).trimmed() == key) return line;
  }
  return {};
}

}  // namespace quovix::testing
