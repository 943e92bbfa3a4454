#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace platform {

/// What a control does, under the name by which playtests and tools know it.
struct Operation {
    std::string name;  ///< "Class.Operation"
    std::function<void()> run;
    std::string argument{};
};

/// "Class.Operation" for a class without its namespace.
std::string operationName(const std::type_info& type, std::string_view operation);

template <class Owner, class Call, class... Argument>
Operation makeOperation(Owner& owner, std::string_view name, Call call, Argument... argument) {
    return {operationName(typeid(owner), name), [&owner, call, argument...] { call(owner, argument...); },
            (std::string() + ... + fmt::format("{}", argument))};
}

}  // namespace platform

/// The Operation that runs `script.name(argument)`, named after the script's class and the function.
#define OPERATION(script, name, ...) \
    ::platform::makeOperation(       \
        script, #name, [](auto& owner, auto... argument) { owner.name(argument...); } __VA_OPT__(, ) __VA_ARGS__)
