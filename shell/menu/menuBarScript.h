// The side menu bar of the menu scene: five buttons, a pointer sliding to the highlighted one, and the
// account button's look following the sign-in state.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "shell/menu/View.h"

namespace kibo {

class menuBarScript : public engine::Cloneable<menuBarScript> {
public:
    // Seconds the pointer takes to slide to a button.
    static constexpr float kPointerSlideSeconds = 0.2f;
    // Localization terms of the account button's label.
    static constexpr const char* kTermAccount = "Tài khoản";
    static constexpr const char* kTermSignIn = "Đăng nhập";

    // Marker that slides vertically to the highlighted button.
    engine::Ref<engine::GameObject> Pointer;
    // The five buttons; children: 0 the label text, 1 the highlighted picture, 2 the normal picture.
    engine::Ref<engine::GameObject> btnHome, btnLibrary, btnMoreApps, btnSettings, btnAccount;
    // Pictures of the account button while signed out and while signed in.
    engine::SpriteRef signInActive, signInDeActive;
    engine::SpriteRef accountActive, accountDeActive;
    // The highlighted button.
    engine::Ref<engine::GameObject> currentButton;
    // The sign-in status last read by CheckLogin.
    int status = 0;
    engine::Color activeTextColor = engine::Color::rgba8(178, 1, 222, 255);
    engine::Color deactiveTextColor = engine::Color::rgba8(255, 0, 0, 255);

    // The screens the buttons open, set by the scene; a button whose screen is absent shows nothing.
    engine::Ref<View> libraryView, moreAppsView, settingsView, accountView, signInView;

    // The menu scene's bar, or null.
    static menuBarScript* Find();

    void OnHomeButtonClick();
    void OnLibraryButtonClick();
    void OnMoreAppsButtonClick();
    void OnSettingsButtonClick();
    void OnAccountButtonClick();

    // Read "playerSigninStatus" and give the account button its label and pictures.
    void CheckLogin();
    // Highlight `button` and slide the pointer to its height.
    void MoveMenuBarPointer(engine::GameObject* button);
    // Highlight `button` and put the pointer at its height at once.
    void TeleCusor(engine::GameObject* button);
    // At the end of this frame, MoveMenuBarPointer(button).
    engine::Routine MoveCusorViaDo(engine::Ref<engine::GameObject> button);
    // The routine when `isUsingDo`, else TeleCusor.
    void MoveCursor(bool isUsingDo, engine::GameObject* button);

    // Home highlighted, the buttons connected, the sign-in look read and followed.
    void start() override;
    void remapReferences(const engine::Remap& r) override;

private:
    void highlight(engine::GameObject* button);
    void followLater(const engine::Ref<engine::GameObject>& button);
    void showScreen(const engine::Ref<View>& view);
    void connect(const engine::Ref<engine::GameObject>& button, void (menuBarScript::*handler)());
};

} // namespace kibo
