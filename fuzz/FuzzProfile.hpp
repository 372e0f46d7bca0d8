#pragma once
// Reads a whole profile the way the game does (every PrefsManager key, every upgrade record)
// from `values` and checks that what the game is handed is in range, whatever was stored.
#include "platform/prefs/FilePrefsStore.hpp"

namespace fuzz {

void CheckProfile(const host::FilePrefsStore::Values& values);

}  // namespace fuzz
