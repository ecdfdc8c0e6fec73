/*
 * Builds the whole line as UTF-8 before touching the file, then appends it with a single write.
 */
#include "stats/clean_log.h"

#include <QFile>

#include "settings/value_forms.h"

namespace quovix {

bool ProgLog(const QString& logFile, const QDateTime& now, const QString& text) {
  const QByteArray line = (DateTimeText(now) + QStringLiteral(" - ") + text + QStringLiteral("\r\n")).toUtf8();
  QFile log(logFile);
  // Append creates the file when it is missing.
  if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  // A short write or a failed flush both count as failure.
  const bool written = log.write(line) == line.size() && log.flush();
  log.close();
  return written;
}

}  // namespace quovix
