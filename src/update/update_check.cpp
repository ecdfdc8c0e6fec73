#include "update/update_check.h"

namespace quovix {

void CheckUpdates(MainModule& /*m*/, Windows& /*windows*/) {
  // No release information is fetched yet: the check finds nothing to announce.
}

}  // namespace quovix
