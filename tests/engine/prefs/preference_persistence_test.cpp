// The store on disk: round trips, when it writes, damaged and unreadable files, failed writes,
// leftovers of an interrupted save, and the world system that owns the store of a run.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/scene/world.hpp"
#include "prefs_test_support.hpp"

using namespace engine;
using namespace prefs_test;

namespace {

using Entries = std::vector<PreferenceEntry>;
using OpenResult = PreferenceStore::OpenResult;

// GoogleTest builds a new fixture object for each test, so tests share no folder and no file.
// Within one test the folder lasts throughout, and loops over cases have to clear what earlier
// cases left.
class PreferencePersistenceTest : public ::testing::Test {
protected:
    fs::path file() const { return folder / PreferenceStore::FILE_NAME; }

    // A store saved with these entries, returning the file's bytes.
    std::string Save(const PreferenceMap& values) {
        // Opening loads what the folder already holds, so the given entries are laid over it: keys
        // that the map does not name stay in the file. If nothing differs from the file, the flush
        // writes nothing and the bytes already on disk are returned.
        PreferenceStore store;
        store.Open(folder.path());
        for (const auto& [key, value] : values) {
            // A value holds an int or a string. With any other alternative std::get would throw
            // instead of storing something wrong.
            if (const int* n = std::get_if<int>(&value))
                store.SetInt(key, *n);
            else
                store.SetString(key, std::get<std::string>(value));
        }
        // An ASSERT_ macro returns without a value, which does not compile in a function returning
        // a string, so a failed flush is recorded here and the test goes on.
        EXPECT_TRUE(store.Flush());
        return ReadBytes(file());
    }

    QuietLog quiet;
    TempFolder folder;
};

TEST_F(PreferencePersistenceTest, AwkwardKeysAndValuesSurviveTheFile) {
    // The two nul entries pass their lengths (7 and 9) because a string built from a plain literal
    // would stop at the NUL and become "nul". "\x01" and "control" are separate literals since the
    // hex escape would otherwise swallow the "c" as another digit.
    const PreferenceMap values = {
        {"", std::string("empty key")},
        {"=", std::string("=")},
        {"a=b", std::string("c=d==")},
        {"line\nbreak", std::string("first\nsecond\n")},
        {"crlf\r\n", std::string("\r\n\r")},
        {"quote\"s", std::string("say \"hi\" 'there'")},
        {"back\\slash", std::string("C:\\path\\n")},
        {"tab\tand\x01" "control", std::string("\t\x1F\x7F")},
        {std::string("nul\0key", 7), std::string("nul\0value", 9)},
        {"ключ", std::string("значение — Größe, ça, 漢字, \xF0\x9F\x97\x9D")},
        {"json", std::string("{\"entries\": [1, 2], \"version\": 99}")},
        {"trailing space ", std::string("  both  ")},
        {"long", std::string(100000, 'x')},
        {"int.min", INT_MIN},
        {"int.max", INT_MAX},
        {"int.zero", 0},
        {"int.minus", -1},
    };
    Save(values);

    // A second store has no values in memory, so equality with the map can come only from the
    // file.
    PreferenceStore loaded;
    EXPECT_EQ(loaded.Open(folder.path()), OpenResult::Loaded);
    EXPECT_EQ(loaded.values(), values);
    // Loading fills the store without counting as a change; otherwise the first flush of every run
    // would rewrite the file.
    EXPECT_FALSE(loaded.dirty());
}

TEST_F(PreferencePersistenceTest, TheFileIsReadableVersionedAndTyped) {
    // The keys are given in byte order, the order in which the file lists them: the Cyrillic key
    // starts with a byte above 0x7F and so follows "player.name".
    const std::string bytes = Save({{"coins", 120}, {"player.name", std::string("Ann \"A\"\nB")}, {"ключ", -5}});
    // Compared byte for byte, so layout counts as well as content. A newline inside a value is
    // written as an escape, which keeps one entry to a line, while non-ASCII text stays as plain
    // UTF-8.
    EXPECT_EQ(bytes,
              "{\n"
              "  \"format\": \"roomlock-prefs\",\n"
              "  \"version\": 1,\n"
              "  \"entries\": [\n"
              "    {\"key\": \"coins\", \"type\": \"int\", \"value\": 120},\n"
              "    {\"key\": \"player.name\", \"type\": \"string\", \"value\": \"Ann \\\"A\\\"\\nB\"},\n"
              "    {\"key\": \"ключ\", \"type\": \"int\", \"value\": -5}\n"
              "  ]\n"
              "}\n");

    PreferenceStore store;
    // Loads the three saved entries so that DeleteAll has something to remove; a store without
    // changes would leave the old bytes in place.
    store.Open(folder.path());
    store.DeleteAll();
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(ReadBytes(file()), "{\n  \"format\": \"roomlock-prefs\",\n  \"version\": 1,\n  \"entries\": []\n}\n");
    // A file with an empty list is a valid state: it gives Loaded, not NoFile or SetAside. The
    // same store object may be opened again.
    EXPECT_EQ(store.Open(folder.path()), OpenResult::Loaded);
    EXPECT_EQ(store.size(), 0u);
}

TEST_F(PreferencePersistenceTest, FlushWritesOnlyWhenSomethingChanged) {
    PreferenceStore store;
    EXPECT_EQ(store.Open(folder.path()), OpenResult::NoFile);
    // True means that nothing is left unsaved, not that a file was written.
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(file())) << "nothing changed, so nothing is written";

