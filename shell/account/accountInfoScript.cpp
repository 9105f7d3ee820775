#include "shell/account/accountInfoScript.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Image.h"
#include "engine/platform/ImagePicker.h"
#include "engine/platform/Platform.h"
#include "framework/core/CustomToast.h"
#include "framework/core/EventManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Services.h"
#include "framework/lesson/KiboGameManager.h"
#include "shell/account/AccountTerms.h"
#include "shell/account/BirthYears.h"
#include "shell/account/popupChangePassword.h"
#include "shell/account/popupConfirmOTP.h"
#include "shell/account/popupCreatAccount.h"
#include "shell/account/popupCreateUserInfo.h"
#include "shell/account/popupForceCreateUserInfo.h"
#include "shell/account/signinScript.h"
#include "shell/account/subAccountScript.h"
#include "shell/firstrun/popupStack.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/MenuPrefs.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/homeScript.h"
#include "shell/rewards/PictureDownload.h"
#include "shell/server/DBService.h"
#include "shell/server/DBUser.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerReply.h"
#include "shell/server/ServerSettings.h"

namespace kibo {
namespace {

DBUser* dbUser() {
    DBService* service = DBService::Instance();
    return service ? service->dbUser.get() : nullptr;
}

// Remove every member named "secretKey": the credential lives in the protected store alone.
void dropSecrets(engine::Json& value) {
    if (value.is_object()) {
        value.erase(KiboAPI::SECRET_KEY_STRING);
        value.erase("secretKey");
        for (auto& [name, member] : value.items())
            dropSecrets(member);
    } else if (value.is_array()) {
        for (auto& element : value)
            dropSecrets(element);
    }
}

// The reply as stored: as received, but without any credential it carries.
std::string storableReply(const std::string& reply) {
    if (reply.find("ecretKey") == std::string::npos &&
        reply.find(KiboAPI::SECRET_KEY_STRING) == std::string::npos)
        return reply;
    auto parsed = engine::parseJson(reply);
    if (!parsed) return {};
    dropSecrets(*parsed);
    return engine::toCompactText(*parsed);
}

// The text at `path`, empty text when it is null or missing.
std::string textOrEmpty(const ServerReply& reply, std::string_view path) {
    return reply.text(path).value_or(std::string());
}

engine::GameObject* childOf(engine::GameObject* obj, int index) {
    return obj && index < obj->childCount() ? obj->child(index) : nullptr;
}

engine::ui::Image* imageOf(engine::GameObject* obj) {
    return obj ? obj->getComponent<engine::ui::Image>() : nullptr;
}

} // namespace

void accountInfoScript::awake() {
    connectClick(btnLogout, this, &accountInfoScript::OnLogoutButtonClick);
    connectClick(btnchangePassword, this, &accountInfoScript::OnChangePasswordButtonClick);
    connectClick(btnUpdateInfo, this, &accountInfoScript::OnUpdateInfoButtonClick);
    connectClick(imgAvatar, this, &accountInfoScript::OnImageAvatarClick);
    if (auto* events = EventManager::Instance())
        events->LoginLogoutEvent.add([this] { InitFromInternet(); }, this);
}

void accountInfoScript::onDestroy() {
    if (EventManager::Exists())
        if (auto* events = EventManager::Instance()) events->LoginLogoutEvent.removeOwner(this);
}

void accountInfoScript::Initialize() {
    KiboGameManager* gm = KiboGameManager::Instance();
    if (gm && gm->isAccInfoGetFromInternet) {
        gm->isAccInfoGetFromInternet = false;
        InitFromInternet();
    } else {
        InitFromLocal();
    }
}

void accountInfoScript::Show() {
    setFirstChild(true);
    setMenuBar(true);
}

void accountInfoScript::Hide() {
    setFirstChild(false);
    setMenuBar(false);
}

int accountInfoScript::selectedIndex() {
    engine::Preferences& store = prefs();
    if (!store.hasKey(KiboAPI::SUB_ACCOUNT_INDEX)) store.setInt(KiboAPI::SUB_ACCOUNT_INDEX, 0);
    return store.getInt(KiboAPI::SUB_ACCOUNT_INDEX, 0);
}

void accountInfoScript::setupMapAndPopupCheck(bool popups) {
    ViewManager* vm = ViewManager::Find();
    homeScript* home = vm ? vm->GetView<homeScript>() : nullptr;
    if (ChoseLessonScript* map = vm ? vm->GetView<ChoseLessonScript>() : nullptr)
        if (home) map->Setup(home->GetLesson());
    if (popups)
        if (popupStack* stack = world()->findObjectOfType<popupStack>()) stack->PopupStackCheck();
}

void accountInfoScript::InitFromInternet() {
    const int generation = ++generation_;
    if (!isSignedIn()) {
        setupMapAndPopupCheck(true);
        return;
    }
    subAccIndex = selectedIndex();
    DBUser* user = dbUser();
    if (!user) return;
    user->getUserDetail(DBCallback(this, [this, generation](bool ok, const std::string& reply) {
        if (generation != generation_ || !ok) return;
        prefs().setString(KiboAPI::ACCOUNT_DATA_STRING, storableReply(reply));
        auto parsed = ServerReply::parse(reply);
        if (!parsed || !parsed->isSuccess() || !fillAccount(*parsed)) return;
        DBUser* user = dbUser();
        if (!user) return;
        user->ListAppAccount(DBCallback(this, [this, generation](bool ok, const std::string& reply) {
            if (generation != generation_ || !ok) return;
            prefs().setString(KiboAPI::SUB_ACCOUNT_LIST_STRING, storableReply(reply));
            auto parsed = ServerReply::parse(reply);
            buildTiles(parsed ? &*parsed : nullptr, true);
        }));
    }));
}

void accountInfoScript::InitFromLocal() {
    ++generation_;
    if (!isSignedIn()) {
        setupMapAndPopupCheck(true);
        return;
    }
    subAccIndex = selectedIndex();
    auto account = ServerReply::parse(prefs().getString(KiboAPI::ACCOUNT_DATA_STRING));
    if (account && account->isSuccess() && fillAccount(*account)) {
        auto list = ServerReply::parse(prefs().getString(KiboAPI::SUB_ACCOUNT_LIST_STRING));
        buildTiles(list ? &*list : nullptr, false);
    }
    if (popupStack* stack = world()->findObjectOfType<popupStack>()) stack->PopupStackCheck();
}

bool accountInfoScript::fillAccount(const ServerReply& reply) {
    if (!reply.at("data")) return false;
    if (engine::ui::Text* name = TextAccountName.get()) name->setText(textOrEmpty(reply, "data.full_name"));
    phone = textOrEmpty(reply, "data.phone");
    mail = textOrEmpty(reply, "data.email");
    if (engine::ui::InputField* f = phoneIPF.get()) f->setText(phone);
    if (engine::ui::InputField* f = mailIPF.get()) f->setText(mail);
    avatarRoutine.stop();
    if (auto picture = reply.text("data.avatar")) {
        avt = *picture;
        avatarRoutine = startRoutine(SetupAvatar(serverSettings().avatarHost + avt));
    } else {
        engine::Log::info("avt null");
        showAvatar(defaultAvatar);
    }
    return true;
}

void accountInfoScript::clearTiles() {
    for (const auto& tile : subAccList)
        if (engine::GameObject* obj = tile.get()) world()->destroy(obj);
    subAccList.clear();
}

engine::GameObject* accountInfoScript::makeTile() {
    engine::GameObject* source = goSubAcc.get();
    engine::GameObject* container = subaccContainer.get();
    if (!source || !container) return nullptr;
    return world()->instantiate(*source, container);
}

void accountInfoScript::buildTiles(const ServerReply* reply, bool fromServer) {
    clearTiles();
    const engine::Json* data = reply ? reply->at("data") : nullptr;
    if (!data || !data->is_array()) return;
    auto addTile = [this] {
        engine::GameObject* tile = makeTile();
        if (!tile) return;
        if (engine::GameObject* label = childOf(tile, 1))
            if (auto* name = label->getComponent<engine::ui::Text>()) name->setText("");
        // The frame shows its second picture (the add sign) and no avatar; no mark, no badge.
        engine::GameObject* frame = childOf(tile, 0);
        if (engine::GameObject* avatar = childOf(frame, 0)) avatar->setActive(false);
        if (engine::GameObject* add = childOf(frame, 1)) add->setActive(true);
        for (int i : {2, 3})
            if (engine::GameObject* c = childOf(tile, i)) c->setActive(false);
        tile->setActive(true);
        if (auto* script = tile->getComponent<subAccountScript>()) script->isCreateNewSubAccount = true;
        subAccList.emplace_back(tile);
    };
    if (data->empty()) {
        if (fromServer) addTile();
        openForcedProfilePopup();
        return;
    }
    const int count = static_cast<int>(data->size());
    if (subAccIndex < 0 || subAccIndex >= count) {
        // The stored profile is gone (deleted elsewhere): the first one is selected instead.
        subAccIndex = 0;
        prefs().setInt(KiboAPI::SUB_ACCOUNT_INDEX, 0);
    }
    for (int i = 0; i < count; ++i) {
        const engine::Json& profile = (*data)[static_cast<size_t>(i)];
        engine::GameObject* tile = makeTile();
        if (!tile) return;
        const std::string id = engine::asText(engine::findMember(profile, "id")).value_or("");
        const std::string avatar = engine::asText(engine::findMember(profile, "avatar")).value_or("");
        const std::string learnLang = engine::asText(engine::findMember(profile, "learn_lang")).value_or("");
        SetupSubAcc(i, id, avatar, learnLang, tile);
        if (engine::GameObject* label = childOf(tile, 1))
            if (auto* name = label->getComponent<engine::ui::Text>())
                name->setText(engine::asText(engine::findMember(profile, "fullname")).value_or(""));
        tile->setActive(true);
        if (auto* script = tile->getComponent<subAccountScript>()) {
            script->index = i;
            script->id = id;
            script->ava = avatar;
            script->learnLang = learnLang;
        }
        subAccList.emplace_back(tile);
    }
    addTile();
}

void accountInfoScript::openForcedProfilePopup() {
    ViewManager* vm = ViewManager::Find();
    if (!vm) return;
    if (vm->currView) {
        vm->Show<popupForceCreateUserInfo>(true);
        return;
    }
    // Built while the menu starts, before its first screen: the popup opens over that screen.
    forcedPopup_.stop();
    forcedPopup_ = startRoutine([](engine::Ref<accountInfoScript> self) -> engine::Routine {
        co_await engine::nextFrame();
        if (!self) co_return;
        if (ViewManager* vm = ViewManager::Find()) vm->Show<popupForceCreateUserInfo>(true);
    }(engine::Ref<accountInfoScript>(this)));
}

void accountInfoScript::SetupSubAcc(int index, const std::string& id, const std::string& avaName,
                                    const std::string& learnLang, engine::GameObject* go) {
    if (!go) return;
    ViewManager* vm = ViewManager::Find();
    engine::SpriteRef avatar;
    if (popupCreateUserInfo* popup = vm ? vm->GetView<popupCreateUserInfo>() : nullptr)
        for (const engine::SpriteRef& s : popup->avatarList)
            if (s && s->name == avaName) {
                avatar = s;
                break;
            }
    engine::GameObject* frame = childOf(go, 0);
    engine::GameObject* picture = childOf(frame, 0);
    if (picture) picture->setActive(true);
    if (engine::GameObject* second = childOf(frame, 1)) second->setActive(false);

    if (engine::GameObject* badge = childOf(go, 3)) {
        badge->setActive(!learnLang.empty());
        engine::SpriteRef found;
        for (const engine::SpriteRef& s : langSpriteList)
            if (s && s->name == learnLang) found = s;
        if (engine::ui::Image* img = imageOf(badge)) {
            img->setSprite(found);
            img->setEnabled(static_cast<bool>(found));
        }
    }
    if (engine::ui::Image* img = imageOf(picture)) {
        img->setSprite(avatar);
        img->setEnabled(static_cast<bool>(avatar));
    }
    if (auto* script = go->getComponent<subAccountScript>()) script->id = id;

    engine::GameObject* mark = childOf(go, 2);
    if (index != subAccIndex) {
        if (mark) mark->setActive(false);
        return;
    }
    if (mark) mark->setActive(true);
    DBUser* user = dbUser();
    if (!user) return;
    const int generation = generation_;
    user->GetSubAccountDetail(id, DBCallback(this, [this, generation](bool ok, const std::string& reply) {
                                  if (generation != generation_ || !ok) return;
                                  applyProfileDetail(reply);
                              }));
}

void accountInfoScript::applyProfileDetail(const std::string& reply) {
    auto parsed = ServerReply::parse(reply);
    if (!parsed) return;
    engine::Preferences& store = prefs();
    const auto id = parsed->text("data.id");
    if (!id) return;
    store.setString(KiboAPI::SUB_ACCOUNT_ID, *id);
    store.setString(KiboAPI::LEARNED_LESSON_FROM_SUB_ACCOUNT,
                    textOrEmpty(*parsed, "data.list_lesson_get_sticker"));
    const bool vietnamese = parsed->text("data.learn_lang").value_or("") == kLangVi;
    if (LanguageScript* language = LanguageScript::Instance())
        language->SetAppLanguage(vietnamese ? Lang::VI : Lang::ENG);
    const auto birthYear = parsed->integer("data.age");
    if (!birthYear) return;
    const int age = clockYear().value_or(*birthYear) - *birthYear;
    subAccountAge_ = std::clamp(age, kMinAge, kMaxAge);

    // This profile's own lesson state only: nothing of the previous profile stays.
    const auto position = parsed->integer("data.lastScreenPossition");
    const auto lastLesson = parsed->text("data.lastLessonClicked");
    subAccountScreenPos_ = position.value_or(0);
    subAccountLastLessonClick_ = lastLesson.value_or(kNoLastLesson);
    if (!PrefsExtra::GetBool(KiboAPI::ISAGECHANGE)) {
        store.setInt(KiboAPI::AGE, subAccountAge_);
        store.setString(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN, kNoLastLesson);
        store.deleteKey(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS);
        if (position)
            store.setFloat(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS,
                           static_cast<float>(*position));
        if (lastLesson) store.setString(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN, *lastLesson);
    }
    ViewManager* vm = ViewManager::Find();
    if (homeScript* home = vm ? vm->GetView<homeScript>() : nullptr) home->Initialize();
    setupMapAndPopupCheck(false);
    notifyAccountFollowers(AccountChange::ProfileApplied);
}

void accountInfoScript::OnLogoutButtonClick() {
    // The request carries the credential read now; the device signs out whatever the server answers.
    if (DBUser* user = dbUser())
        user->Logout([](bool ok, const std::string&) {
            engine::Log::info(ok ? "logout: server told" : "logout: server not reached");
        });
    signOutHere();
}

void accountInfoScript::signOutHere() {
    ++generation_;
    engine::Preferences& store = prefs();
    store.setInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 0);
    if (!KiboAPI::DeleteSecretKey()) engine::Log::warning("sign-out: the credential could not be removed");
    store.setString(KiboAPI::ACCOUNT_ID_STRING, "");
    store.setString(KiboAPI::SUB_ACCOUNT_ID, "");
    store.setString(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN, kNoLastLesson);
    for (const char* key : {KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS,
                            KiboAPI::ACCOUNT_DATA_STRING, KiboAPI::SUB_ACCOUNT_LIST_STRING,
                            KiboAPI::SUB_ACCOUNT_INDEX, KiboAPI::LEARNED_LESSON_FROM_SUB_ACCOUNT})
        store.deleteKey(key);
    PrefsExtra::SetBool(KiboAPI::ISAGECHANGE, false);
    clearTiles();
    subAccountAge_ = 0;
    subAccountScreenPos_ = 0;
    subAccountLastLessonClick_ = kNoLastLesson;

