/*
 * Hands out consecutive ids from one counter shared by all callers.
 */
#include "platform/scene/ComponentTypeId.hpp"

namespace host::detail {

std::uint32_t NextComponentTypeId() {
    static std::uint32_t next = 0;
    return next++;
}

}  // namespace host::detail
