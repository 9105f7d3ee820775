/*
 * Tests the preference stores. A parameterised suite runs the same checks on the memory store and
 * the SQLite store, so the two cannot drift apart in behaviour. The remaining tests are for the
 * SQLite store alone and look at what is on disk: permission bits, remains of deleted values,
 * damaged files and a writer killed in mid-write. Most of them close a store by ending its scope
 * and open a second one on the same path, because only a fresh store shows what was really kept.
 */
#include "engine/storage/SqlitePreferences.h"

#include <climits>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>

#include "engine/testing/TempDirectory.h"
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

using TempDir = engine::testing::TempDirectory;

// The stream is a temporary, so it is flushed and closed by the end of the statement, before the
// caller opens the file.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The same behaviour from the test double and the SQLite store.
class PreferencesContract : public ::testing::TestWithParam<std::string> {
protected:
    // The store is owned by the test body and so is destroyed before dir, a member of the fixture.
    std::unique_ptr<Preferences> make() {
        if (GetParam() == "memory") return std::make_unique<MemoryPreferences>();
        return std::make_unique<SqlitePreferences>(dir / "prefs.db");
    }
    TempDir dir;
};

TEST_P(PreferencesContract, ReadsBackEachTypeAndKeepsTypesApart) {
    auto p = make();
    EXPECT_EQ(p->getInt("missing", 7), 7);
    EXPECT_EQ(p->getFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(p->getString("missing", "none"), "none");
    EXPECT_FALSE(p->hasKey("missing"));

    p->setInt("age", 5);
    p->setInt("lowest", INT_MIN);
    p->setFloat("volume", 0.1f);
    p->setString("lang", "Tiếng Việt có dấu");
    p->setString("empty", "");
    EXPECT_EQ(p->getInt("age"), 5);
    EXPECT_EQ(p->getInt("lowest"), INT_MIN);
    // 0.1 has no exact binary form; the plain equality demands the very same float back, not a
    // near one.
    EXPECT_EQ(p->getFloat("volume"), 0.1f);
    EXPECT_EQ(p->getString("lang"), "Tiếng Việt có dấu");
    EXPECT_TRUE(p->hasKey("empty"));
    // A stored empty text is a value, so the default must not replace it.
    EXPECT_EQ(p->getString("empty", "default"), "");

    // A key read as a type it does not hold gives the default.
    EXPECT_EQ(p->getFloat("age", -1.0f), -1.0f);
    EXPECT_EQ(p->getString("age", "d"), "d");
    EXPECT_EQ(p->getInt("volume", -1), -1);
    EXPECT_EQ(p->getInt("lang", -1), -1);

    // Setting another type replaces the value.
    p->setString("age", "five");
    EXPECT_EQ(p->getInt("age", -1), -1);
    EXPECT_EQ(p->getString("age"), "five");
    p->setInt("age", 6);
    EXPECT_EQ(p->getInt("age"), 6);
}

TEST_P(PreferencesContract, DeletesOneKeyOrAll) {
    auto p = make();
    p->setInt("a", 1);
    p->setFloat("b", 2.0f);
    p->setString("c", "3");
    p->deleteKey("b");
    p->deleteKey("never-set");
    EXPECT_TRUE(p->hasKey("a"));
    EXPECT_FALSE(p->hasKey("b"));
    EXPECT_EQ(p->getFloat("b", -1.0f), -1.0f);
    p->deleteAll();
    EXPECT_FALSE(p->hasKey("a"));
    EXPECT_FALSE(p->hasKey("c"));
    p->setInt("a", 9); // still writable after a wipe
    EXPECT_EQ(p->getInt("a"), 9);
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferencesContract, ::testing::Values("memory", "sqlite"));

mode_t modeOf(const fs::path& path) {
    struct stat st {};
    // A missing file gives 0, which matches none of the expected modes, so the check fails instead
    // of passing by accident.
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

TEST(SqlitePreferences, FileJournalAndDirectoryArePrivateToTheUser) {
    TempDir dir;
    // A mask of 022 would let a plain 0666 create end up as 0644, so the modes below must come
    // from the store itself. The mask belongs to the whole process and is put back at the end.
    const mode_t oldMask = ::umask(022);
    const fs::path db = dir / "kibo/data/preferences.db";
    {
        SqlitePreferences prefs(db);
        prefs.setString("accountdatastring", "0912345678|mai@example.com");
        // Checked while the store is open, since SQLite normally removes the -wal and -shm files
        // when the last connection closes.
        EXPECT_EQ(modeOf(db), 0600u);
        EXPECT_EQ(modeOf(db.string() + "-wal"), 0600u);
        EXPECT_EQ(modeOf(db.string() + "-shm"), 0600u);
        EXPECT_EQ(modeOf(dir / "kibo/data"), 0700u);
        EXPECT_EQ(modeOf(dir / "kibo"), 0700u);
    }
    // A file an older build left readable by everyone is tightened when opened.
    ::chmod(db.c_str(), 0644);
    SqlitePreferences again(db);
    EXPECT_EQ(again.getString("accountdatastring"), "0912345678|mai@example.com");
    EXPECT_EQ(modeOf(db), 0600u);
    ::umask(oldMask);
}

TEST(SqlitePreferences, ADeletedValueLeavesNoCopyInTheFiles) {
    // A file that cannot be opened yields no bytes and counts as not holding the text, so an
    // absent log passes.
    auto holds = [](const fs::path& path, const std::string& text) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return bytes.find(text) != std::string::npos;
    };
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "delete all" : "delete one key");
        TempDir dir;
        const fs::path db = dir / "preferences.db";
        const std::string personal = "phone=0912345678;email=mai@example.com";
        SqlitePreferences prefs(db);
        prefs.setString("accountdatastring", personal);
        prefs.setInt("lesson", 3);
        prefs.save();
        // Replacing the value after a save gives the first version a chance to linger as an old
        // copy.
        prefs.setString("accountdatastring", personal + ";fullname=Nguyen Mai");
        // Shows that the search can find the text at all; without this the absence checks below
        // would prove nothing. The value may be in the main file or still in the log.
        ASSERT_TRUE(holds(db, personal) || holds(db.string() + "-wal", personal));
        if (all)
            prefs.deleteAll();
        else
            prefs.deleteKey("accountdatastring");
        // The store is still open here, so the deletion itself has to clear the files, not the
        // close. Searching for the number alone also catches a partly overwritten value.
        for (const std::string suffix : {"", "-wal"})
            EXPECT_FALSE(holds(db.string() + suffix, "0912345678")) << suffix;
        // The unrelated key tells the two cases apart: deleting one key must leave it at 3,
        // deleting all makes it read as the default 0.
        EXPECT_EQ(prefs.getInt("lesson"), all ? 0 : 3);
    }
}

