// The regional text forms of numbers and dates, and rounding halves to even.

#include <QtTest>

#include "settings/value_forms.h"

using namespace quovix;

class ValueFormsTest : public QObject {
  Q_OBJECT

 private slots:
  // All expected texts assume the ru_RU system locale, with its comma decimal separator; if
  // another locale is set, initTestCase fails and QtTest runs none of the other slots.
  void initTestCase() { QCOMPARE(QLocale::system().name(), QStringLiteral("ru_RU")); }
  void numberText_data();
  void numberText();
  void signedNumberText_data();
  void signedNumberText();
  void rounding_data();
  void rounding();
  void dates();
  void dateTimeText_data();
  void dateTimeText();
  void parseNumber_data();
  void parseNumber();
  void parseIntegers();
  void parseShortDate_data();
  void parseShortDate();
  void parseBoolean_data();
  void parseBoolean();
};

// NumberText uses the regional comma, no digit grouping and no trailing zeros, and prints negative
// zero as "0".
void ValueFormsTest::numberText_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");
  QTest::newRow("one decimal") << 12.3 << "12,3";
  QTest::newRow("whole") << 12.0 << "12";
  QTest::newRow("no grouping") << 1234567.5 << "1234567,5";
  QTest::newRow("thousands") << 1536.0 << "1536";
  QTest::newRow("two decimals") << 22.94 << "22,94";
  QTest::newRow("negative") << -0.5 << "-0,5";
  QTest::newRow("zero") << 0.0 << "0";
  QTest::newRow("negative zero") << -0.0 << "0";
  // 0.1 + 0.2 is 0.30000000000000004 as a double; cut to 15 significant digits it prints as "0,3".
  QTest::newRow("sum noise cut at 15 digits") << 0.1 + 0.2 << "0,3";
}

void ValueFormsTest::numberText() {
  QFETCH(double, value);
  QFETCH(QString, text);
  QCOMPARE(NumberText(value), text);
}

// SignedNumberText puts a blank where a negative puts '-', zero included, and always writes a
// point, the form stored lines such as "rcount= 1" use.
void ValueFormsTest::signedNumberText_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");
  QTest::newRow("positive") << 7.0 << " 7";
  QTest::newRow("negative") << -3.0 << "-3";
  QTest::newRow("zero") << 0.0 << " 0";
  QTest::newRow("large") << 1500000.0 << " 1500000";
  QTest::newRow("point whatever the region") << 2.5 << " 2.5";
}

void ValueFormsTest::signedNumberText() {
  QFETCH(double, value);
  QFETCH(QString, text);
  QCOMPARE(SignedNumberText(value), text);
}

// Halves go to the even digit as the double actually holds them: 0.25, 0.125 and 0.375 are exact,
// giving 0.2, 0.12 and 0.38, while 0.35 is stored slightly below the half and gives 0.3.
void ValueFormsTest::rounding_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("decimals");
  QTest::addColumn<double>("rounded");
  QTest::newRow("0.25 -> 0.2") << 0.25 << 1 << 0.2;
  QTest::newRow("0.35 is below the half in binary") << 0.35 << 1 << 0.3;
  QTest::newRow("4357.5 -> 4358") << 4357.5 << 0 << 4358.0;
  QTest::newRow("871.5 -> 872") << 871.5 << 0 << 872.0;
  QTest::newRow("2.5 -> 2") << 2.5 << 0 << 2.0;
  QTest::newRow("0.125 -> 0.12") << 0.125 << 2 << 0.12;
  QTest::newRow("0.375 -> 0.38") << 0.375 << 2 << 0.38;
  // 41943 / 1048576 is about 0.04 MB: two decimals give 0.04, one decimal gives 0.0.
  QTest::newRow("41943 bytes in MB at 2") << 41943.0 / 1024 / 1024 << 2 << 0.04;
  QTest::newRow("41943 bytes in MB at 1") << 41943.0 / 1024 / 1024 << 1 << 0.0;
  QTest::newRow("negative half") << -0.25 << 1 << -0.2;
  QTest::newRow("huge stays") << 1e300 << 1 << 1e300;
}

void ValueFormsTest::rounding() {
  QFETCH(double, value);
  QFETCH(int, decimals);
  QFETCH(double, rounded);
  QCOMPARE(RoundHalfEven(value, decimals), rounded);
}

void ValueFormsTest::dates() { QCOMPARE(ShortDateText(QDate(2007, 10, 30)), QStringLiteral("30.10.2007")); }

// Hours print without a leading zero, minutes and seconds with one; only the exact midnight drops
// the time part.
void ValueFormsTest::dateTimeText_data() {
  QTest::addColumn<QDateTime>("moment");
  QTest::addColumn<QString>("text");
  QTest::newRow("afternoon") << QDateTime(QDate(2007, 10, 30), QTime(14, 5, 33)) << "30.10.2007 14:05:33";
  QTest::newRow("hour without leading zero") << QDateTime(QDate(2007, 10, 30), QTime(9, 5, 33)) << "30.10.2007 9:05:33";
  QTest::newRow("midnight: the date alone") << QDateTime(QDate(2007, 10, 30), QTime(0, 0)) << "30.10.2007";
  QTest::newRow("a second past midnight") << QDateTime(QDate(2007, 10, 30), QTime(0, 0, 1)) << "30.10.2007 0:00:01";
}

