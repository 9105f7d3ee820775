/*
 * Checks the lookup fallback, the replacing of texts by later tables, the logging of misses and
 * the loading of table files. Each test builds its own Localization, so languages, loaded terms
 * and remembered misses do not carry over between tests.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Localization.h"
#include "engine/testing/FakeBundles.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using engine::testing::LogRecorder;

TEST(Localization, LooksUpTheInterfaceLanguageWithEnglishAsFallback) {
    Localization loc;
    EXPECT_EQ(loc.language(), "English");
    EXPECT_EQ(loc.lookup("no network connection"), "No network connection");
    loc.setLanguage(kLanguageVietnamese);
    EXPECT_EQ(loc.lookup("no network connection"), "Không có kết nối mạng");
    EXPECT_EQ(loc.lookup("Password is empty"), "Mật khẩu không được để trống");

    // Four entries give a count of 3, because "broken" holds a number instead of an object. The
    // last entry carries only Vietnamese, so it replaces that text and keeps the built-in English
    // one.
    ASSERT_EQ(loc.load(*parseJson(R"({"terms": {
        "Tài khoản": {"English": "Account", "Vietnamese": "Tài khoản"},
        "Only English": {"English": "Only in English"},
        "broken": 3,
        "no network connection": {"Vietnamese": "Mất mạng"}}})")),
              3);
    EXPECT_EQ(loc.lookup("Tài khoản"), "Tài khoản");
    EXPECT_EQ(loc.lookup("Only English"), "Only in English");
    EXPECT_EQ(loc.lookup("no network connection"), "Mất mạng");      // replaced
    EXPECT_EQ(loc.lookup("Ta\xCC\x80i khoa\xCC\x89n"), "Tài khoản"); // decomposed spelling of the term
    loc.setLanguage(kLanguageEnglish);
    EXPECT_EQ(loc.lookup("Tài khoản"), "Account");
    EXPECT_EQ(loc.load(*parseJson("{\"no\": 1}")), -1);

    EXPECT_EQ(interfaceLanguageFor(DeviceLanguage::Vietnamese), std::string("Vietnamese"));
    // Indonesian is a device language of its own but has no interface texts, so it maps to
    // English.
    EXPECT_EQ(interfaceLanguageFor(DeviceLanguage::Indonesian), std::string("English"));
}

TEST(Localization, AMissingTermReturnsItselfAndIsLoggedOncePerLanguage) {
    LogRecorder log;
    Localization loc;
    EXPECT_EQ(loc.lookup("Đăng nhập"), "Đăng nhập");
    EXPECT_EQ(loc.lookup("Đăng nhập"), "Đăng nhập");
    // The second lookup finds its key already in reported_ and logs nothing.
    EXPECT_EQ(log.count("Đăng nhập"), 1);
    loc.setLanguage(kLanguageVietnamese);
    loc.lookup("Đăng nhập");
    // Switching the language makes a new key, so the same term is logged once more.
    EXPECT_EQ(log.count("Đăng nhập"), 2);
    loc.lookup("no network connection");
    // The built-in term has a Vietnamese text, so this lookup is no miss and the total stays at
    // two.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(Localization, LoadsATableFile) {
    engine::testing::TempDirectory dir;
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // loadFile() reads it.
    std::ofstream(dir / "terms.json") << R"({"terms": {"Hello": {"Vietnamese": "Xin chào"}}})";
    // The document stops after "terms", so parsing fails before any term is read.
    std::ofstream(dir / "bad.json") << "{\"terms\": ";
    Localization loc;
    loc.setLanguage(kLanguageVietnamese);
    EXPECT_TRUE(loc.loadFile(dir / "terms.json"));
    EXPECT_EQ(loc.lookup("Hello"), "Xin chào");
    LogRecorder log;
    EXPECT_FALSE(loc.loadFile(dir / "bad.json"));
    EXPECT_FALSE(loc.loadFile(dir / "missing.json"));
    // The failed loads leave the built-in terms in place.
    EXPECT_TRUE(loc.has("no network connection"));
}
