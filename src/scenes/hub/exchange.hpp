#pragma once

#include "scenes/kit/dialogs.hpp"

namespace scenes::village {

/// Fills the dialog with the exchange, which shows in place of the hub's `information`.
void fillExchange(const kit::Dialog& frame, Object& information);

}  // namespace scenes::village
