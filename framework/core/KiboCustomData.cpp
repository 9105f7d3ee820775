/*
 * Fills the video links, timers and teacher id that every level record shares, leaving
 * game-specific fields to derived records.
 */
#include "framework/core/KiboCustomData.h"

namespace kibo {

// Overrides need to call this, or the shared fields stay at their defaults. The resolver is
// unnamed because no field here is a picture or clip.
void KiboCustomData::read(const engine::Json& j, const AssetResolver&) {
    using engine::getDouble;
    using engine::getText;
    nullThis = getText(j, "nullThis");
    introVidEng = getText(j, "introVidEng");
    introVidEngTimer = getDouble(j, "introVidEngTimer");
    tutVidEng = getText(j, "tutVidEng");
    tutVidEngTimer = getDouble(j, "tutVidEngTimer");
    endVidEng = getText(j, "endVidEng");
    endVidEngTimer = getDouble(j, "endVidEngTimer");
    introVidVi = getText(j, "introVidVi");
    introVidViTimer = getDouble(j, "introVidViTimer");
    tutVidVi = getText(j, "tutVidVi");
    tutVidViTimer = getDouble(j, "tutVidViTimer");
    endVidVi = getText(j, "endVidVi");
    endVidViTimer = getDouble(j, "endVidViTimer");
    teacherID = engine::getInt(j, "teacherID");
}

} // namespace kibo
