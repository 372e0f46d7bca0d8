#include "platform/prefs/StoragePersistence.hpp"

namespace host {

void PersistStorage(const std::filesystem::path& /*folder*/) {}

}  // namespace host
