#include "platform/prefs/StoragePersistence.hpp"

#include <emscripten.h>

namespace host {

void PersistStorage(const std::filesystem::path& folder) {
    // The page's script (web/storage.js) mounted the saves and queues the copies, one at a time.
    EM_ASM({ if (Module.persistSaves) Module.persistSaves(UTF8ToString($0)); }, folder.c_str());
}

}  // namespace host
