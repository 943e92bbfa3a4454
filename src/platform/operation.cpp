/*
 * Makes a type's name readable and joins its last part to the operation's name.
 */
#include "platform/operation.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string operationName(const std::type_info& type, std::string_view operation) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view qualified = readable ? readable.get() : type.name();
    // "a::B" gives "B". Without a colon, npos + 1 wraps to 0 and the whole name stays.
    return fmt::format("{}.{}", qualified.substr(qualified.rfind(':') + 1), operation);
}

}  // namespace platform
