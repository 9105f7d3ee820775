/*
 * Builds the form fields of the account, sub-account, lesson and medal operations and starts the
 * requests on DBService. Operations go through standard() or custom(), which find the service,
 * open a loading ticket and adapt the callback; the configuration request does these steps itself
 * because it is a GET. Input that cannot be sent goes to refuse(), which reports failure from the
 * frame loop in the shape of a failed request. The stored key and sub-account id are read at the
 * moment of the call, so they must be saved beforehand.
 */
#include "shell/server/DBUser.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Encoding.h"
#include "engine/data/Hash.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "framework/core/PrefsExtra.h"
#include "shell/server/APIString.h"
#include "shell/server/DBService.h"
#include "shell/server/DeviceHelper.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerSettings.h"

namespace kibo {
namespace {

// These type_otp values tell apart requests that share one path; GetOTP sends no type at all.
constexpr const char* kOtpForgetPassword = "forget-otp";
constexpr const char* kOtpUpdateInfo = "update-info";
constexpr const char* kAvatarTable = "user";
constexpr const char* kAvatarColumn = "file";

// Gives empty text when no sub-account is stored, and the operations send that value as it is.
std::string subAccountId() {
    return prefs().getString(KiboAPI::SUB_ACCOUNT_ID);
}

// The wrapper is non-empty even around an empty callback, so the handler's own emptiness test lets
// it through and the case is left to DBCallback.
RequestCallback adapt(DBCallback callback) {
    return [callback = std::move(callback)](WebStatus status, const std::string& reply) {
        callback(status == WebStatus::SUCCESS, reply);
    };
}

// The form fields that every one-time-code request carries after "phone".
void addAppIdentity(engine::HttpFields& form) {
    form.emplace_back("appKey", KiboAPI::APP_KEY());
    form.emplace_back("hdh", KiboAPI::PlatformId);
    form.emplace_back("app_id", KiboAPI::APP_ID);
}

// The extension becomes a form field of its own, while the media type goes into the data URL.
struct PictureFormat {
    const char* extension;
    const char* mediaType;
};

// The format the bytes are really in, told by their signature.
std::optional<PictureFormat> pictureFormatOf(std::span<const uint8_t> bytes) {
    static constexpr std::array<uint8_t, 8> kPng{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    static constexpr std::array<uint8_t, 3> kJpeg{0xFF, 0xD8, 0xFF};
    // Size is compared first, so a short or empty picture is turned down without reading past its
    // end.
    auto startsWith = [&](auto& signature) {
        return bytes.size() >= signature.size() &&
               std::equal(signature.begin(), signature.end(), bytes.begin());
    };
    if (startsWith(kPng)) return PictureFormat{"png", "image/png"};
    if (startsWith(kJpeg)) return PictureFormat{"jpg", "image/jpeg"};
    // An unknown format makes GetAvatarLink refuse before the picture is encoded.
    return std::nullopt;
}

} // namespace

// Shared path for operations that use the standard headers; the load argument decides whether the
// overlay covers the screen.
void DBUser::standard(const char* path, engine::HttpFields form, Load load, DBCallback callback) {
    // The service given by Init comes first; the singleton covers a DBUser that has not been
    // initialised.
    DBService* service = dataBaseService ? dataBaseService.get() : DBService::Instance();
    // Leaves before the ticket is opened, so no load stays counted for a request that does not
    // start; the callback is not run.
    if (!service) return;
    std::string url = service->doMain + path;
    // A hidden load gets a ticket too. It is moved into the routine, where the reply handler ends
    // it.
    LoadingTicket ticket = LoadingTicket::begin(load == Load::Overlay);
    service->startRoutine(service->IESendMethodPostForm(std::move(url), std::move(form),
                                                        adapt(std::move(callback)), std::move(ticket)));
}

// Counterpart of standard() for operations that supply their own headers. Nothing is added to the
// list, so the caller must include the key the server needs, and the overlay is shown in each
// case.
void DBUser::custom(const char* path, engine::HttpFields form, engine::HttpFields headers,
                    DBCallback callback) {
    DBService* service = dataBaseService ? dataBaseService.get() : DBService::Instance();
    if (!service) return;
    std::string url = service->doMain + path;
    LoadingTicket ticket = LoadingTicket::begin(true);
    service->startRoutine(service->IESendMethodPostFormWithCustomHeader(
        std::move(url), std::move(form), std::move(headers), adapt(std::move(callback)), std::move(ticket)));
}

// Stands in for a request that is not worth sending: no ticket is opened and no toast appears, and
// the caller gets {"error":1,"message":"0"}. The log names the operation and the reason but not
// the input, which may be a phone number.
void DBUser::refuse(const char* operation, const char* why, DBCallback callback) {
    engine::Log::warning(std::string(operation) + ": " + why + "; nothing sent");
    engine::World* w = world();
    if (!w || !callback) return;
    // Delivered from the frame loop like any reply, never from inside the call.
    w->post(this, [callback = std::move(callback)] { callback(false, DBService::failureBody(0)); });
}

// KIBO_CONFIG() supplies the whole address, so doMain is not put in front. The load is hidden,
// letting configuration arrive without covering the screen.
void DBUser::GetConfigJson(DBCallback callback) {
    DBService* service = dataBaseService ? dataBaseService.get() : DBService::Instance();
    if (!service) return;
    LoadingTicket ticket = LoadingTicket::begin(false);
    service->startRoutine(
        service->IESendMethodGet(APIString::KIBO_CONFIG(), adapt(std::move(callback)), std::move(ticket)));
}

// The number goes out as given, unlike in the two variants below, which strip its prefix.
void DBUser::GetOTP(const std::string& phoneNumber, DBCallback callback) {
    engine::HttpFields form{{"phone", phoneNumber}};
    addAppIdentity(form);
    standard(APIString::GET_OTP, std::move(form), Load::Overlay, std::move(callback));
}

// The second text parameter is unnamed because it plays no part in the request.
void DBUser::GetOTPForgetPassword(const std::string& phoneNumber, const std::string&, DBCallback callback) {
    std::string phone = phoneNumber;
    // The server takes the national number without its leading 0; an e-mail address is an account name.
    if (phoneNumber.find('@') == std::string::npos) {
        // Counts code points, the unit in which text is dropped below, and makes sure there is a
        // first character to remove.
        if (engine::codePointCount(phoneNumber) < 1)
            return refuse("GetOTPForgetPassword", "empty phone number", std::move(callback));
        // "0912345678" becomes "912345678". An address containing @ skips this step and is sent
        // whole in the phone field.
        phone = engine::dropFirst(phoneNumber, 1);
    }
    engine::HttpFields form{{"phone", phone}};
    addAppIdentity(form);
    form.emplace_back("type_otp", kOtpForgetPassword);
    standard(APIString::GET_OTP, std::move(form), Load::Overlay, std::move(callback));
}

void DBUser::GetOTPUpdateInfo(const std::string& phoneNumber, DBCallback callback) {
    // Guards the removal of three characters below, which is meant for a prefix such as +84.
    if (engine::codePointCount(phoneNumber) < 3)
        return refuse("GetOTPUpdateInfo", "phone number shorter than 3 characters", std::move(callback));
    // "+84912345678" becomes "912345678". The prefix is cut by length and not compared, so callers
    // must pass the international form.
    engine::HttpFields form{{"phone", engine::dropFirst(phoneNumber, 3)}};
    addAppIdentity(form);
    form.emplace_back("type_otp", kOtpUpdateInfo);
    standard(APIString::GET_OTP, std::move(form), Load::Overlay, std::move(callback));
}

// Sends phone and e-mail even when empty, in contrast to ForgetPassword.
void DBUser::Register(const std::string& otp, const std::string& phoneNumber, const std::string& email,
                      const std::string& fullname, const std::string& password, DBCallback callback) {
    engine::HttpFields form;
    addAppIdentity(form);
    form.emplace_back("device_id", DeviceHelper::MyGUID());
    form.emplace_back("otp", otp);
    form.emplace_back("phone", phoneNumber);
    form.emplace_back("email", email);
    form.emplace_back("full_name", fullname);
    form.emplace_back("password", password);
    standard(APIString::CREATE_ACCOUNT, std::move(form), Load::Overlay, std::move(callback));
}

void DBUser::ForgetPassword(const std::string& otp, const std::string& phoneNumber, const std::string& email,
                            const std::string& fullname, const std::string& password, DBCallback callback) {
    engine::HttpFields form;
    addAppIdentity(form);
    form.emplace_back("device_id", DeviceHelper::MyGUID());
    form.emplace_back("otp", otp);
    // An empty phone or e-mail is left out altogether, so the server sees just the identifier that
    // was given. The name and the new password are sent regardless.
    if (!phoneNumber.empty()) form.emplace_back("phone", phoneNumber);
    if (!email.empty()) form.emplace_back("email", email);
    form.emplace_back("full_name", fullname);
    form.emplace_back("password", password);
    standard(APIString::FORGET_PASSWORD, std::move(form), Load::Overlay, std::move(callback));
}

void DBUser::Login(const std::string& phoneNumber, const std::string& password, DBCallback callback) {
    // The phone number travels as "username", and appKey is the one identity field included here.
    engine::HttpFields form{
        {"appKey", KiboAPI::APP_KEY()}, {"username", phoneNumber}, {"password", password}};
    standard(APIString::LOGIN, std::move(form), Load::Overlay, std::move(callback));
}

// The form is empty; the account is identified by the secretKey header alone.
void DBUser::getUserDetail(DBCallback callback) {
    custom(APIString::GET_USER_DETAIL, {}, {{"secretKey", KiboAPI::GetSecretKey()}}, std::move(callback));
}

// Sends the request and leaves the stored key untouched, so clearing it is up to the caller.
void DBUser::Logout(DBCallback callback) {
    custom(APIString::LOG_OUT, {}, {{"secretKey", KiboAPI::GetSecretKey()}}, std::move(callback));
}

void DBUser::UpdateUserInfo(const std::string& phone, const std::string& mail, const std::string& otp,
                            DBCallback callback) {
    engine::HttpFields form;
    // "+84912345678" becomes "0912345678", while a number already in national form passes
    // unchanged. An empty phone or e-mail is omitted, so it is not submitted as a new value.
    if (!phone.empty()) form.emplace_back("phone", engine::replaceAll(phone, "+84", "0"));
    if (!mail.empty()) form.emplace_back("email", mail);
    form.emplace_back("otp", otp);
    custom(APIString::UPDATE_USER_INFO, std::move(form),
           {{"secretKey", KiboAPI::GetSecretKey()}, {"bundleid", KiboAPI::BUNDLE_ID}}, std::move(callback));
}

// Posts to the same path as UpdateUserInfo, with the avatar as its single field.
void DBUser::UpdateUserInfoAvatar(const std::string& avatar, DBCallback callback) {
    custom(APIString::UPDATE_USER_INFO, {{"avatar", avatar}},
           {{"secretKey", KiboAPI::GetSecretKey()}, {"bundleid", KiboAPI::BUNDLE_ID}}, std::move(callback));
}

// The key comes from the argument and not from storage, so the call works for an account whose key
// has not been saved yet. Of the text arguments after it, just the password is sent; the unnamed
// ones are ignored.
void DBUser::UpdateUserInfoNewAccount(const std::string& secretKey, const std::string&, const std::string&,
                                      const std::string&, const std::string& password, DBCallback callback) {
    custom(APIString::UPDATE_USER_INFO, {{"password", password}},
           {{"secretKey", secretKey}, {"bundleid", KiboAPI::BUNDLE_ID}}, std::move(callback));
}

void DBUser::GetAvatarLink(std::span<const uint8_t> picture, DBCallback callback) {
    // The format is taken from the bytes, so a wrong file name cannot lead to a mismatched
    // extension or media type.
    auto format = pictureFormatOf(picture);
    if (!format) return refuse("GetAvatarLink", "picture is neither PNG nor JPEG", std::move(callback));
    // Read once, so that the form and the headers carry the same key.
    std::string secretKey = KiboAPI::GetSecretKey();
    // The picture is embedded as text, for example "data:image/png;base64," followed by the
    // encoded bytes. Base64 turns 3 bytes into 4 characters, so the request is about a third
    // larger than the picture.
    engine::HttpFields form{
        {"secretKey", secretKey},
        {"appKey", KiboAPI::APP_KEY()},
        {"extension", format->extension},
        {"data", std::string("data:") + format->mediaType + ";base64," + engine::base64Encode(picture)},
        {"table", kAvatarTable},
        {"column", kAvatarColumn},
    };
    custom(APIString::GET_AVATAR_LINK, std::move(form),
           {{"appKey", KiboAPI::APP_KEY()}, {"secretKey", secretKey}}, std::move(callback));
}

void DBUser::SendDataFirstLogin(const std::string& phone, const std::string& fullname,
                                const std::string& year, const std::string& age, DBCallback callback) {
    // The name field is "fullname" here but "full_name" in Register. These strings are what the
    // server receives, so they must not be unified on this side alone.
    engine::HttpFields form{{"appKey", KiboAPI::APP_KEY()},
                            {"app_id", KiboAPI::APP_ID},
                            {"phone", phone},
                            {"hdh", KiboAPI::PlatformId},
                            {"year", year},
                            {"fullname", fullname},
                            {"age", age}};
    standard(APIString::FIRST_OPEN_APP_URL, std::move(form), Load::Overlay, std::move(callback));
}

// Has no fields of its own, so the request depends entirely on what the standard headers carry.
void DBUser::ListAppAccount(DBCallback callback) {
    standard(APIString::ALL_ACCOUNT_LIST, {}, Load::Overlay, std::move(callback));
}

void DBUser::CreateAppSubAccount(const std::string& fullname, int age, const std::string& avatar,
                                 const std::string& lang, DBCallback callback) {
    // Form values are text, so the age is written out as a decimal number.
    engine::HttpFields form{{"age", std::to_string(age)},
                            {"fullname", fullname},
                            {"avatar", avatar},
                            {"app_id", KiboAPI::APP_ID},
                            {"learn_lang", lang}};
    standard(APIString::CREATE_SUB_ACCOUNT_URL, std::move(form), Load::Overlay, std::move(callback));
}

void DBUser::UpdateSubAccount(const std::string& lastLessonClicked, int lastScreenPossition,
                              DBCallback callback) {
    // The field names are part of the request as spelled; renaming a parameter must leave these
    // strings alone.
    engine::HttpFields form{{"lastLessonClicked", lastLessonClicked},
                            {"lastScreenPossition", std::to_string(lastScreenPossition)},
                            {"id", subAccountId()}};
    // Hidden, so that saving the position does not cover the screen while the user carries on.
    standard(APIString::UPDATE_SUB_ACCOUNT_URL, std::move(form), Load::Hidden, std::move(callback));
}

// Takes the id as an argument, so a sub-account other than the stored one can be looked up.
void DBUser::GetSubAccountDetail(const std::string& id, DBCallback callback) {
    standard(APIString::DETAIL_SUB_ACCOUNT_URL, {{"id", id}}, Load::Overlay, std::move(callback));
}

void DBUser::GetAllStiker(DBCallback callback) {
    standard(APIString::GET_ALL_STIKER_URL, {{"appKey", KiboAPI::APP_KEY()}}, Load::Overlay,
             std::move(callback));
}

// A new record is tied to the stored sub-account and a lesson code; UpdateLesson then addresses it
// by its numeric id.
void DBUser::CreateLesson(const std::string& lessonCode, int lessonStatus, const std::string& themeStatus,
                          DBCallback callback) {
    engine::HttpFields form{{"account_id", subAccountId()},
                            {"lesson", lessonCode},
                            {"status", std::to_string(lessonStatus)},
                            {"theme_done", themeStatus}};
    standard(APIString::LESSON_CREATE_URL, std::move(form), Load::Overlay, std::move(callback));
}

void DBUser::UpdateLesson(int lessonId, int lessonStatus, const std::string& themeStatus,
                          DBCallback callback) {
    // No account is sent, because the record id alone selects what to change.
    engine::HttpFields form{{"id", std::to_string(lessonId)},
                            {"status", std::to_string(lessonStatus)},
                            {"theme_done", themeStatus}};
    standard(APIString::LESSON_UPDATE_URL, std::move(form), Load::Overlay, std::move(callback));
}

void DBUser::CreateNewMedal(const std::string& lesson, DBCallback callback) {
    // Held in a variable so that the account sent and the account covered by the signature are the
    // same value.
    std::string account = subAccountId();
    engine::HttpFields form{{"appKey", KiboAPI::APP_KEY()},
                            {"lesson", lesson},
                            {"account_id", account},
                            {"code", MedalSignature(lesson, account)}};
    standard(APIString::CREATE_MEDAL, std::move(form), Load::Overlay, std::move(callback));
}

// Sends the same fields and signature as CreateNewMedal; the path alone makes it a check instead
// of a creation.
void DBUser::CheckGetMedal(const std::string& lesson, DBCallback callback) {
    std::string account = subAccountId();
    engine::HttpFields form{{"appKey", KiboAPI::APP_KEY()},
                            {"lesson", lesson},
                            {"account_id", account},
                            {"code", MedalSignature(lesson, account)}};
    standard(APIString::CHECK_GET_MEDAL, std::move(form), Load::Overlay, std::move(callback));
}

void DBUser::GetMedalCollectionByGradeLevel(const std::string& lessonCode, DBCallback callback) {
    // The level is a word joined with the code, so "3" is sent as "level3".
    engine::HttpFields form{
        {"appKey", KiboAPI::APP_KEY()}, {"account_id", subAccountId()}, {"level", "level" + lessonCode}};
    standard(APIString::GET_MY_MEDAL_BY_GRADE_LEVEL, std::move(form), Load::Overlay, std::move(callback));
}

// The digest is returned as hexadecimal text, ready to be used as a form value.
std::string DBUser::MD5Hash(const std::string& input) {
    return engine::md5Hex(input);
}

// Lesson "B7" and account "42" give the digest of "B7_42_" followed by the configured word. Order
// and underscores are part of the result, so changing either changes the code sent by both medal
// operations.
std::string DBUser::MedalSignature(const std::string& lesson, const std::string& accountId) {
    return MD5Hash(lesson + "_" + accountId + "_" + serverSettings().medalWord);
}

} // namespace kibo
