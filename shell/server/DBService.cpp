/*
 * Sends requests to the account server and turns what comes back into one callback. The three
 * senders differ in headers and time-out, and all pass a filled-in request to send(), which checks
 * the address, waits for the client and hands over to HandleRequestCallback. That handler ends the
 * load, writes the log and decides between success and failure. awake() has to run first, because
 * it reads the base address that operations put in front of their paths and creates the object
 * that holds them.
 */
#include "shell/server/DBService.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/net/UrlPolicy.h"
#include "framework/core/CustomToast.h"
#include "framework/core/PrefsExtra.h"
#include "shell/server/DBUser.h"
#include "shell/server/HttpPump.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerReply.h"

namespace kibo {
namespace {

// Unparsable text and valid JSON such as true or [1,2] both give false, since callers expect named
// members at the top level.
bool isJsonObjectText(const std::string& text) {
    auto doc = engine::parseJson(text);
    return doc && doc->is_object();
}

} // namespace

std::string DBService::Token() const {
    return prefs().getString(KEY_PREF_TOKEN);
}

void DBService::awake() {
    doMain = KiboAPI::BASE_URL();
    engine::World* w = world();
    if (!w) return;
    w->system<HttpPump>();
    // A dbUser that is already set is kept, so no second holder appears; Init below still hands it
    // this service.
    if (!dbUser) {
        engine::GameObject* holder = w->createObject("dbuser");
        dbUser = holder->addComponent<DBUser>();
        w->keepAcrossScenes(holder);
    }
    dbUser->Init(this);
    engine::GameObject* root = gameObject();
    // Climbs to the topmost ancestor, since that is the object handed to keepAcrossScenes.
    while (root->parent())
        root = root->parent();
    w->keepAcrossScenes(root);
}

void DBService::remapReferences(const engine::Remap& r) {
    r(dbUser);
}

engine::Routine DBService::IESendMethodPostForm(std::string url, engine::HttpFields form,
                                                RequestCallback callback, LoadingTicket load) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = std::move(url);
    request.fields = std::move(form);
    // Sets both headers and time-out, so neither is assigned here.
    WebRequestExtends::UpdateHeader(request, timeouts.standard);
    return send(std::move(request), std::move(callback), std::move(load));
}

engine::Routine DBService::IESendMethodPostFormWithCustomHeader(std::string url, engine::HttpFields form,
                                                                engine::HttpFields headers,
                                                                RequestCallback callback,
                                                                LoadingTicket load) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = std::move(url);
    request.fields = std::move(form);
    request.headers = std::move(headers);
    request.timeoutSeconds = timeouts.custom;
    return send(std::move(request), std::move(callback), std::move(load));
}

engine::Routine DBService::IESendMethodGet(std::string url, RequestCallback callback, LoadingTicket load) {
    engine::HttpRequest request;
    request.url = std::move(url);
    // Without a stored token the header still goes out, as "Bearer " with nothing after it.
    request.headers = {{"Authorization", "Bearer " + Token()}};
    request.timeoutSeconds = timeouts.get;
    return send(std::move(request), std::move(callback), std::move(load));
}

// Parameters are taken by value so that they live in the coroutine frame while it is suspended;
// references could dangle by the time the reply arrives.
engine::Routine DBService::send(engine::HttpRequest request, RequestCallback callback, LoadingTicket load) {
    auto response = std::make_shared<engine::HttpResponse>();
    engine::HttpClient* http = world() ? world()->service<engine::HttpClient>() : nullptr;
    std::string refusal;
    if (!engine::isUrlAllowed(request.url, &refusal)) {
        // Checked here too, so no client (a test double included) ever carries the account server's
        // headers over plain http to another machine.
        response->error = refusal;
        // Waiting a frame keeps the callback from running inside the call that started the
        // request.
        co_await engine::nextFrame();
    } else if (!http) {
        response->error = "no HTTP client";
        co_await engine::nextFrame();
    } else {
        engine::Signal done = engine::Signal::make();
        // The lambda shares ownership of the response, so a late answer still has somewhere to go
        // if the routine has been destroyed.
        http->send(request, [response, done](const engine::HttpResponse& r) {
            *response = r;
            // Completed after the copy, because the resumed routine reads the response next.
            done.complete(true);
        });
        co_await done;
    }
    HandleRequestCallback(request, *response, callback, load);
}

void DBService::HandleRequestCallback(const engine::HttpRequest& request,
                                      const engine::HttpResponse& response, const RequestCallback& callback,
                                      LoadingTicket& load) {
    // Ended before the callback, so a request started from there does not overlap this load.
    load.end();
    engine::Log::info("url=" + request.url + ", code=" + std::to_string(response.status) +
                      ", data=" + redactReply(response.body, response.contentType));
    auto finish = [&](WebStatus status, const std::string& text) {
        if (callback) callback(status, text);
    };
    if (!response.transportOk) {
        engine::Log::info("network error");
        if (!response.error.empty()) engine::Log::info("request failed: " + response.error);
        CustomToast::showTerm(kNoNetworkTerm);
        finish(WebStatus::ERROR, failureBody(response.status));
        return;
    }
    // Both conditions are needed: a 403 with an object fails, and so does a 200 with an array. The
    // object's own "status" is not read, so a server refusal sent as a 200 object reaches the
    // caller as SUCCESS.
    if (response.status == 200 && isJsonObjectText(response.body)) {
        finish(WebStatus::SUCCESS, response.body);
        return;
    }
    engine::Log::info("ResponseCode.NOT_AUTHEN");
    finish(WebStatus::ERROR, failureBody(response.status));
}

// The status becomes text while error stays a number: 403 gives {"error":1,"message":"403"}.
// Status 0 means that no complete HTTP reply arrived.
std::string DBService::failureBody(int status) {
    engine::Json body = engine::Json::object();
    body["error"] = 1;
    body["message"] = std::to_string(status);
    return engine::toCompactText(body);
}

} // namespace kibo
