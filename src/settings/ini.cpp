#include "settings/ini.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>
#include <vector>

namespace quovix {

namespace {

// Settings files are a few hundred bytes; anything beyond this is damage, not settings.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView trimmed(QByteArrayView v) {
  while (!v.isEmpty() && isBlank(v.front())) v = v.sliced(1);
  while (!v.isEmpty() && isBlank(v.back())) v.chop(1);
  return v;
}

bool sameName(QByteArrayView stored, const QByteArray& wanted) {
  return trimmed(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

// One line of a profile file, without its line break.
struct Line {
  QByteArrayView text;
  // The section name when this line is a section header.
  std::optional<QByteArrayView> section() const {
    const QByteArrayView t = trimmed(text);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    const qsizetype close = t.indexOf(']');
    if (close < 0) return std::nullopt;
    return t.sliced(1, close - 1);
  }
  // The key name when this line holds "key=value".
  std::optional<QByteArrayView> key() const {
    const qsizetype eq = text.indexOf('=');
    if (eq < 0) return std::nullopt;
    return text.first(eq);
  }
  QByteArrayView value() const { return text.sliced(text.indexOf('=') + 1); }
};

constexpr QByteArrayView kUtf8Bom = "\xEF\xBB\xBF";

// The content of a file without its byte order mark, if it has one.
QByteArrayView withoutBom(QByteArrayView content) {
  return content.startsWith(kUtf8Bom) ? content.sliced(kUtf8Bom.size()) : content;
}

std::vector<Line> splitLines(QByteArrayView content) {
  std::vector<Line> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (c != '\n' && c != '\r') continue;
    lines.push_back({content.sliced(start, i - start)});
    if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < content.size()) lines.push_back({content.sliced(start)});
  return lines;
}

std::optional<QByteArray> readWhole(const QString& file) {
  // Only a regular file: opening a FIFO of that name would wait for a writer for ever.
  if (!QFileInfo(file).isFile()) return std::nullopt;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  if (f.size() > kMaxFileBytes) return std::nullopt;
  return f.readAll();
}

// Where a key lives in a file: the index of its section header and of its line.
struct Place {
  std::optional<size_t> sectionLine;
  std::optional<size_t> keyLine;
  // The line after the last non-blank line of the section, where a new key goes.
  size_t insertAt = 0;
};

Place find(const std::vector<Line>& lines, const QByteArray& section, const QByteArray& key) {
  Place place;
  bool inSection = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (const auto name = lines[i].section()) {
      if (inSection) break;  // the first section of that name is the one that counts
      inSection = sameName(*name, section);
      if (inSection) {
        place.sectionLine = i;
        place.insertAt = i + 1;
      }
      continue;
    }
    if (!inSection) continue;
    if (!trimmed(lines[i].text).isEmpty()) place.insertAt = i + 1;
    const auto k = lines[i].key();
    if (k && !place.keyLine && sameName(*k, key)) place.keyLine = i;
  }
  return place;
}

QString cutToLimit(const QString& value) {
  if (value.size() <= kMaxIniValueLength) return value;
  qsizetype n = kMaxIniValueLength;
  if (value.at(n - 1).isHighSurrogate()) --n;  // never split a character in two
  return value.left(n);
}

}  // namespace

QString ReadIni(const QString& file, const QString& section, const QString& key, const QString& defaultValue) {
  const auto content = readWhole(file);
  if (!content) return cutToLimit(defaultValue);
  const std::vector<Line> lines = splitLines(withoutBom(*content));
  const Place place = find(lines, section.trimmed().toUtf8(), key.trimmed().toUtf8());
  if (!place.keyLine) return cutToLimit(defaultValue);
  const QByteArrayView raw = trimmed(lines[*place.keyLine].value());
  return cutToLimit(QString::fromUtf8(raw));
}

void WriteIni(const QString& file, const QString& section, const QString& key, const QString& value) {
  QString clean = value;
  clean.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

  const QFileInfo info(file);
  if (!info.absoluteDir().exists()) return;
  QByteArray content;
  if (info.exists()) {
    // A read-only file stays as it is, as the profile writer leaves it; the atomic rename
    // below would otherwise replace it regardless of its permissions.
    if (!info.isFile() || !info.isWritable()) return;
    const auto whole = readWhole(file);
    if (!whole) return;
    content = *whole;
  }

  const QByteArrayView body = withoutBom(content);
  const std::vector<Line> lines = splitLines(body);
  const QByteArray sectionName = section.toUtf8();
  const QByteArray keyName = key.toUtf8();
  const QByteArray newLine = keyName + '=' + clean.toUtf8();
  const Place place = find(lines, sectionName.trimmed(), keyName.trimmed());

  QByteArray out;
  out.reserve(content.size() + newLine.size() + sectionName.size() + 8);
  auto put = [&out](QByteArrayView text) { out.append(text).append("\r\n"); };
  // The mark stays: dropped, a second one behind it would turn a line into a section header.
  if (body.size() != content.size()) out.append(kUtf8Bom);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (place.keyLine && i == *place.keyLine) {
      put(newLine);
      continue;
    }
    if (!place.keyLine && place.sectionLine && i == place.insertAt) put(newLine);
    put(lines[i].text);
  }
  if (!place.keyLine && place.sectionLine && place.insertAt == lines.size()) put(newLine);
  if (!place.sectionLine) {
    put(QByteArray('[' + sectionName + ']'));
    put(newLine);
  }

  QSaveFile saver(file);
  // Unbuffered, so that a short write (full disk) shows here; a buffered one would only fail
  // while closing, and Qt 6.4 would still put the cut file in place.
  if (!saver.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
  if (saver.write(out) != out.size() || saver.error() != QFileDevice::NoError) {
    saver.cancelWriting();
    return;
  }
  (void)saver.commit();  // a failed commit leaves the old file in place; writes report nothing
}

}  // namespace quovix
