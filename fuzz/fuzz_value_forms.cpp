// Feeds arbitrary text to the readers of numbers, dates and Booleans; a number that reads
// must survive a round trip through its written forms.

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "settings/value_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  (void)quovix::ParseInt16(text);
  (void)quovix::ParseInt32(text);
  (void)quovix::ParseShortDate(text);
  (void)quovix::ParseBoolean(text);
  if (const auto number = quovix::ParseNumber(text)) {
    const double rounded = quovix::RoundHalfEven(*number, 2);
    if (std::fabs(rounded - *number) > 0.005 + std::fabs(*number) * 1e-15) std::abort();
    const auto back = quovix::ParseNumber(quovix::SignedNumberText(*number));
    if (!back || std::fabs(*back - *number) > std::fabs(*number) * 1e-14) std::abort();
    if (!quovix::ParseNumber(quovix::NumberText(*number))) std::abort();
  }
  return 0;
}