TEST(SqlitePreferences, KeepsEveryChangeWithoutSave) {
    TempDir dir;
    const fs::path file = dir / "nested" / "prefs.db";
    // The length is given because the text contains a NUL, where construction from a plain literal
    // would stop after "a". The 7 bytes are a, NUL, b, newline, the two quotes and the literal's
    // closing NUL.
    const std::string binary("a\0b\n'\"", 7);
    // A key with a quote and a statement in it must be handled as plain data and come back
    // unchanged.
    const std::string hostileKey = "x'); DROP TABLE prefs; --";
    {
        SqlitePreferences p(file);
        ASSERT_TRUE(p.isPersistent());
        p.setInt("age", 4);
        p.setFloat("volume", 0.25f);
        p.setString("stringConfig", binary);
        p.setString(hostileKey, "kept");
        p.setInt("gone", 1);
        p.deleteKey("gone");
    }
    {
        SqlitePreferences p(file);
        EXPECT_FALSE(p.wasRecreated());
        EXPECT_EQ(p.getInt("age"), 4);
        EXPECT_EQ(p.getFloat("volume"), 0.25f);
        EXPECT_EQ(p.getString("stringConfig"), binary);
        EXPECT_EQ(p.getString(hostileKey), "kept");
        EXPECT_FALSE(p.hasKey("gone"));
        // The third store below shows that a wipe, too, lasts without save.
        p.deleteAll();
    }
    SqlitePreferences p(file);
    EXPECT_FALSE(p.hasKey("age"));
    EXPECT_FALSE(p.hasKey(hostileKey));
}