    store.SetInt("coins", 5);
    store.SetString("name", "Ann");
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(store.dirty());

    // Replace the file behind the store's back: any write would show.
    const std::string marker = "not written by the store";
    WriteBytes(file(), marker);
    struct Step {
        const char* name;
        void (*touch)(PreferenceStore&);
    };
    // These steps share one store holding coins = 5 and name = "Ann", and must leave it that way.
    // "\xFF" is not valid UTF-8, so the store refuses it, keeps "Ann" and does not become dirty.
    const Step noChange[] = {
        {"flush again", [](PreferenceStore&) {}},
        {"same int", [](PreferenceStore& s) { s.SetInt("coins", 5); }},
        {"same string", [](PreferenceStore& s) { s.SetString("name", "Ann"); }},
        {"delete a missing key", [](PreferenceStore& s) { s.DeleteKey("missing"); }},
        {"refused text", [](PreferenceStore& s) { s.SetString("name", "\xFF"); }},
        {"reads", [](PreferenceStore& s) { (void)s.GetInt("coins"); (void)s.HasKey("x"); (void)s.Entries(); }},
    };
    for (const Step& step : noChange) {
        SCOPED_TRACE(step.name);
        step.touch(store);
        EXPECT_FALSE(store.dirty());
        EXPECT_TRUE(store.Flush());
        // The marker is not a preference file, so even a rewrite with identical entries would be
        // noticed.
        EXPECT_EQ(ReadBytes(file()), marker);
    }

    // The order matters, as each step builds on the store left by the one before. "delete" needs
    // the "stars" key added by the second step, because deleting a missing key is no change. It
    // leaves coins = "6", which gives "delete all" something to remove.
    const Step change[] = {
        {"new value", [](PreferenceStore& s) { s.SetInt("coins", 6); }},
        {"new key", [](PreferenceStore& s) { s.SetInt("stars", 1); }},
        {"other type, same text", [](PreferenceStore& s) { s.SetString("coins", "6"); }},
        {"delete", [](PreferenceStore& s) { s.DeleteKey("stars"); }},
        {"delete all", [](PreferenceStore& s) { s.DeleteAll(); }},
    };
    for (const Step& step : change) {
        SCOPED_TRACE(step.name);
        // Puts the marker back before each step. A flush that wrongly skipped its write would
        // leave it there, and the reread below would not give Loaded.
        WriteBytes(file(), marker);
        step.touch(store);
        EXPECT_TRUE(store.dirty());
        ASSERT_TRUE(store.Flush());
        PreferenceStore reread;
        ASSERT_EQ(reread.Open(folder.path()), OpenResult::Loaded);
        EXPECT_EQ(reread.values(), store.values());
    }
}

