// The rate tab of the settings screen's authoring: an empty component (rating is the bar's Rate button).
#pragma once

#include "engine/core/Component.h"

namespace kibo {

class settingRate : public engine::Cloneable<settingRate> {};

} // namespace kibo