TEST(SqlitePreferences, DamagedFileDoesNotCrashAndStaysUsable) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"garbage", [](const fs::path& f) { writeFile(f, std::string(5000, '\x5a') + "not a database"); }},
        {"empty file", [](const fs::path& f) { writeFile(f, ""); }},
        {"truncated",
         [](const fs::path& f) {
             {
                 // The scope closes the store before the file is cut. 300 values of 200 bytes are
                 // 60,000 bytes, so a cut to 6000 is certain to lose most of them.
                 SqlitePreferences p(f);
                 for (int i = 0; i < 300; ++i)
                     p.setString("k" + std::to_string(i), std::string(200, 'v'));
                 p.save();
             }
             // SQLite page sizes are powers of two from 512 up, so 6000 bytes end in the middle of
             // a page.
             fs::resize_file(f, 6000);
             // With the log left in place, SQLite could restore pages from it and undo the damage.
             fs::remove(f.string() + "-wal");
         }},
        {"foreign schema",
         [](const fs::path& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             // The file is a valid database; only its prefs table has an unrelated column.
             sqlite3_exec(db, "CREATE TABLE prefs (something_else INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "prefs.db";
        c.damage(file);
        {
            SqlitePreferences p(file);
            EXPECT_TRUE(p.isPersistent());
            // Either outcome is accepted, repair in place or a new file, but a recreated store
            // must have kept the old file under the .corrupt name.
            if (p.wasRecreated()) {
                EXPECT_TRUE(fs::exists(file.string() + ".corrupt"));
            }
            // Whatever survived reads back whole.
            for (const char* key : {"k1", "k299"}) {
                // Only the truncated case ever wrote these keys. A lost key is allowed, a
                // shortened value is not.
                if (p.hasKey(key)) {
                    EXPECT_EQ(p.getString(key), std::string(200, 'v')) << key;
                }
            }
            p.setInt("after", 3);
        }
        // The second open shows that the first left a sound database behind: nothing is recreated
        // again and the new value is there.
        SqlitePreferences p(file);
        EXPECT_FALSE(p.wasRecreated());
        EXPECT_EQ(p.getInt("after"), 3);
    }
}

TEST(SqlitePreferences, UnopenablePathKeepsChangesInMemory) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    fs::create_directory(file); // a directory where the database should be
    SqlitePreferences p(file);
    EXPECT_FALSE(p.isPersistent());
    p.setInt("age", 5);
    EXPECT_EQ(p.getInt("age"), 5);
    p.save();
    // The store must leave alone what it found at the path.
    EXPECT_TRUE(fs::is_directory(file));
}

// Depends on i alone, so the parent can work out what the child wrote. For i = 28 the text is
// "value 28 " filled up to 3000 bytes with 'c', as 28 % 26 is 2; a mix of two values would show.
std::string payload(int i) {
    std::string s = "value " + std::to_string(i) + " ";
    s.resize(3000, static_cast<char>('a' + i % 26));
    return s;
}

// A child writes in a loop and is killed at an arbitrary moment; every write it reported as done must
// read back whole, and the write in flight must be either whole or absent. Three rounds on one file.
TEST(SqlitePreferences, SurvivesProcessKilledMidWrite) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    // First index of the coming round. Numbering runs on across rounds, so each round also checks
    // the values of the earlier ones again.
    int next = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SqlitePreferences p(file);
            for (int i = next;; ++i) {
                // The order matters: value, then count, then the report. A reported i therefore
                // means that both k<i> and a count of i + 1 were stored.
                p.setString("k" + std::to_string(i), payload(i));
                p.setInt("count", i + 1);
                // _exit ends the child without running the exit handlers and test reporting copied
                // from the parent.
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        int acked = next - 1, value = 0, received = 0;
        // Waits for 25, 35 and then 45 reports, so the kill comes at a different point in each
        // round. A child that ends early closes the pipe and stops the loop.
        while (received < 25 + 10 * round && ::read(pipeFds[0], &value, sizeof value) == sizeof value) {
            acked = value;
            ++received;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Reports sent between the last read and the kill are still in the pipe and count as
        // promises too. The loop ends at end of file because the parent has closed its own write
        // end.
        while (::read(pipeFds[0], &value, sizeof value) == sizeof value)
            acked = value;
        ::close(pipeFds[0]);
        // Rules out a child that left through _exit on a failed report.
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_GT(received, 0);

        SqlitePreferences p(file);
        ASSERT_TRUE(p.isPersistent());
        EXPECT_FALSE(p.wasRecreated());
        const int count = p.getInt("count", -1);
        // If 24 was the last report, count is at least 25. It is 26 when the kill fell between
        // storing the count and reporting it.
        ASSERT_GE(count, acked + 1);
        for (int k = 0; k < count; ++k)
            ASSERT_EQ(p.getString("k" + std::to_string(k)), payload(k)) << k;
        // The value is stored before the count, so a kill between the two leaves count at 25 with
        // k25 already present.
        const std::string inFlight = "k" + std::to_string(count);
        if (p.hasKey(inFlight)) {
            EXPECT_EQ(p.getString(inFlight), payload(count));
        }
        next = count;
    }
}

} // namespace
} // namespace engine