// Entries that can still be read are kept (see preference_file_safety_test.cpp); the rest of a
// damaged file gives the defaults.
TEST_F(PreferencePersistenceTest, ADamagedFileIsSetAsideAndDefaultsAreUsed) {
    // These bytes are the source of the "cut short" case. The file is 172 bytes long, so half is
    // 86. The coins entry begins at byte 63 and the cut falls inside its "type" name, so no whole
    // entry is left to keep.
    const std::string good = Save({{"coins", 3}, {"name", std::string("Ann")}});
    // A last good copy would supply entries for a damaged file and turn SetAside into Recovered.
    // fs::remove just returns false when there is no such file.
    fs::remove(folder / (std::string(PreferenceStore::FILE_NAME) + PreferenceStore::LAST_GOOD_SUFFIX));
    struct Case {
        const char* name;
        std::string bytes;
        Entries kept = {};
    };
    // Cases without a third value expect nothing to be kept. The junk is given as 10 bytes: the
    // nine written ones and the literal's closing NUL. 2147483648 and -2147483649 lie one step
    // outside the range of a 32-bit int. For a repeated key the first value wins, so "a" stays 1.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"not JSON", "coins=3\n"},
        {"binary junk", std::string("\0\x01\xFF\xFE junk", 10)},
        {"not an object", "[1, 2, 3]"},
        {"other format", R"({"format": "something-else", "version": 1, "entries": []})"},
        {"no version", R"({"format": "roomlock-prefs", "entries": []})"},
        {"newer version", R"({"format": "roomlock-prefs", "version": 2, "entries": []})"},
        {"version as text", R"({"format": "roomlock-prefs", "version": "1", "entries": []})"},
        {"no entries", R"({"format": "roomlock-prefs", "version": 1})"},
        {"entries as object", R"({"format": "roomlock-prefs", "version": 1, "entries": {"coins": 3}})"},
        {"entry not an object", R"({"format": "roomlock-prefs", "version": 1, "entries": [3]})"},
        {"key missing", R"({"format": "roomlock-prefs", "version": 1, "entries": [{"type": "int", "value": 3}]})"},
        {"key a number", R"({"format": "roomlock-prefs", "version": 1, "entries": [{"key": 1, "type": "int", "value": 3}]})"},
        {"type unknown", R"({"format": "roomlock-prefs", "version": 1, "entries": [{"key": "a", "type": "float", "value": 3}]})"},
        {"type missing", R"({"format": "roomlock-prefs", "version": 1, "entries": [{"key": "a", "value": 3}]})"},
        {"value missing", R"({"format": "roomlock-prefs", "version": 1, "entries": [{"key": "a", "type": "int"}]})"},
        {"int given text", R"({"format": "roomlock-prefs", "version": 1, "entries": [{"key": "a", "type": "int", "value": "3"}]})"},
        {"int with a fraction", R"({"format": "roomlock-prefs", "version": 1, "entries": [{"key": "a", "type": "int", "value": 3.5}]})"},
        {"int too big", R"({"format": "roomlock-prefs", "version": 1, "entries": [{"key": "a", "type": "int", "value": 2147483648}]})"},
        {"int too small", R"({"format": "roomlock-prefs", "version": 1, "entries": [{"key": "a", "type": "int", "value": -2147483649}]})"},
        {"string given a number", R"({"format": "roomlock-prefs", "version": 1, "entries": [{"key": "a", "type": "string", "value": 3}]})"},
        {"string given null", R"({"format": "roomlock-prefs", "version": 1, "entries": [{"key": "a", "type": "string", "value": null}]})"},
        {"repeated key", R"({"format": "roomlock-prefs", "version": 1, "entries": [{"key": "a", "type": "int", "value": 1}, {"key": "a", "type": "int", "value": 2}]})",
         {{"a", 1}}},
        {"not UTF-8", "{\"format\": \"roomlock-prefs\", \"version\": 1, \"entries\": [{\"key\": \"\xFF\", \"type\": \"int\", \"value\": 1}]}"},
        {"a good entry before a bad one", R"({"format": "roomlock-prefs", "version": 1, "entries": [{"key": "coins", "type": "int", "value": 3}, {"key": "b", "type": "int", "value": true}]})",
         {{"coins", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the copies set aside by the previous case; the check for exactly one below
        // depends on it.
        for (const fs::path& old : folder.Matching("prefs.json.damaged")) fs::remove(old);
        WriteBytes(file(), c.bytes);

        LogCapture log(LogLevel::Warning);
        PreferenceStore store;
        // One kept entry is enough for Recovered; SetAside means that the store starts empty.
        EXPECT_EQ(store.Open(folder.path()), c.kept.empty() ? OpenResult::SetAside : OpenResult::Recovered);
        EXPECT_EQ(store.Entries(), c.kept) << "only whole, valid entries are kept";
        // The damaged file was moved, not copied, and opening does not write a replacement. That
        // is left to the next flush.
        EXPECT_FALSE(fs::exists(file()));

        std::vector<fs::path> aside = folder.Matching("prefs.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), c.bytes) << "the damaged file is kept byte for byte";
        // One line per damaged file, naming both where it was and where it went, so that a player
        // can find it.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string line = log.Lines()[0];
        EXPECT_NE(line.find(file().string()), std::string::npos) << line;
        EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;

        // The next flush writes a fresh file, and the damaged one stays where it was put.
        store.SetInt("coins", 9);
        ASSERT_TRUE(store.Flush());
        PreferenceStore reread;
        EXPECT_EQ(reread.Open(folder.path()), OpenResult::Loaded);
        PreferenceMap expected;
        // The kept entries form the base and coins = 9 goes over them. In the last case coins goes
        // from 3 to 9; in the repeated-key case the file ends up with both "a" = 1 and coins = 9.
        for (const PreferenceEntry& e : c.kept) expected[e.key] = e.value;
        expected["coins"] = 9;
        EXPECT_TRUE(reread.values() == expected);
        EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
    }
}

// The three opens follow each other at once, so a name made from the time alone could repeat and a
// later file would replace an earlier one. Each needs a name of its own.
TEST_F(PreferencePersistenceTest, DamagedFilesSetAsideInTheSameSecondAreAllKept) {
    for (const char* bytes : {"first", "second", "third"}) {
        WriteBytes(file(), bytes);
        PreferenceStore store;
        EXPECT_EQ(store.Open(folder.path()), OpenResult::SetAside);
    }
    std::vector<std::string> kept;
    for (const fs::path& path : folder.Matching("prefs.json.damaged-")) kept.push_back(ReadBytes(path));
    // The order in which the folder lists the copies is not what is tested, so the contents are
    // sorted before comparing.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(PreferencePersistenceTest, AFileThatCannotBeReadIsNeverOverwritten) {
    // A folder where the file should be: reading fails, and so must saving, or the player's data
    // (whatever is wrong with it) would be replaced by an empty store.
    fs::create_directory(file());
    WriteBytes(file() / "inside", "keep me");

    LogCapture log(LogLevel::Error);
    PreferenceStore store;
    EXPECT_EQ(store.Open(folder.path()), OpenResult::Unreadable);
    EXPECT_TRUE(log.Contains(file().string()));
    store.SetInt("coins", 1);
    EXPECT_FALSE(store.Flush());
    // A refused flush leaves the change pending and readable in memory, so the game can go on with
    // its values although they are not saved.
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_EQ(ReadBytes(file() / "inside"), "keep me");
    // Neither moved aside nor half replaced: the store must leave no trace beside something it
    // could not read.
    EXPECT_TRUE(folder.Matching("prefs.json.damaged").empty());
    EXPECT_TRUE(folder.Matching("prefs.json.tmp").empty());
}

// The same when permissions are in the way: a file the player cannot read (in a folder where saving
// would work), or a damaged file that cannot be renamed aside. Children, since root ignores permissions.
TEST_F(PreferencePersistenceTest, AFileLockedByPermissionsIsNeverOverwritten) {
    struct Case {
        const char* name;
        std::string bytes;
        fs::perms fileMode;
        fs::perms folderMode;
    };
    // Saved once, before any permission changes. The first case writes these valid bytes again, so
    // only the file mode can make the open fail.
    const std::string good = Save({{"coins", 3}});
    const Case cases[] = {
        {"unreadable file", good, fs::perms::none, fs::perms::all},
        {"damaged file in a read-only folder", "{ damaged", fs::perms(0644), fs::perms(0555)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(folder.path(), fs::perms::all);
        WriteBytes(file(), c.bytes);
        fs::permissions(file(), c.fileMode);
        // Comes last, as the file has to be written first. Mode 0555 lets the child list the
        // folder and read the file but not rename it, since renaming needs write permission on the
        // folder. In the first case the folder stays writable, so a replacement by rename would
        // succeed if the store tried one.
        fs::permissions(folder.path(), c.folderMode);
        const fs::path dir = folder.path();
        // Giving up root happens in the child, so the parent keeps the rights it needs to restore
        // the modes. The codes 10 to 14 tell which step failed.
        int status = RunInChild([&] {
            if (!DropRootInChild()) return 10;
            LogCapture log(LogLevel::Error);
            PreferenceStore store;
            if (store.Open(dir) != OpenResult::Unreadable) return 11;
            if (log.Lines().size() != 1 || !log.Contains((dir / PreferenceStore::FILE_NAME).string())) return 12;
            store.SetInt("coins", 1);
            if (store.Flush()) return 13;
            if (store.GetInt("coins") != 1 || !store.dirty()) return 14;
            return 0;
        });
        // Restored before the checks, since the parent must read the file and the next case must
        // write it again, even when this one failed.
        fs::permissions(folder.path(), fs::perms::all);
        fs::permissions(file(), fs::perms(0644));
        EXPECT_EQ(status, 0) << "the child failed at step " << status;
        EXPECT_EQ(ReadBytes(file()), c.bytes);
        // No temporary, no damaged copy and no last good copy may have appeared.
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"prefs.json"}));
    }
}

// A failed save is reported, keeps the file as it was and the values in memory, and a later flush
// (once the problem is gone) saves them. Each case runs in a child process because it changes the
// process's identity or limits.
TEST_F(PreferencePersistenceTest, AFailedWriteKeepsTheOldFileAndTheValues) {
    struct Case {
        const char* name;
        bool (*breakWrites)(const fs::path& folder);  // false when the case cannot run here
        bool (*repair)(const fs::path& folder);       // false when writes cannot come back in this process
    };
    const Case cases[] = {
        {"unwritable folder",
         [](const fs::path& dir) {
             const fs::path file = dir / PreferenceStore::FILE_NAME;
             // The file is made readable so that the child can still compare its bytes after
             // dropping root. Both modes are changed before the drop, because afterwards the
             // process may no longer own them.
             return ::chmod(file.c_str(), 0644) == 0 && ::chmod(dir.c_str(), 0555) == 0 && DropRootInChild();
         },
         // Only the folder's owner can make it writable again (not root turned ordinary user).
         [](const fs::path& dir) { return ::chmod(dir.c_str(), 0755) == 0; }},
        {"full disk",
         [](const fs::path&) {
             // Files may grow to 100 bytes, as if the disk filled up during the write.
             std::signal(SIGXFSZ, SIG_IGN);
             // Passing the file size limit raises SIGXFSZ, which ends the process by default. With
             // the signal ignored the write fails with an error instead, as on a full disk.
             rlimit limit{};
             ::getrlimit(RLIMIT_FSIZE, &limit);
             // Only the soft limit goes down. The hard limit stays, so the repair can raise the
             // soft one again without special rights.
             limit.rlim_cur = 100;
             return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
         },
         [](const fs::path&) {
             rlimit limit{};
             ::getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = limit.rlim_max;
             return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets coins back to 3 so that the child's 4 is a change. If the first case was repaired,
        // its "big" entry is still in the file and is part of the old bytes for the second case.
        const std::string old = Save({{"coins", 3}, {"name", std::string("Ann")}});
        const fs::path dir = folder.path();
        // Returns 0 when writes could not be repaired, 1 when the later flush saved everything,
        // and 10 or more for the step that failed.
        int status = RunInChild([&]() -> int {
            PreferenceStore store;
            if (store.Open(dir) != OpenResult::Loaded) return 10;
            // Writes are broken only after a normal open, so the failure hits the flush and not
            // the loading.
            if (!c.breakWrites(dir)) return 11;
            store.SetInt("coins", 4);
            // 10000 characters push the file well past the 100-byte limit, so the write stops
            // partway through.
            store.SetString("big", std::string(10000, 'b'));
            // Starts after the setup, so the single line expected below must come from the failed
            // flush.
            LogCapture log(LogLevel::Error);
            if (store.Flush()) return 12;
            if (log.Lines().size() != 1 || !log.Contains("cannot save") || !log.Contains(dir.string())) return 13;
            if (!store.dirty() || store.GetInt("coins") != 4 || store.GetString("big").size() != 10000) return 14;
            if (ReadBytes(dir / PreferenceStore::FILE_NAME) != old) return 15;
            if (!c.repair(dir)) return 0;  // the parent checks the file
            if (!store.Flush()) return 16;
            PreferenceStore reread;
            if (reread.Open(dir) != OpenResult::Loaded || reread.values() != store.values()) return 17;
            return 1;  // written after the repair
        });
        ::chmod(dir.c_str(), 0755);
        ASSERT_TRUE(status == 0 || status == 1) << "the child failed at step " << status;
        EXPECT_TRUE(folder.Matching("prefs.json.tmp").empty()) << "the failed write left its temporary file";
        // After a repair the file rightly holds the new values, which the child has already
        // compared, so the old bytes are expected only for status 0.
        if (status == 0) {
            EXPECT_EQ(ReadBytes(file()), old);
        }
    }
}

TEST_F(PreferencePersistenceTest, LeftoversOfAnInterruptedSaveAreRemovedAtOpen) {
    // The first temporary below is a complete, valid file without entries. Taking it for the
    // newest state would lose coins = 3.
    const std::string committed = Save({{"coins", 3}});
    // What a crash before the rename leaves: a finished or half-written temporary. The old file is
    // the committed state; temporaries are not.
    WriteBytes(folder / "prefs.json.tmp-a1b2c3", R"({"format": "roomlock-prefs", "version": 1, "entries": []})");
    WriteBytes(folder / "prefs.json.tmp-Zz9Yy8", "{\"format\": \"roomlo");
    // Names that only look alike stay.
    WriteBytes(folder / "prefs.json.damaged-20240101-000000", "old damage");
    WriteBytes(folder / "other.json.tmp-a1b2c3", "someone else's");
    // A folder stays even though its name begins like a temporary's.
    fs::create_directory(folder / "prefs.json.tmp-folder");

    LogCapture log;
    PreferenceStore store;
    EXPECT_EQ(store.Open(folder.path()), OpenResult::Loaded);
    EXPECT_EQ(store.Entries(), (Entries{{"coins", 3}}));
    // One line for each of the two temporaries removed; the look-alikes add none.
    EXPECT_EQ(log.Count("interrupted save"), 2u);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"other.json.tmp-a1b2c3", "prefs.json", "prefs.json.damaged-20240101-000000",
                                                        "prefs.json.tmp-folder"}));
    EXPECT_EQ(ReadBytes(file()), committed);

    // Leftovers are also cleared when there is no file at all yet.
    fs::remove(file());
    WriteBytes(folder / "prefs.json.tmp-q", "x");
    PreferenceStore empty;
    EXPECT_EQ(empty.Open(folder.path()), OpenResult::NoFile);
    EXPECT_TRUE(folder.Matching("prefs.json.tmp-q").empty());
}

