// The account-server and configuration-server operations, one method each.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/net/Http.h"
#include "shell/server/DBCallback.h"
#include "shell/server/DBService.h"

namespace kibo {

// Base of the service's operation components.
class DBDefault : public engine::Component {
public:
    // The transport the operations use.
    engine::Ref<DBService> dataBaseService;

    // Keep `service` in dataBaseService.
    virtual void Init(DBService* service) { dataBaseService = service; }
    // Nothing calls it.
    virtual void OnNewDay(engine::Component*, engine::Object*) {}
    void remapReferences(const engine::Remap& r) override { r(dataBaseService); }
};

// Every operation sends exactly one request (or, for input it cannot send, reports a failure in a later
// frame without a request) and calls its callback exactly once, unless the callback's owner is gone.
// Stored values (credential, account, selected profile) are read at the moment of the call. "Overlay"
// operations show the loading overlay; GetConfigJson and UpdateSubAccount only count a hidden load.
class DBUser : public engine::Cloneable<DBUser, DBDefault> {
public:
    // The configuration (GET, hidden load).
    void GetConfigJson(DBCallback callback = {});
    // A one-time code for sign-up; "phone" as given.
    void GetOTP(const std::string& phoneNumber, DBCallback callback = {});
    // A one-time code for a password change; a phone number goes without its first character, an e-mail
    // address (with "@") unchanged. `password` is not sent.
    void GetOTPForgetPassword(const std::string& phoneNumber, const std::string& password,
                              DBCallback callback = {});
    // A one-time code for a contact update; the phone goes without its first three characters.
    void GetOTPUpdateInfo(const std::string& phoneNumber, DBCallback callback = {});
    // Create the account; `otp` is sent as typed.
    void Register(const std::string& otp, const std::string& phoneNumber, const std::string& email,
                  const std::string& fullname, const std::string& password, DBCallback callback = {});
    // Set a new password; "phone" and "email" are sent only when not empty.
    void ForgetPassword(const std::string& otp, const std::string& phoneNumber, const std::string& email,
                        const std::string& fullname, const std::string& password, DBCallback callback = {});
    // Sign in with a phone number or e-mail address.
    void Login(const std::string& phoneNumber, const std::string& password, DBCallback callback = {});
    // The signed-in account's details.
    void getUserDetail(DBCallback callback = {});
    // End the server session.
    void Logout(DBCallback callback = {});
    // Change phone and e-mail (each sent only when not empty; "+84" becomes "0"), confirmed by `otp` as
    // typed.
    void UpdateUserInfo(const std::string& phone, const std::string& mail, const std::string& otp,
                        DBCallback callback = {});
    // Set the account picture to an uploaded picture's name.
    void UpdateUserInfoAvatar(const std::string& avatar, DBCallback callback = {});
    // Set the password of a new account, with its own credential.
    void UpdateUserInfoNewAccount(const std::string& secretKey, const std::string& phoneNumber,
                                  const std::string& email, const std::string& fullname,
                                  const std::string& password, DBCallback callback = {});
    // Upload a picture (PNG or JPEG bytes); "extension" and the data URL name the format of the bytes.
    // Other bytes fail without a request.
    void GetAvatarLink(std::span<const uint8_t> picture, DBCallback callback = {});
    // Report the first-run answers.
    void SendDataFirstLogin(const std::string& phone, const std::string& fullname, const std::string& year,
                            const std::string& age, DBCallback callback = {});
    // The account's child profiles.
    void ListAppAccount(DBCallback callback = {});
    // Add a child profile; `age` is the birth year.
    void CreateAppSubAccount(const std::string& fullname, int age, const std::string& avatar,
                             const std::string& lang, DBCallback callback = {});
    // Save the selected profile's last lesson and map position (hidden load).
    void UpdateSubAccount(const std::string& lastLessonClicked, int lastScreenPossition,
                          DBCallback callback = {});
    // One child profile's details.
    void GetSubAccountDetail(const std::string& id, DBCallback callback = {});
    // Every sticker.
    void GetAllStiker(DBCallback callback = {});
    // Record a lesson of the selected profile.
    void CreateLesson(const std::string& lessonCode, int lessonStatus, const std::string& themeStatus,
                      DBCallback callback = {});
    // Update a recorded lesson.
    void UpdateLesson(int lessonId, int lessonStatus, const std::string& themeStatus,
                      DBCallback callback = {});
    // Award the lesson's medal to the selected profile.
    void CreateNewMedal(const std::string& lesson, DBCallback callback = {});
    // Whether the selected profile owns the lesson's medal.
    void CheckGetMedal(const std::string& lesson, DBCallback callback = {});
    // The selected profile's stickers of a grade ("level" + `lessonCode`).
    void GetMedalCollectionByGradeLevel(const std::string& lessonCode, DBCallback callback = {});

    // MD5 of the UTF-8 bytes of `input`, 32 lower-case hex digits.
    static std::string MD5Hash(const std::string& input);
    // The medal signature: MD5Hash of lesson, "_", account id, "_" and the medal word.
    static std::string MedalSignature(const std::string& lesson, const std::string& accountId);

private:
    enum class Load { Overlay, Hidden };
    void standard(const char* path, engine::HttpFields form, Load load, DBCallback callback);
    void custom(const char* path, engine::HttpFields form, engine::HttpFields headers, DBCallback callback);
    void refuse(const char* operation, const char* why, DBCallback callback);
};

} // namespace kibo
