/*
 * An in-memory account and configuration service answers HTTP requests on the loopback interface
 * and keeps its accounts, profiles, one-time codes, sessions and medals between calls. The server
 * callback flattens the form, takes mutex_ and passes the request to route, which picks a reply by
 * method and path. Pictures, config, sign-up, login and password reset work without a session,
 * while the later POST paths need the secretKey header that login hands out. The methods that seed
 * or inspect state from outside take the same mutex, but the private helpers do not lock and count
 * on their caller holding it.
 */
#include "shell/testing/StatefulAccountServer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/data/Encoding.h"
#include "engine/data/Hash.h"
#include "engine/data/Image.h"
#include "engine/text/Text.h"
#include "shell/server/APIString.h"

namespace kibo::testing {
namespace {

using engine::Json;
using engine::testing::LoopbackRequest;
using engine::testing::LoopbackResponse;

constexpr const char* kSignUp = "sign-up";
constexpr const char* kForget = "forget-otp";
constexpr const char* kUpdate = "update-info";
constexpr const char* kStickerPath = "/stickers/";
constexpr const char* kAvatarPath = "/avatars/";
constexpr const char* kConfigPath = "/api/list_configs_and_campaigns";
constexpr const char* kIconPath = "/icons/";

// Entries of extra land beside data at the top level of the body, which is how login returns
// secretKey. They are written last, so an extra key named like a standard one replaces it.
LoopbackResponse ok(Json data = nullptr, Json extra = Json::object()) {
    Json body = Json::object();
    body["status"] = "1";
    body["error"] = {{"code", ""}};
    body["data"] = std::move(data);
    for (auto& [k, v] : extra.items())
        body[k] = v;
    return LoopbackResponse::json(engine::toCompactText(body));
}

// Goes out through the same json() call as a success, so a client tells a refusal by status "0"
// and the error code in the body.
LoopbackResponse refuse(const std::string& code) {
    Json body = Json::object();
    body["status"] = "0";
    body["error"] = {{"code", code}};
    body["data"] = nullptr;
    return LoopbackResponse::json(engine::toCompactText(body));
}

// The national number without its prefix: "+84912", "0912" and "912" are one phone.
std::string phoneKey(const std::string& phone) {
    std::string p = engine::trim(phone);
    // Only one prefix is removed, because each test returns at once: "+840912" becomes "0912", not
    // "912". A number such as "84912", without the plus, stays as it is.
    if (p.rfind("+84", 0) == 0) return p.substr(3);
    if (p.rfind('0', 0) == 0) return p.substr(1);
    return p;
}

// An '@' decides between mail and phone. Codes are stored and looked up under this key, so one
// requested for "+84912" is found again for "0912", and mail addresses match whatever their case.
std::string targetKey(const std::string& phoneOrEmail) {
    return phoneOrEmail.find('@') != std::string::npos ? engine::toLower(engine::trim(phoneOrEmail))
                                                       : phoneKey(phoneOrEmail);
}

// A missing field and an empty one both give an empty string; use has where the difference
// matters.
std::string field(const std::map<std::string, std::string>& form, const std::string& name) {
    auto it = form.find(name);
    return it == form.end() ? std::string() : it->second;
}

bool has(const std::map<std::string, std::string>& form, const std::string& name) {
    return form.count(name) > 0;
}

// Encoded once, on the first call, and kept for the life of the process, so the returned reference
// stays valid.
const std::vector<uint8_t>& stickerPicture() {
    static const std::vector<uint8_t> png = [] {
        // Four bytes for each pixel: 2 * 2 * 4 = 16. The buffer length must follow any change of
        // the dimensions.
        engine::Image image{2, 2, std::vector<uint8_t>(16, 0xC0)};
        return engine::encodePng(image);
    }();
    return png;
}

// The account pictures served: 3 by 3 pixels, told apart from the stickers by their size.
const std::vector<uint8_t>& avatarPicture() {
    static const std::vector<uint8_t> png = [] {
        engine::Image image{3, 3, std::vector<uint8_t>(36, 0x80)};
        return engine::encodePng(image);
    }();
    return png;
}

// The campaign icons served: 4 by 4 pixels.
const std::vector<uint8_t>& iconPicture() {
    static const std::vector<uint8_t> png = [] {
        engine::Image image{4, 4, std::vector<uint8_t>(64, 0xA0)};
        return engine::encodePng(image);
    }();
    return png;
}

} // namespace

// The callback captures this, so the object must stay at the same address for as long as server_
// can deliver requests.
StatefulAccountServer::StatefulAccountServer(ServerSettings expected)
    : expected_(std::move(expected)), server_([this](const LoopbackRequest& request) {
          std::map<std::string, std::string> form;
          // emplace ignores a name already present, so the first value of a repeated field wins.
          for (auto& [k, v] : request.form)
              form.emplace(k, v);
          // Held until the reply is built, so each request sees and changes the state as one step.
          std::lock_guard lock(mutex_);
          return route(request, form);
      }) {
    // The default config turns the first-open popup off and has no campaigns; firstRunConfig
    // builds the variant with both.
    config_ = {{"config",
                {{"force_update_appversion", ""},
                 {"first_open_app_popup", "0"},
                 {"phone_verify", "09,03,07,08,05"}}},
               {"campaigns", Json::array()}};
}

// Drops the final slash because the path constants begin with one and are appended directly.
std::string StatefulAccountServer::baseUrl() const {
    std::string url = server_.url("/");
    url.pop_back();
    return url;
}

// Keeps the expected keys and words and redirects only the two base URLs here, so a client using
// this copy sends the appKey and medal signature that route checks for.
ServerSettings StatefulAccountServer::settings() const {
    ServerSettings s = expected_;
    s.accountBaseUrl = baseUrl();
    s.configBaseUrl = baseUrl();
    return s;
}

// Skips the code check and the duplicate check of CREATE_ACCOUNT. Callers should keep phones and
// mails distinct, since findLogin returns the first account that matches.
std::string StatefulAccountServer::addAccount(const std::string& phone, const std::string& email,
                                              const std::string& password, const std::string& fullName) {
    std::lock_guard lock(mutex_);
    // One counter numbers accounts, profiles and uploaded avatars, so an account and a profile
    // never share an id.
    std::string id = std::to_string(nextId_++);
    accounts_[id] = Account{id, phone, email, password, fullName, ""};
    return id;
}

// accountId is not checked against accounts_; a profile can be reached through requests only by a
// session of the account with that id.
std::string StatefulAccountServer::addProfile(const std::string& accountId, const std::string& fullname,
                                              int birthYear, const std::string& avatar,
                                              const std::string& learnLang) {
    std::lock_guard lock(mutex_);
    std::string id = std::to_string(nextId_++);
    Profile p;
    p.id = id;
    p.accountId = accountId;
    p.fullname = fullname;
    p.avatar = avatar;
    p.learnLang = learnLang;
    p.birthYear = birthYear;
    profiles_[id] = p;
    return id;
}

// With served false the account names a picture that GET answers with 404, unless the name was
// registered earlier. With served true the name is registered even when the account id is unknown.
void StatefulAccountServer::setAccountAvatar(const std::string& accountId, const std::string& name,
                                             bool served) {
    std::lock_guard lock(mutex_);
    auto it = accounts_.find(accountId);
    if (it != accounts_.end()) it->second.avatar = name;
    if (served) uploads_.insert(name);
}

// Grants a medal without a request or signature. An unknown profile is ignored and a repeated
// lesson is not added twice, the same uniqueness that CREATE_MEDAL keeps.
void StatefulAccountServer::awardMedal(const std::string& profileId, const std::string& lesson) {
    std::lock_guard lock(mutex_);
    auto it = profiles_.find(profileId);
    if (it != profiles_.end() &&
        std::find(it->second.medals.begin(), it->second.medals.end(), lesson) == it->second.medals.end())
        it->second.medals.push_back(lesson);
}

// Only builds the value; it takes effect once passed to setConfig. The icon links lead back to
// this server, where route answers any non-empty name under kIconPath.
engine::Json StatefulAccountServer::firstRunConfig() const {
    const std::string icons = baseUrl() + kIconPath;
    const auto campaign = [&](const char* title, const char* url, const char* icon) {
        return Json{
            {"url", url},
            {"ad_creatives",
             Json::array({{{"ad_creative_info", {{"title", title}, {"icon_image", icons + icon}}}}})}};
    };
    return {{"config",
             {{"force_update_appversion", ""},
              {"first_open_app_popup", "1"},
              {"phone_verify", "09,03,07,08,05"}}},
            {"campaigns", Json::array({campaign("Paint", "https://promo.kibo.example/paint", "paint.png"),
                                       campaign("Count", "https://promo.kibo.example/count", "count.png")})}};
}

// Replaces the whole document rather than merging, so keys left out of the new value disappear
// from the next reply.
void StatefulAccountServer::setConfig(engine::Json config) {
    std::lock_guard lock(mutex_);
    config_ = std::move(config);
}

// Affects the codes issued so far; one requested afterwards works normally.
void StatefulAccountServer::expireCodes() {
    std::lock_guard lock(mutex_);
    for (auto& c : codes_)
        c.expired = true;
}

// Searches from the newest code back, whatever its purpose and even if it is used or expired. The
// target may be written in any form that targetKey treats as equal.
std::optional<std::string> StatefulAccountServer::lastCode(const std::string& target) const {
    std::lock_guard lock(mutex_);
    std::string key = targetKey(target);
    for (auto it = codes_.rbegin(); it != codes_.rend(); ++it)
        if (it->target == key) return it->code;
    return std::nullopt;
}

// Returns a copy, so the caller can read it after the lock is released; later requests do not
// change it.
std::optional<StatefulAccountServer::Account> StatefulAccountServer::account(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto it = accounts_.find(id);
    if (it == accounts_.end()) return std::nullopt;
    return it->second;
}

std::optional<StatefulAccountServer::Account>
StatefulAccountServer::accountByLogin(const std::string& phoneOrEmail) const {
    std::lock_guard lock(mutex_);
    // findLogin is non-const because route edits accounts through its result. Here the account is
    // only copied, under the lock.
    auto* self = const_cast<StatefulAccountServer*>(this);
    if (Account* a = self->findLogin(phoneOrEmail)) return *a;
    return std::nullopt;
}

std::optional<StatefulAccountServer::Profile> StatefulAccountServer::profile(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto it = profiles_.find(id);
    if (it == profiles_.end()) return std::nullopt;
    return it->second;
}

// A key counts as a session from login until LOG_OUT erases it.
bool StatefulAccountServer::isSession(const std::string& secretKey) const {
    std::lock_guard lock(mutex_);
    return sessions_.count(secretKey) > 0;
}

int StatefulAccountServer::firstOpenReports() const {
    std::lock_guard lock(mutex_);
    return firstOpenReports_;
}

StatefulAccountServer::Account* StatefulAccountServer::findLogin(const std::string& phoneOrEmail) {
    std::string key = targetKey(phoneOrEmail);
    // Without this guard an empty login would match the first account that has no phone. A bare
    // "0" or "+84" also reduces to an empty key and stops here.
    if (key.empty()) return nullptr;
    for (auto& [id, a] : accounts_) {
        bool byMail = phoneOrEmail.find('@') != std::string::npos;
        if (byMail ? engine::toLower(a.email) == key : phoneKey(a.phone) == key) return &a;
    }
    return nullptr;
}

const StatefulAccountServer::Account*
StatefulAccountServer::sessionAccount(const LoopbackRequest& request) const {
    // A missing header is looked up as an empty string, which finds nothing because the stored
    // keys are MD5 hex texts.
    auto it = sessions_.find(request.header("secretKey").value_or(""));
    if (it == sessions_.end()) return nullptr;
    auto a = accounts_.find(it->second);
    return a == accounts_.end() ? nullptr : &a->second;
}

std::string StatefulAccountServer::issueCode(const std::string& purpose, const std::string& target) {
    // Six digits with a leading zero, so a code that loses its zero on the way is caught.
    std::string code = "0" + std::to_string(nextCode_++);
    codes_.push_back(Code{code, purpose, target});
    return code;
}

// Returns an empty string on success and otherwise the error code to pass to refuse. An empty
// target matches a code sent to any target.
std::string StatefulAccountServer::consumeCode(const std::string& purpose, const std::string& target,
                                               const std::string& code) {
    // The newest unused match decides alone. If two codes were issued to one phone for the same
    // purpose, sending the older while the newer is unused gives "126".
    for (auto it = codes_.rbegin(); it != codes_.rend(); ++it) {
        if (it->purpose != purpose || it->used || (!target.empty() && it->target != target)) continue;
        // Expiry is tested before the text, so even a wrong code gets "125" once the newest one
        // has expired. Neither failure marks the code as used, so a mistyped code can be tried
        // again.
        if (it->expired) return "125";
        if (it->code != code) return "126";
        it->used = true;
        return {};
    }
    return "126";
}

// The first character of the lesson is its grade: "23" gives "level2" and pictures whose names
// start with "23". A medal not yet owned has a null image_unlock but still a lock picture.
engine::Json StatefulAccountServer::stickerJson(const std::string& lesson, bool owned) const {
    std::string base = baseUrl() + kStickerPath + lesson;
    return {{"lesson", lesson},
            {"level", "level" + lesson.substr(0, 1)},
            {"image_unlock", owned ? Json(base + "-unlock.png") : Json(nullptr)},
            {"image_lock", base + "-lock.png"}};
}

// Runs with mutex_ already held by the server callback, so it calls only helpers that do not lock.
// The order of the blocks matters: paths handled above the session check are open to callers who
// are not signed in.
LoopbackResponse StatefulAccountServer::route(const LoopbackRequest& request, const Fields& form) {
    const std::string& path = request.path;
    if (request.method == "GET") {
        if (path == kConfigPath) return LoopbackResponse::json(engine::toCompactText(config_));
        if (path.rfind(kStickerPath, 0) == 0) {
            const auto& png = stickerPicture();
            return LoopbackResponse::text(200, std::string(png.begin(), png.end()), "image/png");
        }
        // The bare folder path gets a 404; any name after it gets the same picture.
        if (path.rfind(kIconPath, 0) == 0 && path.size() > std::string(kIconPath).size()) {
            const auto& png = iconPicture();
            return LoopbackResponse::text(200, std::string(png.begin(), png.end()), "image/png");
        }
        // Only names registered by an upload or by setAccountAvatar are served, so a client can
        // also be shown a missing avatar.
        if (path.rfind(kAvatarPath, 0) == 0 && uploads_.count(path.substr(std::string(kAvatarPath).size()))) {
            const auto& png = avatarPicture();
            return LoopbackResponse::text(200, std::string(png.begin(), png.end()), "image/png");
        }
        return LoopbackResponse::text(404, "not found");
    }
    if (request.method != "POST") return LoopbackResponse::text(405, "method not allowed");

    // Every form that names the application key must carry the right one.
    if (has(form, "appKey") && field(form, "appKey") != expected_.appKey) return refuse(kCodeBadAppKey);

    if (path == APIString::GET_OTP) {
        // The phone field may hold a mail address too, as targetKey accepts both. The code itself
        // is not in the reply; lastCode reads it.
        std::string type = field(form, "type_otp");
        std::string target = targetKey(field(form, "phone"));
        if (target.empty()) return refuse("124");
        // An absent or empty type means sign-up. Sign-up needs a login that is still free, a reset
        // needs one that exists, and an update needs a session.
        if (type.empty()) {
            if (findLogin(field(form, "phone"))) return refuse(kCodeTaken);
            issueCode(kSignUp, target);
        } else if (type == kForget) {
            if (!findLogin(field(form, "phone"))) return refuse(kCodeNotFound);
            issueCode(kForget, target);
        } else if (type == kUpdate) {
            if (!sessionAccount(request)) return refuse(kCodeNotSignedIn);
            issueCode(kUpdate, target);
        } else {
            return refuse("124");
        }
        return ok();
    }
    if (path == APIString::CREATE_ACCOUNT) {
        std::string phone = field(form, "phone");
        // Checked before the code is consumed, so a refusal for a taken phone leaves the code
        // unused.
        if (findLogin(phone)) return refuse(kCodeTaken);
        if (std::string refusal = consumeCode(kSignUp, targetKey(phone), field(form, "otp"));
            !refusal.empty())
            return refuse(refusal);
        std::string id = std::to_string(nextId_++);
        accounts_[id] =
            Account{id, phone, field(form, "email"), field(form, "password"), field(form, "full_name"), ""};
        // No session is opened here; the client has to log in with the new account.
        return ok({{"id", id}, {"phone", phone}});
    }
    if (path == APIString::LOGIN) {
        std::string user = field(form, "username");
        if (user.empty()) return refuse("041");
        if (field(form, "password").empty()) return refuse("042");
        Account* a = findLogin(user);
        // An unknown user and a wrong password get the same answer.
        if (!a || a->password != field(form, "password")) return refuse("043");
        // The counter makes a new key for each login, so one account can hold several sessions
        // side by side.
        std::string key = engine::md5Hex("session-" + std::to_string(nextSession_++));
        sessions_[key] = a->id;
        return ok({{"id", a->id}, {"full_name", a->fullName}}, {{"secretKey", key}});
    }
    if (path == APIString::FORGET_PASSWORD) {
        // A phone field takes precedence over email even when it is empty. The code must have been
        // requested for this same login: one sent to the phone does not match when the reset names
        // the mail.
        std::string login = has(form, "phone") ? field(form, "phone") : field(form, "email");
        Account* a = findLogin(login);
        if (!a) return refuse(kCodeNotFound);
        if (std::string refusal = consumeCode(kForget, targetKey(login), field(form, "otp"));
            !refusal.empty())
            return refuse(refusal);
        a->password = field(form, "password");
        return ok();
    }
    if (path == APIString::FIRST_OPEN_APP_URL) {
        ++firstOpenReports_;
        return ok();
    }
    if (path == APIString::GET_ALL_STIKER_URL) {
        Json list = Json::array();
        // Walks the grade characters up to the terminating zero and joins each with a lesson
        // number, so grade '2' and lesson 3 give "23". No profile is involved, and every sticker
        // is shown as unlocked.
        for (const char* g = kGrades; *g; ++g)
            for (int i = 1; i <= kLessonsPerGrade; ++i) {
                Json s = stickerJson(std::string(1, *g) + std::to_string(i), true);
                list.push_back(s);
            }
        return ok(list);
    }

    // Everything below needs a signed-in parent.
    const Account* signedIn = sessionAccount(request);
    if (!signedIn) return refuse(kCodeNotSignedIn);
    // sessionAccount has just found this id, so operator[] inserts nothing and only yields a
    // reference that can be changed.
    Account& me = accounts_[signedIn->id];
    // A profile of another account gives null just like an unknown id, so both end in the same
    // kCodeNotFound reply.
    auto ownProfile = [&](const std::string& id) -> Profile* {
        auto it = profiles_.find(id);
        return it != profiles_.end() && it->second.accountId == me.id ? &it->second : nullptr;
    };
    // The client proves it knows medalWord by hashing it with the request: lesson "23" and account
    // "7" must carry the MD5 hex of "23_7_" followed by the word.
    auto checkSignature = [&](const std::string& lesson, const std::string& account) {
        return field(form, "code") == engine::md5Hex(lesson + "_" + account + "_" + expected_.medalWord);
    };

    if (path == APIString::GET_USER_DETAIL)
        return ok({{"id", me.id},
                   {"full_name", me.fullName},
                   {"phone", me.phone},
                   {"email", me.email},
                   {"avatar", me.avatar}});
    if (path == APIString::LOG_OUT) {
        sessions_.erase(request.header("secretKey").value_or(""));
        return ok();
    }
    if (path == APIString::UPDATE_USER_INFO) {
        // Only the first matching branch runs, in the order avatar, otp, password. A form with
        // both avatar and phone changes just the avatar, and phone or email change only with an
        // otp.
        if (has(form, "avatar")) {
            me.avatar = field(form, "avatar");
            return ok();
        }
        if (has(form, "otp")) {
            // The empty target accepts the newest update code wherever it was sent, as the form
            // may carry a phone, a mail or both.
            if (std::string refusal = consumeCode(kUpdate, {}, field(form, "otp")); !refusal.empty())
                return refuse(refusal);
            if (has(form, "phone")) me.phone = field(form, "phone");
            if (has(form, "email")) me.email = field(form, "email");
            return ok();
        }
        if (has(form, "password")) {
            me.password = field(form, "password");
            return ok();
        }
        return refuse("124");
    }
    if (path == APIString::GET_AVATAR_LINK) {
        std::string data = field(form, "data");
        std::string prefix = "data:image/";
        // The marker is 8 characters long, hence the + 8 below. In "data:image/png;base64,AAAA" it
        // starts at 14 and the payload at 22.
        auto comma = data.find(";base64,");
        if (data.rfind(prefix, 0) != 0 || comma == std::string::npos ||
            !engine::base64Decode(std::string_view(data).substr(comma + 8)))
            return refuse("124");
        // The decoded bytes are not kept; only the name is registered, and GET answers it with the
        // fixed avatar picture. The account's avatar changes when the client sends this name to
        // UPDATE_USER_INFO.
        std::string name = "avatar-" + std::to_string(nextId_++) + "." + field(form, "extension");
        uploads_.insert(name);
        return ok(name);
    }
    if (path == APIString::ALL_ACCOUNT_LIST) {
        Json list = Json::array();
        for (auto& [id, p] : profiles_)
            if (p.accountId == me.id)
                list.push_back({{"id", p.id},
                                {"fullname", p.fullname},
                                {"avatar", p.avatar},
                                {"learn_lang", p.learnLang},
                                {"age", p.birthYear}});
        return ok(list);
    }
    if (path == APIString::CREATE_SUB_ACCOUNT_URL) {
        std::string id = std::to_string(nextId_++);
        Profile p;
        p.id = id;
        p.accountId = me.id;
        p.fullname = field(form, "fullname");
        p.avatar = field(form, "avatar");
        p.learnLang = field(form, "learn_lang");
        // The age field carries the birth year, and the listings return it under the same name.
        // Text that is not a number becomes 0.
        p.birthYear = std::atoi(field(form, "age").c_str());
        profiles_[id] = p;
        return ok({{"id", id}});
    }
    if (path == APIString::UPDATE_SUB_ACCOUNT_URL) {
        Profile* p = ownProfile(field(form, "id"));
        if (!p) return refuse(kCodeNotFound);
        // Both values are overwritten on each call, so a field left out of the form resets to an
        // empty string or 0.
        p->lastLessonClicked = field(form, "lastLessonClicked");
        p->lastScreenPossition = std::atoi(field(form, "lastScreenPossition").c_str());
        return ok();
    }
    if (path == APIString::DETAIL_SUB_ACCOUNT_URL) {
        Profile* p = ownProfile(field(form, "id"));
        if (!p) return refuse(kCodeNotFound);
        // Medals are joined in the order they were earned, as in "11,12"; a profile without medals
        // reports null instead of an empty string.
        std::string lessons;
        for (size_t i = 0; i < p->medals.size(); ++i)
            lessons += (i ? "," : "") + p->medals[i];
        return ok({{"id", p->id},
                   {"fullname", p->fullname},
                   {"avatar", p->avatar},
                   {"learn_lang", p->learnLang},
                   {"age", p->birthYear},
                   {"lastScreenPossition", p->lastScreenPossition},
                   {"lastLessonClicked", p->lastLessonClicked},
                   {"list_lesson_get_sticker", p->medals.empty() ? Json(nullptr) : Json(lessons)}});
    }
    if (path == APIString::CHECK_GET_MEDAL || path == APIString::CREATE_MEDAL) {
        std::string lesson = field(form, "lesson"), account = field(form, "account_id");
        // Tested before the profile lookup, so a badly signed request gets kCodeBadSignature
        // whether or not the profile exists.
        if (!checkSignature(lesson, account)) return refuse(kCodeBadSignature);
        Profile* p = ownProfile(account);
        if (!p) return refuse(kCodeNotFound);
        bool owned = std::find(p->medals.begin(), p->medals.end(), lesson) != p->medals.end();
        // The check ends here and changes nothing. Creation goes on, and refusing an owned lesson
        // keeps each one in medals once.
        if (path == APIString::CHECK_GET_MEDAL) return ok(owned);
        if (owned) return refuse(kCodeTaken);
        p->medals.push_back(lesson);
        // This reply's status is a number: the medal step reads it as an integer.
        Json reply = {{"status", 1}, {"error", {{"code", ""}}}, {"data", stickerJson(lesson, true)}};
        return LoopbackResponse::json(engine::toCompactText(reply));
    }
    if (path == APIString::GET_MY_MEDAL_BY_GRADE_LEVEL) {
        Profile* p = ownProfile(field(form, "account_id"));
        if (!p) return refuse(kCodeNotFound);
        std::string level = field(form, "level");
        // Exactly one character may follow "level". "level2" leaves "2", which gives the lessons
        // "21", "22" and so on.
        if (level.size() != 6 || level.rfind("level", 0) != 0) return refuse("124");
        Json list = Json::array();
        // Lists every lesson of the grade, with those not yet earned shown as locked.
        for (int i = 1; i <= kLessonsPerGrade; ++i) {
            std::string lesson = level.substr(5) + std::to_string(i);
            list.push_back(stickerJson(lesson, std::find(p->medals.begin(), p->medals.end(), lesson) !=
                                                   p->medals.end()));
        }
        return ok(list);
    }
    // Lesson reports are acknowledged but not stored, though they still need a session.
    if (path == APIString::LESSON_CREATE_URL || path == APIString::LESSON_UPDATE_URL) return ok();
    // Reached only when signed in; without a session an unknown POST path is answered with
    // kCodeNotSignedIn.
    return LoopbackResponse::text(404, "not found");
}

} // namespace kibo::testing
