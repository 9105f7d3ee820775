// Base of every level record: the video links and timers of both content languages.
#pragma once

#include <string>

#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// One level record; each game derives its own record type and reads its own fields after these.
struct KiboCustomData {
    virtual ~KiboCustomData() = default;
    std::string nullThis;
    std::string introVidEng;
    double introVidEngTimer = 0;
    std::string tutVidEng;
    double tutVidEngTimer = 0;
    std::string endVidEng;
    double endVidEngTimer = 0;
    std::string introVidVi;
    double introVidViTimer = 0;
    std::string tutVidVi;
    double tutVidViTimer = 0;
    std::string endVidVi;
    double endVidViTimer = 0;
    int teacherID = 0;

    // Read the record's fields from its JSON object; missing or mistyped members keep their defaults.
    // Pictures and clips a record names are resolved through `assets`.
    virtual void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none());
};

} // namespace kibo
