#pragma once
// Where the player's files reach lasting storage. On the desktop the folder's own fsync did it
// and this does nothing. In a browser the files live in memory, mirrored in IndexedDB: this
// starts copying the folder's changes there. The copy is one IndexedDB transaction, so a tab
// closed during it leaves the previous files whole; a save made within milliseconds of the tab
// closing can be lost (the one before it stays).
#include <filesystem>

namespace host {

void PersistStorage(const std::filesystem::path& folder);

}  // namespace host
