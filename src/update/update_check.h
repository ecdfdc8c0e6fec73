#pragma once

namespace quovix {

struct MainModule;
class Windows;

// The start-up check for a newer release.
void CheckUpdates(MainModule& m, Windows& windows);

}  // namespace quovix
