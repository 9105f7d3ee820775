// The account screen of a signed-in parent: name, phone number, e-mail address and picture, a tile per child
// profile and one that adds a profile, sign-out, password change, a contact update confirmed by a one-time
// password and a new picture. It holds the selected profile the home screen and the lesson map read.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "shell/menu/View.h"

namespace kibo {

class ServerReply;

class accountInfoScript : public engine::Cloneable<accountInfoScript, View>, public SubAccountInfo {
public:
    // The name of the Vietnamese language picture; every other language name is English.
    static constexpr const char* kLangVi = "Lang-Vi";
    // The selected profile's ages are kept within these.
    static constexpr int kMinAge = 3, kMaxAge = 6;
    // A profile's last lesson when the server names none.
    static constexpr const char* kNoLastLesson = "random";

    engine::Ref<engine::ui::Button> btnLogout, btnchangePassword, btnUpdateInfo;
    // The account picture; its first child carries the picture.
    engine::Ref<engine::ui::Button> imgAvatar;
    engine::Ref<engine::ui::Text> TextAccountName;
    engine::Ref<engine::ui::InputField> phoneIPF, mailIPF;
    // Shown when the account has no picture or its picture cannot be fetched.
    engine::SpriteRef defaultAvatar;
    // Phone, e-mail address and picture name of the last user-detail reply.
    std::string phone, mail, avt;
    // Whether the contact update sends the phone and the e-mail address: set at each confirm from whether
    // the field differs from the last user-detail reply.
    bool phoneChanged = false, mailChanged = false;
    // The profile tile template (carrying a subAccountScript) and the tiles' parent.
    engine::Ref<engine::GameObject> goSubAcc, subaccContainer;
    int subAccIndex = 0;
    // The tiles in list order; the add-profile tile is last.
    std::vector<engine::Ref<engine::GameObject>> subAccList;
    // Language badges, found by picture name.
    std::vector<engine::SpriteRef> langSpriteList;

    // From the server once per run of the app, from the stored replies at every later menu start.
    void Initialize() override;
    // First child and menu bar on.
    void Show() override;
    // First child and menu bar off (the screen's own object stays active).
    void Hide() override;

    // The selected profile (SubAccountInfo).
    int subAccountAge() const override { return subAccountAge_; }
    float subAccountScreenPos() const override { return static_cast<float>(subAccountScreenPos_); }
    std::string subAccountLastLessonClick() const override { return subAccountLastLessonClick_; }

    // Rebuild from the server: user detail, then the profile list, then the selected profile's detail.
    void InitFromInternet();
    // Rebuild from the stored replies; the selected profile's detail still comes from the server.
    void InitFromLocal();
    // Set a tile up for profile `index`; the selected one shows its mark and asks for the profile's detail.
    void SetupSubAcc(int index, const std::string& id, const std::string& avaName,
                     const std::string& learnLang, engine::GameObject* go);
    // Sign out on the device at once; the server is told as well, when it can be reached.
    void OnLogoutButtonClick();
    void OnChangePasswordButtonClick();
    // Ask for the one-time password that confirms a contact update.
    void OnUpdateInfoButtonClick();
    // The code typed in the one-time-password popup (as typed, leading zeros kept): send the update.
    void OnConfirmOTP(const std::string& OTP);
    void OnImageAvatarClick();
    // Ask the image picker for a picture (`maxSize` is not used).
    void PickImage(int maxSize);
    // Show and upload the picture in `filePath`; a file that cannot be read or decoded changes nothing.
    void SetAvatarAcc(const std::string& filePath);
    // Download and show the account picture at `url`; the default picture when that fails.
    engine::Routine SetupAvatar(std::string url);

    // The avatar download in progress, if any.
    engine::RoutineHandle avatarRoutine;

    // Attaches the handlers and subscribes to the sign-in event.
    void awake() override;
    void onDestroy() override;
    void remapReferences(const engine::Remap& r) override;

private:
    bool fillAccount(const ServerReply& reply);
    void buildTiles(const ServerReply* reply, bool fromServer);
    engine::GameObject* makeTile();
    void clearTiles();
    void applyProfileDetail(const std::string& reply);
    void signOutHere();
    void setupMapAndPopupCheck(bool popups);
    void openForcedProfilePopup();
    void showAvatar(const engine::SpriteRef& picture);
    int selectedIndex();

    int subAccountAge_ = 0;
    int subAccountScreenPos_ = 0;
    std::string subAccountLastLessonClick_ = kNoLastLesson;
    // Bumped by every rebuild and sign-out: a reply to a request of an earlier one is dropped.
    int generation_ = 0;
    engine::RoutineHandle forcedPopup_;
};

} // namespace kibo