TEST_F(PreferencePersistenceTest, AFolderRemovedWhileRunningIsCreatedAgainOnFlush) {
    const fs::path dir = folder / "data";
    fs::create_directory(dir);
    PreferenceStore store;
    EXPECT_EQ(store.Open(dir), OpenResult::NoFile);
    // The folder disappears after the store has remembered its path, so the flush must create it
    // again before it can write.
    fs::remove_all(dir);
    store.SetInt("coins", 2);
    ASSERT_TRUE(store.Flush());
    PreferenceStore reread;
    EXPECT_EQ(reread.Open(dir), OpenResult::Loaded);
    EXPECT_EQ(reread.GetInt("coins"), 2);
}

TEST_F(PreferencePersistenceTest, TheWorldSystemSavesPendingValues) {
    const fs::path first = folder / "first";
    const fs::path second = folder / "second";
    fs::create_directory(first);
    fs::create_directory(second);
    {
        World world;
        Preferences& prefs = world.GetSystem<Preferences>();
        // The world hands out the same instance on each request, so all callers share one set of
        // values.
        EXPECT_EQ(&prefs, &world.GetSystem<Preferences>());
        prefs.SetInt("before.open", 1);  // memory only: opening replaces it
        EXPECT_EQ(prefs.Open(first), OpenResult::NoFile);
        EXPECT_FALSE(prefs.HasKey("before.open"));
        prefs.SetString("name", "Ann");
        // "name" was not flushed by hand. Opening the second folder writes it to the first and
        // then starts from what the second holds, so it does not carry over.
        EXPECT_EQ(prefs.Open(second), OpenResult::NoFile) << "switching folders saves the first store";
        prefs.SetInt("coins", 7);
        EXPECT_TRUE(prefs.Flush());
        prefs.SetInt("coins", 8);  // pending when the world goes away
    }
    // Opened after the block has ended, since the world saves its pending values as it is
    // destroyed.
    PreferenceStore a;
    PreferenceStore b;
    EXPECT_EQ(a.Open(first), OpenResult::Loaded);
    EXPECT_EQ(a.Entries(), (Entries{{"name", std::string("Ann")}}));
    EXPECT_EQ(b.Open(second), OpenResult::Loaded);
    // 7 was flushed by hand, so finding 8 shows that the end of the world saved the later change.
    // Neither "name" nor "before.open" has leaked into this folder.
    EXPECT_EQ(b.Entries(), (Entries{{"coins", 8}}));
}

}  // namespace
