/*
 * Collects a child's name, birth year, avatar and language, and asks the server to create the
 * profile. Initialize rebuilds the year list and the avatar cells and drops earlier choices; the
 * click handlers then record the selected avatar and language as references to scene objects.
 * Confirming reads the form, turns those objects into picture names and sends the request. A
 * parsed or unparsed reply leads back to the account screen, which reloads its data.
 */
#include "shell/account/ProfilePopup.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/text/Number.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Graphic.h"
#include "framework/core/CustomToast.h"
#include "shell/account/AccountTerms.h"
#include "shell/account/BirthYears.h"
#include "shell/account/accountInfoScript.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/ViewManager.h"
#include "shell/server/DBUser.h"
#include "shell/server/ServerReply.h"

namespace kibo {
namespace {

// Gives null for a missing object or too few children, so the helpers built on it do nothing when
// a prefab lacks a part. The index must not be negative.
engine::GameObject* childOf(engine::GameObject* obj, int i) {
    return obj && obj->childCount() > i ? obj->child(i) : nullptr;
}

void setChildActive(engine::GameObject* obj, int i, bool on) {
    if (engine::GameObject* c = childOf(obj, i)) c->setActive(on);
}

// The picture an object's image shows, or null.
engine::SpriteRef pictureOf(engine::GameObject* obj) {
    auto* image = obj ? obj->getComponent<engine::ui::Image>() : nullptr;
    return image ? image->sprite() : nullptr;
}

} // namespace

void ProfilePopup::attachHandlers() {
    connectClick(btnConfirm, this, &ProfilePopup::OnConfirmClick);
    // The language buttons are held as plain objects, so their Button component is looked up here.
    // A missing object is skipped.
    auto bind = [this](engine::GameObject* obj, void (ProfilePopup::*handler)()) {
        if (obj)
            connectClick(engine::Ref<engine::ui::Button>(obj->getComponent<engine::ui::Button>()), this,
                         handler);
    };
    bind(btnVi.get(), &ProfilePopup::OnBtnViClick);
    bind(btnEng.get(), &ProfilePopup::OnBtnEngClick);
}

void ProfilePopup::Initialize() {
    // Only the handlers are guarded against repetition by the base. Everything below runs on each
    // call and returns the form to its unselected state.
    AccountPopup::Initialize();
    const auto year = clockYear();
    // A year of 0 stands for no clock; the list then holds the header alone, and confirming can't
    // get past the birth-year check.
    currYear = year.value_or(0);
    if (!year) engine::Log::warning("profile popup: no device clock, so no birth years to offer");
    yearBornList = birthYearOptions(yearHeader(), year);
    if (engine::ui::Dropdown* years = babyAge.get()) {
        years->clearOptions();
        years->addOptions(yearBornList);
        years->setValueWithoutNotify(0);
        years->refreshShownValue();
    }
    selectedAva = nullptr;
    learnLang = nullptr;
    setChildActive(btnVi.get(), 0, false);
    setChildActive(btnEng.get(), 0, false);
    // Cells of an earlier call go first, otherwise each further Initialize would add another full
    // set of avatars to the container.
    for (const auto& cell : cells_)
        if (engine::GameObject* c = cell.get()) world()->destroy(c);
    cells_.clear();
    engine::GameObject* source = goAvatarItem.get();
    engine::GameObject* container = avaContainer.get();
    if (!source || !container) return;
    for (const engine::SpriteRef& picture : avatarList) {
        engine::GameObject* cell = world()->instantiate(*source, container);
        if (!cell) continue;
        // In a cell, child 1 carries the picture and child 2 the selection mark. SelectAva and
        // avatarName rely on the same positions, so the prefab's child order matters.
        if (auto* image = childOf(cell, 1) ? childOf(cell, 1)->getComponent<engine::ui::Image>() : nullptr)
            image->setSprite(picture);
        setChildActive(cell, 2, false);
        // The copy is switched on explicitly, so the source item itself may stay inactive as a
        // hidden template.
        cell->setActive(true);
        cells_.emplace_back(cell);
    }
}

void ProfilePopup::SelectAva(engine::GameObject* cell) {
    // The old mark goes off before the new one comes on. In this order, picking the selected cell
    // again leaves it marked; the reverse order would clear it. A null cell just removes the
    // selection.
    setChildActive(selectedAva.get(), 2, false);
    selectedAva = cell;
    setChildActive(cell, 2, true);
}

// Keeps the two languages exclusive: child 0 of a button is its mark, and one call sets both
// marks.
void ProfilePopup::chooseLanguage(engine::GameObject* button, engine::GameObject* other) {
    learnLang = button;
    setChildActive(button, 0, true);
    setChildActive(other, 0, false);
}

void ProfilePopup::OnBtnViClick() {
    chooseLanguage(btnVi.get(), btnEng.get());
}

void ProfilePopup::OnBtnEngClick() {
    chooseLanguage(btnEng.get(), btnVi.get());
}

std::string ProfilePopup::avatarName() const {
    // The name is found through the picture the cell shows, not through the cell's position. With
    // no selection, or a picture not in avatarList, the result is empty.
    const engine::SpriteRef shown = pictureOf(childOf(selectedAva.get(), 1));
    for (const engine::SpriteRef& picture : avatarList)
        if (picture && picture == shown) return picture->name;
    return {};
}

std::string ProfilePopup::languageName() const {
    // The value sent to the server is the name of the sprite on the chosen button, so renaming or
    // swapping that sprite changes the request.
    const engine::SpriteRef picture = pictureOf(learnLang.get());
    return picture ? picture->name : std::string();
}

// The checks run in a fixed order and stop at the first failure, so the user sees one toast at a
// time and nothing is sent until all pass.
void ProfilePopup::OnConfirmClick() {
    if (!learnLang) {
        CustomToast::showTerm(AccountTerms::kNoLanguage);
        return;
    }
    if (!selectedAva) {
        CustomToast::showTerm(AccountTerms::kNoAvatar);
        return;
    }
    const std::string name = babyNameField ? babyNameField->text() : std::string();
    // Length is counted in code points, not bytes: a precomposed "é" takes two bytes in UTF-8 but
    // counts as one character.
    if (engine::codePointCount(name) < kMinNameLength) {
        CustomToast::showTerm(AccountTerms::kChildNameTooShort);
        engine::Log::info("baby name qua ngan");
        return;
    }
    engine::ui::Dropdown* years = babyAge.get();
    // Index 0 is the header and counts as no choice. If the list starts at 2024, index 3 reads
    // "2022" and is parsed to that number.
    const auto birthYear =
        years && years->value() > 0 ? engine::parseInt(years->selectedText()) : std::nullopt;
    if (!birthYear) {
        CustomToast::showTerm(AccountTerms::kNoBirthYear);
        engine::Log::info("chua chon nam sinh");
        return;
    }
    DBUser* user = dbUser();
    if (!user) return;
    user->CreateAppSubAccount(name, *birthYear, avatarName(), languageName(),
                              DBCallback(this, [](bool ok, const std::string& reply) {
                                  // A failed request ends here, leaving the current view and its
                                  // input as they are.
                                  if (!ok) return;
                                  // A refusal reloads all the same, but says so.
                                  auto parsed = ServerReply::parse(reply);
                                  // A reply that can't be parsed is treated like a refusal.
                                  if (!parsed || !parsed->isSuccess())
                                      CustomToast::showTerm(AccountTerms::kError);
                                  ViewManager* vm = ViewManager::Find();
                                  if (!vm) return;
                                  vm->Show<accountInfoScript>(false);
                                  if (auto* account = vm->GetView<accountInfoScript>())
                                      account->InitFromInternet();
                              }));
}

// Each activation empties the name and returns the year to the header without notifying listeners.
// The avatar and language choices are left alone; Initialize is what resets them.
void ProfilePopup::onEnable() {
    clearInputs({babyNameField.get()});
    if (engine::ui::Dropdown* years = babyAge.get()) {
        years->setValueWithoutNotify(0);
        years->refreshShownValue();
    }
}

void ProfilePopup::remapReferences(const engine::Remap& r) {
    AccountPopup::remapReferences(r);
    r(babyNameField);
    r(babyAge);
    r(btnConfirm);
    r(goAvatarItem);
    r(avaContainer);
    r(selectedAva);
    r(learnLang);
    r(btnEng);
    r(btnVi);
    // Taken by reference so that r works on the stored entries, not on copies. The generated cells
    // need this as much as the fixed members above.
    for (auto& cell : cells_)
        r(cell);
}

} // namespace kibo
