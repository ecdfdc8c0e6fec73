#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

// The text forms of stored and shown values, under the user's regional settings
// (QLocale::system(): LC_ALL, LC_NUMERIC, LC_TIME, LANG).
namespace quovix {

// Rounds to `decimals` places; an exact half goes to the even neighbour (0.25 -> 0.2,
// 4357.5 -> 4358), judged on the exact binary value of `value`.
double RoundHalfEven(double value, int decimals);

// Regional number text: regional decimal separator, no digit grouping, at most 15
// significant digits, whole numbers without a separator ("12,3", "12", "1536").
QString NumberText(double value);

// Signed number text: a blank for zero and positive values or "-" for negative ones, then
// the digits with "." as decimal point whatever the region (" 7", "-3").
QString SignedNumberText(double value);

// Regional short date with a four-digit year ("30.10.2007" under Russian settings).
QString ShortDateText(const QDate& date);

// Regional date and long time for the clean log; the time is left out at exactly midnight
// ("30.10.2007 14:05:33", "30.10.2007").
QString DateTimeText(const QDateTime& moment);

// Reads number text or signed number text back; blanks around the number are accepted.
// Nothing when the text is not a finite number.
std::optional<double> ParseNumber(const QString& text);

// Reads a whole number the way a 16- or 32-bit integer conversion does: the nearest whole
// number, halves to even; nothing when the text is no number or out of range.
std::optional<int16_t> ParseInt16(const QString& text);
std::optional<int32_t> ParseInt32(const QString& text);

// Reads a regional short date back; two-digit years fall in 1930-2029 ("01.01.07" is
// 1 January 2007). Nothing when the text is no date.
std::optional<QDate> ParseShortDate(const QString& text);

// The platform's text-to-Boolean conversion: "True"/"False" in any letter case, or a
// number (0 is false, any other true). Nothing for any other text.
std::optional<bool> ParseBoolean(const QString& text);

}  // namespace quovix
