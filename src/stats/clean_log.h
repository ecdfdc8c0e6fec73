#pragma once

#include <QDateTime>
#include <QString>

namespace quovix {

// Appends "date time - text" and CR LF to the clean log `logFile`, UTF-8, opening and
// closing the file for this one line. At exactly midnight only the date is written.
// Returns false when the line could not be written; the caller goes on regardless.
bool ProgLog(const QString& logFile, const QDateTime& now, const QString& text);

}  // namespace quovix