    EventManager::InvokeLoginLogoutEvent();
    ViewManager* vm = ViewManager::Find();
    homeScript* home = vm ? vm->GetView<homeScript>() : nullptr;
    setupMapAndPopupCheck(false);
    notifyAccountFollowers(AccountChange::SignedOut);
    if (home) home->Initialize();
    if (vm) vm->Show<signinScript>(false);
}

void accountInfoScript::OnChangePasswordButtonClick() {
    ViewManager* vm = ViewManager::Find();
    if (!vm) return;
    vm->Show<popupChangePassword>(true);
    if (popupChangePassword* popup = vm->GetView<popupChangePassword>()) popup->SetupForgetPassword(false);
}

void accountInfoScript::OnUpdateInfoButtonClick() {
    DBUser* user = dbUser();
    if (!user) return;
    const std::string typedPhone = phoneIPF ? phoneIPF->text() : std::string();
    user->GetOTPUpdateInfo(typedPhone, DBCallback(this, [typedPhone](bool ok, const std::string& reply) {
                               if (!ok) return;
                               auto parsed = ServerReply::parse(reply);
                               if (!parsed || !parsed->isSuccess()) {
                                   popupCreatAccount::OTPHandler(parsed ? parsed->errorCode()
                                                                        : std::string());
                                   return;
                               }
                               popupConfirmOTP::Open(popupConfirmOTP::Mode::UpdateInfo, typedPhone);
                           }));
}

