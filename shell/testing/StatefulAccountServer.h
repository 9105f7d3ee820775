// An account server of our own on loopback that keeps real state: accounts, one-time codes, sessions,
// child profiles, stickers and medals, plus the configuration request. It checks the application key and
// the medal signature the way the real server does, and records every request.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/testing/LoopbackServer.h"
#include "shell/server/ServerSettings.h"

namespace kibo::testing {

// Refusal codes of this server beyond the documented ones.
inline constexpr const char* kCodeNotSignedIn = "401";
inline constexpr const char* kCodeBadAppKey = "402";
inline constexpr const char* kCodeBadSignature = "403";
inline constexpr const char* kCodeNotFound = "404";
inline constexpr const char* kCodeTaken = "409";

class StatefulAccountServer {
public:
    struct Account {
        std::string id, phone, email, password, fullName, avatar;
    };
    struct Profile {
        std::string id, accountId, fullname, avatar, learnLang, lastLessonClicked;
        int birthYear = 0;
        int lastScreenPossition = 0;
        // Lessons whose medal the profile owns, in award order.
        std::vector<std::string> medals;
    };

    // A server expecting the application key and medal word of `expected`.
    explicit StatefulAccountServer(ServerSettings expected = {});
    StatefulAccountServer(const StatefulAccountServer&) = delete;
    StatefulAccountServer& operator=(const StatefulAccountServer&) = delete;

    // "http://127.0.0.1:<port>".
    std::string baseUrl() const;
    // The expected settings with the account and configuration servers at this server.
    ServerSettings settings() const;

    // Add an account directly; returns its id.
    std::string addAccount(const std::string& phone, const std::string& email, const std::string& password,
                           const std::string& fullName);
    // Add a child profile to an account; returns its id.
    std::string addProfile(const std::string& accountId, const std::string& fullname, int birthYear,
                           const std::string& avatar = "avatar_1", const std::string& learnLang = "Lang-Vi");
    // Set an account's picture name; the picture is served under "/avatars/<name>" when `served` (uploaded
    // pictures always are). Campaign icons are served under "/icons/<name>" for any name.
    void setAccountAvatar(const std::string& accountId, const std::string& name, bool served = true);
    // Give a profile a lesson's medal.
    void awardMedal(const std::string& profileId, const std::string& lesson);
    // Replace the configuration reply (default: no forced update, no first-run popup, no campaigns).
    void setConfig(engine::Json config);
    // The configuration of a first run as a parent meets it: the first-open popup on, the phone prefixes a
    // sign-up accepts, and two campaigns whose icons this server serves.
    engine::Json firstRunConfig() const;
    // Make every outstanding one-time code expired.
    void expireCodes();

    // The newest one-time code sent for `target` (a phone number in any of its forms, or an e-mail address).
    std::optional<std::string> lastCode(const std::string& target) const;
    std::optional<Account> account(const std::string& id) const;
    std::optional<Account> accountByLogin(const std::string& phoneOrEmail) const;
    std::optional<Profile> profile(const std::string& id) const;
    // Whether a credential names a live session.
    bool isSession(const std::string& secretKey) const;
    // Number of first-run reports received.
    int firstOpenReports() const;
    // Every request received, in arrival order.
    std::vector<engine::testing::LoopbackRequest> requests() const { return server_.requests(); }

    // Grade letters and lessons per grade of the sticker catalogue (A1..A12, B1.., C1.., D1..).
    static constexpr const char* kGrades = "ABCD";
    static constexpr int kLessonsPerGrade = 12;

private:
    struct Code {
        std::string code, purpose, target;
        bool used = false, expired = false;
    };
    using Fields = std::map<std::string, std::string>;

    engine::testing::LoopbackResponse route(const engine::testing::LoopbackRequest& request,
                                            const Fields& form);
    engine::Json stickerJson(const std::string& lesson, bool owned) const;
    const Account* sessionAccount(const engine::testing::LoopbackRequest& request) const;
    Account* findLogin(const std::string& phoneOrEmail);
    std::string issueCode(const std::string& purpose, const std::string& target);
    // Empty when `code` is the outstanding code for purpose and target; else the refusal code.
    std::string consumeCode(const std::string& purpose, const std::string& target, const std::string& code);

    ServerSettings expected_;
    mutable std::mutex mutex_;
    std::map<std::string, Account> accounts_;
    std::map<std::string, Profile> profiles_;
    std::map<std::string, std::string> sessions_;
    std::vector<Code> codes_;
    std::set<std::string> uploads_;
    engine::Json config_;
    int nextId_ = 1;
    int nextCode_ = 12345;
    int nextSession_ = 1;
    int firstOpenReports_ = 0;
    engine::testing::LoopbackServer server_;
};

} // namespace kibo::testing