void ValueFormsTest::dateTimeText() {
  QFETCH(QDateTime, moment);
  QFETCH(QString, text);
  QCOMPARE(DateTimeText(moment), text);
}

// ParseNumber takes both the regional comma and the point of the signed form, ignores outer
// blanks, and rejects text with leftover characters as well as infinity and NaN.
void ValueFormsTest::parseNumber_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<double>("value");
  QTest::newRow("signed text") << " 7" << true << 7.0;
  QTest::newRow("regional decimal") << "12,3" << true << 12.3;
  QTest::newRow("signed text point") << " 2.5" << true << 2.5;
  QTest::newRow("negative") << "-3" << true << -3.0;
  QTest::newRow("blanks around") << "  1536  " << true << 1536.0;
  QTest::newRow("empty") << "" << false << 0.0;
  QTest::newRow("word") << "abc" << false << 0.0;
  QTest::newRow("trailing junk") << "12abc" << false << 0.0;
  QTest::newRow("infinity") << "inf" << false << 0.0;
  QTest::newRow("not a number") << "nan" << false << 0.0;
}

void ValueFormsTest::parseNumber() {
  QFETCH(QString, text);
  QFETCH(bool, valid);
  QFETCH(double, value);
  const auto parsed = ParseNumber(text);
  QCOMPARE(parsed.has_value(), valid);
  // The value is compared only for rows that parse; for the others only the empty result is
  // checked.
  if (valid) QCOMPARE(*parsed, value);
}

// The 16-bit parse also takes decimal text, "2,5" giving 2, and refuses values one past either end
// of its range.
void ValueFormsTest::parseIntegers() {
  QCOMPARE(ParseInt16(QStringLiteral(" 10")), std::optional<int16_t>(10));
  QCOMPARE(ParseInt16(QStringLiteral("2,5")), std::optional<int16_t>(2));
  QCOMPARE(ParseInt16(QStringLiteral("32767")), std::optional<int16_t>(32767));
  QCOMPARE(ParseInt16(QStringLiteral("32768")), std::nullopt);
  QCOMPARE(ParseInt16(QStringLiteral("-32769")), std::nullopt);
  QCOMPARE(ParseInt32(QStringLiteral(" 70000")), std::optional<int32_t>(70000));
  QCOMPARE(ParseInt32(QStringLiteral("x")), std::nullopt);
}

// Two-digit years 07 and 29 land in the 2000s and 30 in the 1900s; text that is not a date, or
// names a day the month lacks, gives no value.
void ValueFormsTest::parseShortDate_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QDate>("date");
  QTest::newRow("short date text") << "30.10.2007" << QDate(2007, 10, 30);
  QTest::newRow("two-digit year 07 is 2007") << "01.01.07" << QDate(2007, 1, 1);
  QTest::newRow("two-digit year 29 is 2029") << "01.01.29" << QDate(2029, 1, 1);
  QTest::newRow("two-digit year 30 is 1930") << "01.01.30" << QDate(1930, 1, 1);
  QTest::newRow("one-digit day and month") << "1.2.2010" << QDate(2010, 2, 1);
  QTest::newRow("no date") << "?" << QDate();
  QTest::newRow("impossible day") << "31.02.2010" << QDate();
}

void ValueFormsTest::parseShortDate() {
  QFETCH(QString, text);
  QFETCH(QDate, date);
  const auto parsed = ParseShortDate(text);
  // value_or maps no value to a null QDate, so one column covers both outcomes.
  QCOMPARE(parsed.value_or(QDate()), date);
}

// Words match without regard to case; among digits "0" is false while "1" and "-1" are both true;
// "yes" and empty text are no Boolean at all.
void ValueFormsTest::parseBoolean_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("expected");  // 1 true, 0 false, -1 not a Boolean
  QTest::newRow("True") << "True" << 1;
  QTest::newRow("false") << "false" << 0;
  QTest::newRow("TRUE") << "TRUE" << 1;
  QTest::newRow("0") << "0" << 0;
  QTest::newRow("1") << "1" << 1;
  QTest::newRow("-1") << "-1" << 1;
  QTest::newRow("yes") << "yes" << -1;
  QTest::newRow("empty") << "" << -1;
}

void ValueFormsTest::parseBoolean() {
  QFETCH(QString, text);
  QFETCH(int, expected);
  const auto parsed = ParseBoolean(text);
  // Folds true, false and no value into 1, 0 and -1 to match the column.
  QCOMPARE(parsed ? int(*parsed) : -1, expected);
}

QTEST_GUILESS_MAIN(ValueFormsTest)
#include "test_value_forms.moc"
