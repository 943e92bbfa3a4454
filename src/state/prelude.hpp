#pragma once

// The vocabulary that every rule and scene is written in.

#include "platform/elements.hpp"
#include "platform/numbers.hpp"
#include "platform/script.hpp"
#include "state/data.hpp"

using platform::BigInt;
using platform::Color;
using platform::Handle;
using platform::Object;
using platform::Objects;
using platform::Rect;
using platform::Scene;
using platform::Script;
using platform::setActive;
using platform::showOnly;
using platform::Template;
using platform::Vec2;
using platform::Vec3;

using state::data2;
using state::DataController;
using state::Datacostume;
using state::data코스튬script;
using state::data히든던전;
using state::Saved;
