#include "settings/value_forms.h"

#include <QLocale>
#include <QStringList>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quovix {

namespace {

QLocale numberLocale(QLocale locale) {
  locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  return locale;
}

// 15 significant digits, the precision at which a double's decimal text is stable.
constexpr int kSignificantDigits = 15;

QString digits(const QLocale& locale, double value) {
  if (value == 0) value = 0;  // no "-0"
  return numberLocale(locale).toString(value, 'g', kSignificantDigits);
}

// The regional short-date format with its year widened to four digits.
QString shortDateFormat() {
  QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
  if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return format;
}

}  // namespace

double RoundHalfEven(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  // Beyond 2^53 every double is whole already.
  if (std::fabs(value) >= 9007199254740992.0) return value;
  // to_chars rounds the exact binary value, sending an exact half to the even digit.
  std::array<char, 64> buffer{};
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  if (written.ec != std::errc()) return value;
  double rounded = 0;
  std::from_chars(buffer.data(), written.ptr, rounded);
  return rounded == 0 ? 0.0 : rounded;
}

QString NumberText(double value) { return digits(QLocale::system(), value); }

QString SignedNumberText(double value) {
  const QString text = digits(QLocale::c(), value);
  return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
}

QString ShortDateText(const QDate& date) { return QLocale::system().toString(date, shortDateFormat()); }

QString DateTimeText(const QDateTime& moment) {
  const QString date = ShortDateText(moment.date());
  if (moment.time() == QTime(0, 0)) return date;
  // The regional long time without a time zone, the hour without a leading zero.
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  format.remove(QLatin1Char('t')).replace(QLatin1String("HH"), QLatin1String("H"));
  format.replace(QLatin1String("hh"), QLatin1String("h"));
  return date + QLatin1Char(' ') + QLocale::system().toString(moment.time(), format.trimmed());
}

std::optional<double> ParseNumber(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  bool ok = false;
  double value = numberLocale(QLocale::system()).toDouble(t, &ok);
  // Signed number text always carries "." as its decimal point.
  if (!ok) value = numberLocale(QLocale::c()).toDouble(t, &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {

template <typename Int>
std::optional<Int> parseInteger(const QString& text) {
  const auto value = ParseNumber(text);
  if (!value) return std::nullopt;
  const double whole = RoundHalfEven(*value, 0);
  if (whole < std::numeric_limits<Int>::min() || whole > std::numeric_limits<Int>::max()) return std::nullopt;
  return static_cast<Int>(whole);
}

}  // namespace

std::optional<int16_t> ParseInt16(const QString& text) { return parseInteger<int16_t>(text); }
std::optional<int32_t> ParseInt32(const QString& text) { return parseInteger<int32_t>(text); }

std::optional<QDate> ParseShortDate(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  // Day and month may come with one digit or two, the year with four digits or two.
  QString lenient = shortDateFormat();
  lenient.replace(QLatin1String("dd"), QLatin1String("d")).replace(QLatin1String("MM"), QLatin1String("M"));
  const QLocale locale = QLocale::system();
  QDate date = locale.toDate(t, lenient);
  if (date.isValid()) return date;
  QString twoDigit = lenient;
  twoDigit.replace(QLatin1String("yyyy"), QLatin1String("yy"));
  date = locale.toDate(t, twoDigit);
  if (!date.isValid()) return std::nullopt;
  // Qt puts two-digit years in 1900-1999; the window is 1930-2029.
  if (date.year() < 1930) date = date.addYears(100);
  return date;
}

std::optional<bool> ParseBoolean(const QString& text) {
  const QString t = text.trimmed();
  if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  if (const auto number = ParseNumber(t)) return *number != 0;
  return std::nullopt;
}

}  // namespace quovix
