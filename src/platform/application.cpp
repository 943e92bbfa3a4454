/*
 * Supplies the default log and clock, which a derived application may override.
 */
#include "platform/application.hpp"

#include <array>
#include <ctime>
#include <iostream>

namespace platform {

void Application::log(std::string_view line) {
    std::cerr << line << '\n';
}

std::string Application::localTime(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 64> text{};
    // strftime returns 0 when the result does not fit the buffer, which gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

}  // namespace platform
