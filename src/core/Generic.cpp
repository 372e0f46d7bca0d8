/*
 * Demangles a type's name through the C++ ABI, whose malloc'd result needs std::free, and falls
 * back to the raw name on failure.
 */
#include "core/Generic.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string Generic::TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}
