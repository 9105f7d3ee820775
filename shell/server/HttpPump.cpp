/*
 * Runs the client's pump once per async step, looking it up anew.
 */
#include "shell/server/HttpPump.h"

#include "engine/net/Http.h"

namespace kibo {

void HttpPump::asyncStep() {
    if (auto* http = world_.service<engine::HttpClient>()) http->pump();
}

} // namespace kibo
