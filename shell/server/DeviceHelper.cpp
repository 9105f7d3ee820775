#include "shell/server/DeviceHelper.h"

#include "engine/data/Hash.h"
#include "framework/core/PrefsExtra.h"
#include "shell/server/KiboAPI.h"

namespace kibo {

std::string DeviceHelper::myGUID;

const std::string& DeviceHelper::MyGUID() {
    // The stored value wins over the cache: after every preference is deleted (settings reset) or under
    // another store, the id follows the store instead of a stale copy.
    myGUID = prefs().getString(KiboAPI::PREF_MY_GUID);
    if (myGUID.empty()) {
        myGUID = engine::newGuid();
        prefs().setString(KiboAPI::PREF_MY_GUID, myGUID);
        prefs().save();
    }
    return myGUID;
}

} // namespace kibo