void accountInfoScript::OnConfirmOTP(const std::string& OTP) {
    const std::string typedPhone = phoneIPF ? phoneIPF->text() : std::string();
    const std::string typedMail = mailIPF ? mailIPF->text() : std::string();
    phoneChanged = typedPhone != phone;
    mailChanged = typedMail != mail;
    const std::string sentPhone = phoneChanged ? typedPhone : std::string();
    const std::string sentMail = mailChanged ? typedMail : std::string();
    DBUser* user = dbUser();
    if (!user) return;
    user->UpdateUserInfo(sentPhone, sentMail, OTP,
                         DBCallback(this, [this, sentPhone, sentMail](bool ok, const std::string& reply) {
                             if (!ok) return;
                             auto parsed = ServerReply::parse(reply);
                             if (!parsed || !parsed->isSuccess()) {
                                 CustomToast* toast = CustomToast::Instance();
                                 if (toast)
                                     toast->showToast(translate(AccountTerms::kError) + " " +
                                                      redactReply(reply));
                                 return;
                             }
                             if (!sentPhone.empty()) phone = sentPhone;
                             if (!sentMail.empty()) mail = sentMail;
                             CustomToast::showTerm(AccountTerms::kUpdateDone);
                             if (ViewManager* vm = ViewManager::Find()) vm->Show<accountInfoScript>(false);
                         }));
}

