// Feeds arbitrary bytes to the settings reader as a whole file, then checks that a write to
// that file always reads back as written.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "settings/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("options.dat"));
  {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  const QString general = QStringLiteral("general");
  const QString level = QStringLiteral("level");
  const QString value = quovix::ReadIni(file, general, level, QStringLiteral("1"));
  if (value.size() > quovix::kMaxIniValueLength) std::abort();
  (void)quovix::ReadIni(file, QStringLiteral(" 1"), QStringLiteral("date"), QStringLiteral("?"));

  quovix::WriteIni(file, general, level, QStringLiteral(" 7"));
  if (quovix::ReadIni(file, general, level, QStringLiteral("1")) != QLatin1String("7")) std::abort();
  return 0;
}
