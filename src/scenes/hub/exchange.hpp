#pragma once

#include "state/prelude.hpp"

namespace scenes {

/// The exchange, which `opener` shows in place of the hub's `information`.
void addExchange(Object& opener, Object& information);

}  // namespace scenes
