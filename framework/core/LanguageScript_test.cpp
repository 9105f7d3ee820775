/*
 * Checks how the learning language is chosen at start-up and how a choice outlives the instance
 * that made it. The table test pairs stored values with device languages, starts a fresh world for
 * each pair, and compares the script's field, the value written back, the log and the interface
 * language. The second test sets a language through the shared instance, tries a value that is no
 * member, then destroys the object so that the next lookup has to start again from the store.
 */
#include "framework/core/LanguageScript.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/FakePlatform.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/PrefKeys.h"

using namespace kibo;
using engine::DeviceLanguage;
using engine::testing::LogRecorder;
using engine::testing::TestWorld;

namespace {

struct Stored {
    const char* label;
    std::optional<int> number; // none: nothing stored
    bool asText = false;       // stored as a text instead of an integer
};

Lang deviceRule(DeviceLanguage d) {
    return d == DeviceLanguage::Indonesian   ? Lang::INDO
           : d == DeviceLanguage::Vietnamese ? Lang::VI
                                             : Lang::ENG;
}

} // namespace

TEST(LanguageScript, StartTableOfStoredValueAndDeviceLanguage) {
    const Stored stored[] = {{"none", std::nullopt}, {"VI", 1},        {"ENG", 4}, {"INDO", 5}, {"zero", 0},
                             {"other", 7},           {"text", 4, true}};
    const DeviceLanguage devices[] = {DeviceLanguage::Vietnamese, DeviceLanguage::Indonesian,
                                      DeviceLanguage::English, DeviceLanguage::Other};
    for (const Stored& s : stored) {
        for (DeviceLanguage device : devices) {
            SCOPED_TRACE(std::string(s.label) + " on device " + std::to_string(static_cast<int>(device)));
            TestWorld world;
            engine::MemoryPreferences store;
            engine::testing::FakePlatform fake(world);
            fake.device->deviceLanguage = device;
            engine::Platform platform = fake.platform();
            world.provide<engine::Preferences>(&store);
            world.provide<engine::Platform>(&platform);
            if (s.number) {
                if (s.asText)
                    store.setString(PrefKeys::LANGUAGE, std::to_string(*s.number));
                else
                    store.setInt(PrefKeys::LANGUAGE, *s.number);
            }
            // The recorder has to exist before the component is added, because start-up runs
            // inside addComponent and logs there.
            LogRecorder log;

            // An authored value that the start-up must not keep when it is no member.
            auto* script = world.createObject("Language")->addComponent<LanguageScript>(static_cast<Lang>(3));

            // A stored text never counts, even when it spells a number: the integer 4 gives ENG on
            // every device, while the text "4" leaves this empty and the device rule decides.
            std::optional<Lang> member = s.number && !s.asText ? langFromInt(*s.number) : std::nullopt;
            Lang expected = member.value_or(deviceRule(device));
            EXPECT_EQ(script->currLearningLanguage, expected);
            // The choice is written back even when nothing was stored; the default of -1 would
            // expose a start-up that skipped the write.
            EXPECT_EQ(store.getInt(PrefKeys::LANGUAGE, -1), static_cast<int>(expected));
            EXPECT_TRUE(log.contains("Set Language " + std::string(langName(expected))));
            // The interface language ignores the stored value: INDO stored on a Vietnamese device
            // still gives "Vietnamese", and an Indonesian device gets "English".
            EXPECT_EQ(fake.localization->language(),
                      device == DeviceLanguage::Vietnamese ? "Vietnamese" : "English");
        }
    }
}

TEST(LanguageScript, SetAppLanguageStoresAndTheNextSceneInstanceReadsIt) {
    TestWorld world;
    engine::MemoryPreferences store;
    world.provide<engine::Preferences>(&store);
    LanguageScript* first = LanguageScript::Instance();
    first->SetAppLanguage(Lang::INDO);
    EXPECT_EQ(store.getInt(PrefKeys::LANGUAGE), 5);

    first->SetAppLanguage(static_cast<Lang>(2)); // no member: refused
    EXPECT_EQ(first->currLearningLanguage, Lang::INDO);
    EXPECT_EQ(store.getInt(PrefKeys::LANGUAGE), 5);

    // A fresh script begins as VI and no platform is provided here, so INDO can only come from the
    // store.
    world.destroy(first->gameObject());
    EXPECT_EQ(LanguageScript::current(), Lang::INDO); // a new instance re-reads the stored choice
}
