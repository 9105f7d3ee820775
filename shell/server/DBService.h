// The account-server transport: three senders run as routines on a persistent object, one reply handler.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/Http.h"
#include "framework/core/LoadingScript.h"
#include "framework/core/Singleton.h"
#include "shell/server/WebRequestExtends.h"

namespace kibo {

class DBUser;

// Outcome passed to every request callback.
enum class WebStatus { SUCCESS = 0, ERROR = 1 };

// Receives a request's one outcome: the reply text, or the failure body.
using RequestCallback = std::function<void(WebStatus status, const std::string& reply)>;

// Time-outs of the three senders; every sender is bounded, so a silent server ends in the failure path.
struct RequestTimeouts {
    float standard = kStandardRequestTimeoutSeconds;
    // Also carries the avatar upload, hence the longer limit.
    float custom = 30.0f;
    float get = 30.0f;
};

// Sends the account and configuration requests; made on first use, kept across scenes with its "dbuser"
// object. Requests run on this object, so they outlive the screen that asked.
class DBService : public engine::Cloneable<DBService, Singleton<DBService>> {
public:
    // Preference key of the configuration request's bearer token.
    static constexpr const char* KEY_PREF_TOKEN = "keyusertoken";
    // Declared for the server's token pair; nothing reads or writes it.
    static constexpr const char* KEY_PREF_REFRESH_TOKEN = "keyuserrefreshtoken";
    static constexpr const char* DATA = "data";
    // Localization term of the toast shown when a request gets no usable reply.
    static constexpr const char* kNoNetworkTerm = "no network connection";

    // Account server base address (the setting behind KiboAPI::BASE_URL()), read when the service starts.
    std::string doMain;
    // The operations, on the object "dbuser".
    engine::Ref<DBUser> dbUser;
    RequestTimeouts timeouts;

    // The stored bearer token, empty text when absent.
    std::string Token() const;

    // POST `form` to `url` with the standard headers and the standard time-out.
    engine::Routine IESendMethodPostForm(std::string url, engine::HttpFields form, RequestCallback callback,
                                         LoadingTicket load = {});
    // POST `form` to `url` with exactly `headers`, in order.
    engine::Routine IESendMethodPostFormWithCustomHeader(std::string url, engine::HttpFields form,
                                                         engine::HttpFields headers, RequestCallback callback,
                                                         LoadingTicket load = {});
    // GET `url` with "Authorization: Bearer <token>" (the configuration request).
    engine::Routine IESendMethodGet(std::string url, RequestCallback callback, LoadingTicket load = {});

    // End the request's counted load, log the reply (redacted) and call `callback` exactly once.
    void HandleRequestCallback(const engine::HttpRequest& request, const engine::HttpResponse& response,
                               const RequestCallback& callback, LoadingTicket& load);
    // {"error":1,"message":"<status>"}: what a failed request's callback receives.
    static std::string failureBody(int status);

    // Makes "dbuser", keeps both objects across scenes and starts pumping HTTP each frame.
    void awake() override;
    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine send(engine::HttpRequest request, RequestCallback callback, LoadingTicket load);
};

} // namespace kibo
