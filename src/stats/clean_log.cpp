#include "stats/clean_log.h"

namespace quovix {

bool ProgLog(const QString&, const QDateTime&, const QString&) { return false; }

}  // namespace quovix
