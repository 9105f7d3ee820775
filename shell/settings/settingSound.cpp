/*
 * Keeps two sliders, the stored volumes and the SoundManager in step. The first enabling fills the
 * sliders from the preferences without raising events; from then on each slider change makes its
 * handler store the value and apply it. Connecting and loading have separate flags, so repeating
 * either does nothing.
 */
#include "shell/settings/settingSound.h"

#include "framework/core/PrefKeys.h"
#include "framework/core/PrefsExtra.h"
#include "framework/sound/SoundManager.h"

namespace kibo {
namespace {

// The slider shows the stored volume, or 1 that is then stored; no change event either way.
void loadVolume(engine::ui::Slider* slider, const char* key) {
    // Returns before touching the store, so a missing slider leaves its key unset.
    if (!slider) return;
    engine::Preferences& store = prefs();
    if (store.hasKey(key)) {
        slider->setValueWithoutNotify(store.getFloat(key, 1));
    } else {
        slider->setValueWithoutNotify(1);
        store.setFloat(key, 1);
    }
}

template <class T>
void connectSlider(const engine::Ref<engine::ui::Slider>& slider, T* owner, void (T::*handler)()) {
    engine::ui::Slider* s = slider.get();
    if (!s) return;
    // The handler holds a Ref and checks it on every change, so nothing is called once it yields
    // null.
    engine::Ref<T> self(owner);
    s->onValueChanged().add([self, handler](float) {
        if (T* target = self.get()) (target->*handler)();
    });
}

} // namespace

void settingSound::Initialize() {
    if (connected_) return;
    connected_ = true;
    connectSlider(soundSlider, this, &settingSound::ChangePitchSound);
    connectSlider(effectSlider, this, &settingSound::ChangePitchEffect);
}

void settingSound::Hide() {
    settingView::Hide();
}

void settingSound::Show() {
    showWithBars();
}

void settingSound::onEnable() {
    if (loaded_) return;
    loaded_ = true;
    loadVolume(soundSlider.get(), PrefKeys::BGM_VOLUME);
    loadVolume(effectSlider.get(), PrefKeys::SOUND_VOLUME);
}

void settingSound::ChangePitchSound() {
    if (!soundSlider) return;
    const float volume = soundSlider->value();
    prefs().setFloat(PrefKeys::BGM_VOLUME, volume);
    SoundManager* sound = SoundManager::Instance();
    // Set first, because ChangeSoundVolume takes no argument.
    sound->CurSoundVolume = volume;
    sound->ChangeSoundVolume();
}

void settingSound::ChangePitchEffect() {
    if (!effectSlider) return;
    const float volume = effectSlider->value();
    prefs().setFloat(PrefKeys::SOUND_VOLUME, volume);
    SoundManager* sound = SoundManager::Instance();
    sound->CurEffectVolume = volume;
    sound->ChangeEffectVolume();
}

void settingSound::remapReferences(const engine::Remap& r) {
    r(soundSlider);
    r(effectSlider);
}

} // namespace kibo
