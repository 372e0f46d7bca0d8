#pragma once
// Writes the profile to disk at once. The menu's windows call it after a purchase, a setting or
// a reset, so that none of these is lost to a crash or a kill; a failed save is logged by the
// store, and the changes stay pending for the next save.
#include "core/PrefsManager.hpp"
#include "platform/prefs/PrefsStore.hpp"

inline void SaveProfileNow() {
    if (host::PrefsStore* store = PrefsManager::Store()) store->Flush();
}
