/*
 * Runs two things side by side from start(): a routine that plays the splash and waits out its
 * animation, and a configuration request whose reply sets two flags and is kept in the
 * preferences. They meet in decide(), which acts once, when the animation ends, on whatever the
 * flags hold at that moment. A reply that comes later is still stored for the next run but does
 * not change the screen. The version helpers turn the version named in a configuration into a yes
 * or no for the forced update.
 */
#include "shell/menu/SplashScene.h"

#include "engine/audio/Permissions.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/platform/Platform.h"
#include "framework/core/LoadingScript.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Services.h"
#include "framework/sound/SoundManager.h"
#include "shell/menu/OtherAppDataStorer.h"
#include "shell/server/DBService.h"
#include "shell/server/DBUser.h"
#include "shell/server/KiboAPI.h"

namespace kibo {
namespace {

// Longest number part read in a version (keeps the parts inside an int).
constexpr size_t kMaxVersionPartDigits = 9;
// Wait between the microphone and the camera permission requests.
constexpr double kPermissionGapSeconds = 1;

// The splash tests look for these capitalised words in the log lines.
const char* boolText(bool b) {
    return b ? "True" : "False";
}

// config.force_update_appversion as text (a number as written), or none.
std::optional<std::string> requiredVersion(const engine::Json& config) {
    const engine::Json* v = engine::findPath(config, "config.force_update_appversion");
    if (!v) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    // A whole number such as 2 becomes the text 2, which parseVersion accepts as a version of one
    // part.
    if (v->is_number()) return engine::toCompactText(*v);
    return std::nullopt;
}

engine::Permissions* permissions() {
    engine::World* w = engine::World::current();
    if (!w) return nullptr;
    // A Permissions service registered in the world itself goes before the one the platform owns.
    if (auto* p = w->service<engine::Permissions>()) return p;
    engine::Platform* platform = w->service<engine::Platform>();
    return platform ? platform->permissions.get() : nullptr;
}

} // namespace

std::optional<std::vector<int>> parseVersion(std::string_view text) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        // With no dot left, substr takes the rest of the text; otherwise the length is dot -
        // start. In "1.10.0" the parts begin at 0, 2 and 5.
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // Nine digits give at most 999999999, below the int limit of 2147483647, so the sum below
        // cannot overflow. The empty test refuses "", "1..2" and a trailing dot as in "1.".
        if (part.empty() || part.size() > kMaxVersionPartDigits) return std::nullopt;
        int value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

bool isNewerVersion(std::string_view required, std::string_view current) {
    auto a = parseVersion(required);
    auto b = parseVersion(current);
    // An unreadable version on either side means no demand, so a mistyped configuration does not
    // hold the app at the update panel.
    if (!a || !b) return false;
    const size_t n = std::max(a->size(), b->size());
    // The first differing part decides. 1.10 against 1.9.3 ends at 10 > 9 with true; 1.0 against
    // 1.0.9 is read as 1.0.0 and ends at 0 < 9 with false.
    for (size_t i = 0; i < n; ++i) {
        const int x = i < a->size() ? (*a)[i] : 0;
        const int y = i < b->size() ? (*b)[i] : 0;
        if (x != y) return x > y;
    }
    return false;
}

// decide() calls this on the stored text at a start without a reply, so an old demand is weighed
// against the version installed now and lapses once the app has been updated.
bool configForcesUpdate(std::string_view configText, std::string_view appVersion) {
    auto parsed = engine::parseJson(configText);
    if (!parsed || !parsed->is_object()) return false;
    auto required = requiredVersion(*parsed);
    return required && isNewerVersion(*required, appVersion);
}

void SplashScene::start() {
    world()->setTargetFrameRate(kFrameRate);
    // Nothing waits for the reply: the splash lasts as long as its animation, and the request has
    // just that time to answer.
    startRoutine(DelaySplash());
    GetConfig();
}

void SplashScene::GetConfig() {
    DBService* service = DBService::Instance();
    DBUser* user = service ? service->dbUser.get() : nullptr;
    // No request goes out without a user, and isGetConfigDone stays false, so decide() takes the
    // path for a missing reply.
    if (!user) return;
    // The Ref reads null once the splash is gone, which lets the handler tell the two cases apart;
    // a captured this would dangle.
    engine::Ref<SplashScene> self(this);
    // Not bound to the splash: a reply after the menu has opened is still stored.
    user->GetConfigJson([self](bool ok, const std::string& reply) {
        if (SplashScene* splash = self.get())
            splash->OnConfig(ok, reply);
        else if (ok && engine::parseJson(reply).value_or(nullptr).is_object())
            prefs().setString(KiboAPI::PREF_CONFIG_STRING, reply);
    });
}

void SplashScene::OnConfig(bool ok, const std::string& reply) {
    if (!ok) return;
    auto parsed = engine::parseJson(reply);
    // A reply that is no JSON object counts as no reply, so nothing unreadable is kept as the configuration.
    if (!parsed || !parsed->is_object()) {
        engine::Log::warning("SplashScene: configuration reply is not a JSON object");
        return;
    }
    // Receipt and demand are separate flags: a reply that forces an update still counts as
    // received.
    isGetConfigDone = true;
    prefs().setString(KiboAPI::PREF_CONFIG_STRING, reply);
    const std::string appVersion = deviceInfo().appVersion();
    if (auto required = requiredVersion(*parsed); required && isNewerVersion(*required, appVersion)) {
        isForceUpdate = true;
        engine::Log::error(*required + " anddddd " + appVersion + " force update " + boolText(true));
    }
    // The flag is only raised here; a reply with 0 or without the key leaves an earlier true in
    // place.
    if (engine::asInt(engine::findPath(*parsed, "config.first_open_app_popup")).value_or(0) == 1)
        OtherAppDataStorer::Instance()->isOpenFirstPopup = true;
}

engine::Routine SplashScene::DelaySplash() {
    // Stays 0 without a figure, which leaves the request next to no time before the decision.
    double seconds = 0;
    if (engine::SkeletonAnimation* figure = splashFigure.get()) {
        figure->setAnimation(kSplashAnimation, false);
        seconds = figure->duration(kSplashAnimation);
    }
    SoundManager::Instance()->PlaySound(SplashAudio);
    co_await engine::wait(seconds);
    decide();
}

void SplashScene::decide() {
    if (decided_) return;
    decided_ = true;
    if (!isGetConfigDone) {
        // Offline with a configuration kept from an earlier run: the app goes on with it (lesson sets ship
        // with the app and game bundles may be cached); only a first start without any shows the panel.
        engine::Preferences& store = prefs();
        if (store.hasKey(KiboAPI::PREF_CONFIG_STRING)) {
            const std::string stored = store.getString(KiboAPI::PREF_CONFIG_STRING);
            // The stored text is parsed again before use; if it is no JSON object, the no-network
            // panel follows as on a first start.
            if (engine::parseJson(stored).value_or(nullptr).is_object()) {
                isForceUpdate = configForcesUpdate(stored, deviceInfo().appVersion());
                engine::Log::warning("SplashScene: no configuration received; using the stored one");
                if (!isForceUpdate) {
                    world()->loadScene(kMenuSceneName);
                    return;
                }
            }
        }
    }
    // A stored demand gets here with isGetConfigDone still false, so both conditions hold. The
    // forced update is tested first below, and its panel wins over the no-network one.
    if (!isGetConfigDone || isForceUpdate) {
        engine::GameObject* panel = nullptr;
        if (isForceUpdate)
            panel = goForceUpdate.get();
        else if (LoadingScript* loading = LoadingScript::Instance())
            panel = loading->goNoInternet.get();
        if (panel) panel->setActive(true);
        engine::Log::error(std::string("get config ") + boolText(isGetConfigDone) + " , force update " +
                           boolText(isForceUpdate));
        // The splash scene stays loaded behind the panel, and with decided_ set a late reply
        // cannot move on from it.
        return;
    }
    world()->loadScene(kMenuSceneName);
}

engine::Routine SplashScene::RequestPermission() {
    engine::Permissions* perms = permissions();
    if (!perms) co_return;
    // Captures nothing, so an answer given after the routine has ended touches none of its state.
    auto logAnswer = [](const engine::PermissionResult& r) {
        engine::Log::info(r.name + ": " + std::string(engine::answerText(r.answer)));
    };
    if (!perms->has(engine::kPermissionRecordAudio))
        perms->request(engine::kPermissionRecordAudio, logAnswer, this);
    co_await engine::wait(kPermissionGapSeconds);
    // Looked up again, since the world or its services may have changed during the wait.
    perms = permissions();
    if (perms && !perms->has(engine::kPermissionCamera))
        perms->request(engine::kPermissionCamera, logAnswer, this);
}

void SplashScene::remapReferences(const engine::Remap& r) {
    r(splashFigure);
    r(goForceUpdate);
}

} // namespace kibo