void accountInfoScript::OnImageAvatarClick() {
    PickImage(0);
}

void accountInfoScript::PickImage(int) {
    engine::ImagePicker* picker = world()->service<engine::ImagePicker>();
    if (!picker)
        if (engine::Platform* platform = world()->service<engine::Platform>())
            picker = platform->imagePicker.get();
    if (!picker) {
        engine::Log::warning("no image picker");
        return;
    }
    const std::string path = picker->pick("image/*", "");
    engine::Log::info("Image path: " + path);
    if (path.empty()) {
        engine::Log::info("avt == null");
        return;
    }
    engine::Log::info("avt != null");
    SetAvatarAcc(path);
}

void accountInfoScript::SetAvatarAcc(const std::string& filePath) {
    engine::Log::info("SetAvatar");
    const auto bytes = engine::ImagePicker::readFile(filePath);
    if (!bytes) {
        engine::Log::warning("account picture: the file cannot be read");
        return;
    }
    auto decoded = engine::decodeImage(*bytes);
    if (!decoded || decoded->width <= 0 || decoded->height <= 0) {
        engine::Log::warning("account picture: the file is no picture");
        return;
    }
    auto image = std::make_shared<const engine::Image>(std::move(*decoded));
    engine::SpriteOptions options;
    options.image = image;
    options.pivot = {0, 0};
    avatarRoutine.stop();
    showAvatar(engine::makeSprite("account-picture", image->width, image->height, options));

    const std::vector<uint8_t> png = engine::encodePng(*image);
    DBUser* user = dbUser();
    if (!user) return;
    user->GetAvatarLink(png, DBCallback(this, [this](bool ok, const std::string& reply) {
                            if (!ok) return;
                            auto parsed = ServerReply::parse(reply);
                            const std::string name = parsed ? textOrEmpty(*parsed, "data") : std::string();
                            if (!parsed || !parsed->isSuccess() || name.empty() || name == "null") {
                                engine::Log::warning("account picture not stored: " + redactReply(reply));
                                return;
                            }
                            avt = name;
                            DBUser* user = dbUser();
                            if (!user) return;
                            user->UpdateUserInfoAvatar(name, [](bool ok, const std::string& reply) {
                                if (ok) engine::Log::info("account picture set: " + redactReply(reply));
                            });
                        }));
}

engine::Routine accountInfoScript::SetupAvatar(std::string url) {
    PictureDownload download = downloadPicture(url);
    co_await download.done;
    engine::SpriteRef picture = download.picture();
    if (picture) {
        engine::SpriteOptions options;
        options.image = picture->image;
        options.pivot = {0, 0};
        picture = engine::makeSprite(picture->name, picture->pixelWidth, picture->pixelHeight, options);
    }
    showAvatar(picture ? picture : defaultAvatar);
}

void accountInfoScript::showAvatar(const engine::SpriteRef& picture) {
    engine::ui::Button* button = imgAvatar.get();
    engine::GameObject* holder = button ? childOf(button->gameObject(), 0) : nullptr;
    if (engine::ui::Image* img = imageOf(holder)) {
        img->setSprite(picture);
        img->setEnabled(static_cast<bool>(picture));
    }
}

void accountInfoScript::remapReferences(const engine::Remap& r) {
    r(btnLogout);
    r(btnchangePassword);
    r(btnUpdateInfo);
    r(imgAvatar);
    r(TextAccountName);
    r(phoneIPF);
    r(mailIPF);
    r(goSubAcc);
    r(subaccContainer);
    for (auto& tile : subAccList)
        r(tile);
}

} // namespace kibo
