// The per-install id sent as header "deviceid" and form field "device_id".
#pragma once

#include <string>

namespace kibo {

struct DeviceHelper {
    // Last id read or made (empty at start).
    static std::string myGUID;
    // The per-install id: the one stored under "myguid", or a new random one stored and saved at once.
    static const std::string& MyGUID();
};

} // namespace kibo
