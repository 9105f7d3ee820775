// The share tab of the settings screen's authoring: an empty component (sharing is the bar's Share button).
#pragma once

#include "engine/core/Component.h"

namespace kibo {

class settingShare : public engine::Cloneable<settingShare> {};

} // namespace kibo
