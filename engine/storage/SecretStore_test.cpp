/*
 * Checks what the stores of secrets promise. A contract suite runs the same steps on the memory
 * store and the file store through their shared interface. Separate tests then cover what concerns
 * the disk: permissions, replacement under a racing reader, and damaged or blocked paths. They
 * reopen the file with a new store wherever the bytes on disk are in question.
 */
#include "engine/storage/SecretStore.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>

#include "engine/testing/TempDirectory.h"
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKey = "currentUserSecretKey";

using TempDir = engine::testing::TempDirectory;

// Keeps the permission bits and drops the file type. The struct starts zeroed, so a path that
// cannot be read gives 0, which equals none of the modes expected below.
mode_t modeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

class SecretStoreContract : public ::testing::TestWithParam<std::string> {
protected:
    std::unique_ptr<SecretStore> make() {
        // The parameter picks the store; a value other than "memory" gets the file store, so a
        // third kind needs its own branch here.
        if (GetParam() == "memory") return std::make_unique<MemorySecretStore>();
        return std::make_unique<FileSecretStore>(dir / "secrets");
    }
    // A member of the fixture, so the directory outlives the store, which is a local of the test
    // body.
    TempDir dir;
};

TEST_P(SecretStoreContract, SetsReplacesRemovesAndClears) {
    auto s = make();
    EXPECT_FALSE(s->get(kKey));
    EXPECT_TRUE(s->set(kKey, "first"));
    EXPECT_TRUE(s->set(kKey, "second"));
    EXPECT_TRUE(s->set("other", ""));
    EXPECT_EQ(s->get(kKey), "second");
    EXPECT_EQ(s->get("other"), ""); // an empty value is still a value
    EXPECT_TRUE(s->remove(kKey));
    EXPECT_FALSE(s->get(kKey));
    EXPECT_EQ(s->get("other"), "");
    EXPECT_TRUE(s->clear());
    EXPECT_FALSE(s->get("other"));
}

INSTANTIATE_TEST_SUITE_P(Stores, SecretStoreContract, ::testing::Values("memory", "file"));

TEST(FileSecretStore, PersistsAnyBytesPrivately) {
    TempDir dir;
    const fs::path file = dir / "a" / "b" / "secrets";
    // The length is explicit because the text holds a NUL: 16 bytes before it, the NUL and "tail"
    // make 21. Without it the string would stop at 16.
    const std::string awkward("line1\nline2 7 9\n\0tail", 21);
    const mode_t oldMask = ::umask(0); // a careless umask must not widen the file
    {
        FileSecretStore s(file);
        EXPECT_TRUE(s.set(kKey, awkward));
        EXPECT_TRUE(s.set("k 2\n", std::string(5000, 'x')));
    }
    ::umask(oldMask);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(dir / "a" / "b"), 0700u);
    EXPECT_EQ(modeOf(dir / "a"), 0700u);

    // The first store is gone by now, so these values can come from nowhere but the file.
    FileSecretStore again(file);
    EXPECT_EQ(again.get(kKey), awkward);
    EXPECT_EQ(again.get("k 2\n"), std::string(5000, 'x'));
    EXPECT_TRUE(again.clear());
    EXPECT_FALSE(fs::exists(file)); // sign-out leaves no old credential on disk
    EXPECT_FALSE(FileSecretStore(file).get(kKey));
}

TEST(FileSecretStore, ReplacesTheFileAtomically) {
    TempDir dir;
    const fs::path file = dir / "secrets";
    // An older file readable by others is replaced by a private one.
    std::ofstream(file) << "kibo-secrets 1\n";
    fs::permissions(file, fs::perms(0644));
    FileSecretStore writer(file);
    // The values differ in letter and in length, so a cut or mixed file would equal neither.
    const std::string a(3000, 'a'), b(7000, 'b');
    ASSERT_TRUE(writer.set(kKey, a));
    EXPECT_EQ(modeOf(file), 0600u);

    // A reader racing with the writer sees the old or the new value, never a mix or nothing.
    std::atomic<bool> done{false};
    std::thread writes([&] {
        for (int i = 0; i < 40; ++i)
            writer.set(kKey, i % 2 ? a : b);
        done = true;
    });
    int reads = 0;
    // The second condition forces one read even if all 40 writes finish before this loop starts.
    while (!done || reads == 0) {
        // A new store for each read takes the value from disk, not from a copy held in memory.
        auto v = FileSecretStore(file).get(kKey);
        ASSERT_TRUE(v);
        ASSERT_TRUE(*v == a || *v == b);
        ++reads;
    }
    writes.join();
    int entries = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        ++entries;
        EXPECT_EQ(e.path(), file); // no temporary file left behind
    }
    EXPECT_EQ(entries, 1);
}

TEST(FileSecretStore, DamagedOrUnwritableFileNeverLeaksTheValue) {
    TempDir dir;
    // Recording starts before the first store opens, so messages about the damaged file are
    // checked too.
    testing::LogRecorder log;
    const fs::path file = dir / "secrets";
    std::ofstream(file) << "kibo-secrets 1\n12 999\nshort";
    FileSecretStore damaged(file);
    EXPECT_FALSE(damaged.get(kKey));
    EXPECT_TRUE(damaged.set(kKey, "s3cr3t-token"));
    EXPECT_EQ(FileSecretStore(file).get(kKey), "s3cr3t-token");

    // A plain file in the place of the parent directory blocks the write even for root, whom
    // permission bits would not stop.
    std::ofstream(dir / "plain") << "a file, not a directory";
    FileSecretStore blocked(dir / "plain" / "secrets");
    EXPECT_FALSE(blocked.set(kKey, "s3cr3t-token"));
    EXPECT_EQ(blocked.get(kKey), "s3cr3t-token"); // kept for the session
    EXPECT_TRUE(log.contains("secrets"));
    EXPECT_FALSE(log.contains("s3cr3t"));
}

} // namespace
} // namespace engine
