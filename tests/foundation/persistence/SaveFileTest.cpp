/*
 * Checks the save file on an in-memory disk, from the exact XML it writes to what survives failed
 * or forbidden writes. A table of disk states drives three of the tests: they build a fresh disk
 * per run, open a save file on it and then load once more, because only a second load shows what
 * reached the disk. The others work on the fixture's disk, mostly through SaveFactory, where
 * Restart drops what is held in memory.
 */
#include "engine/scene/Scenes.h"
#include "foundation/persistence/SaveFactory.h"
#include "foundation/persistence/SaveFileX.h"
#include "foundation/persistence/Savers.h"
#include "foundation/persistence/StandardFileSystem.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace VLM::Pelmo;

namespace {

const std::string Main = "/user/savegame/pelmo.sfx";
const std::string Temporary = Main + ".tmp";
const std::string Backup = Main + ".back";

/// Files by their path.
using Disk = std::map<std::string, std::string>;

// On one line, while a save writes indented XML: finding exactly this text proves that a load
// copied the file and did not write it anew.
std::string holding(const std::string& value)
{
    return "<SerializableSaveFile><Entries><Entry><Key>k</Key><Value>" + value +
           "</Value></Entry></Entries></SerializableSaveFile>";
}

MemoryFileSystem with(const Disk& disk)
{
    MemoryFileSystem files;
    for (const auto& [path, content] : disk)
        EXPECT_TRUE(files.Write(path, content));
    return files;
}

SaveFileX open(FileSystem& files)
{
    return SaveFileX(std::make_unique<StandardFileSystem>(files), "savegame/pelmo.sfx");
}

// Opening also repairs the files, so this call can change the disk it is given.
std::string loaded(FileSystem& files)
{
    return open(files).GetString("k", "nothing");
}

struct Situation {
    const char* name;
    Disk disk;
    std::string expected;
};

// A readable .tmp wins over the main file, and that one over .back. The cut file ends after 60
// characters, inside the value at "mai", so it does not parse. A .back on its own does not count:
// the load then starts empty.
const std::vector<Situation> Situations{
    {"first start", {}, "nothing"},
    {"healthy", {{Main, holding("main")}, {Backup, holding("back")}}, "main"},
    {"write failed, file whole", {{Main, holding("main")}, {Temporary, holding("tmp")}}, "tmp"},
    {"write failed, file absent", {{Temporary, holding("tmp")}}, "tmp"},
    {"write failed, file cut",
     {{Main, holding("main").substr(0, 60)}, {Temporary, holding("tmp")}, {Backup, holding("back")}},
     "tmp"},
    {"damaged .tmp", {{Main, holding("main")}, {Temporary, "<Serial"}}, "main"},
    {"foreign file", {{Main, "<Other/>"}, {Backup, holding("back")}}, "back"},
    {"only .back readable", {{Main, ""}, {Temporary, ""}, {Backup, holding("back")}}, "back"},
    {"nothing readable", {{Main, "?"}, {Backup, "?"}}, "nothing"},
    {"deleted by the player", {{Backup, holding("back")}}, "nothing"},
};

using SaveFileTest = SceneTest;

TEST_F(SaveFileTest, TheFileHasItsEntriesInTheOrderOfTheirFirstSet)
{
    IPlayerPrefs& save = SaveFactory::SaveFile();
    EXPECT_EQ(*files->Read(Main), "<SerializableSaveFile>\n  <Entries />\n</SerializableSaveFile>\n");

    save.SetInt("third", 1);
    save.SetInt("gone", 2);
    save.SetString("a<b", "ü & ö");
    // Setting a key again, even as another type, keeps its place, so "third" stays ahead of "a<b".
    save.SetFloat("third", 1.0f / 3);
    save.DeleteKey("gone");
    ASSERT_TRUE(save.Save());
    EXPECT_EQ(*files->Read(Main), R"(<SerializableSaveFile>
  <Entries>
    <Entry>
      <Key>third</Key>
      <Value>0.3333333</Value>
    </Entry>
    <Entry>
      <Key>a&lt;b</Key>
      <Value>ü &amp; ö</Value>
    </Entry>
  </Entries>
</SerializableSaveFile>
)");
}

TEST_F(SaveFileTest, ValuesComeBackAsTheirOwnTypeOnly)
{
    // Doubles are 128 apart at this size, so a detour through one would lose the final 1. The
    // number also exceeds an int, which makes GetInt return its default.
    const int64_t ticks = 638'000'000'000'000'001;
    SaveFactory::SaveFile().SetLong("ticks", ticks);
    SaveFactory::SaveFile().SetFloat("tenth", 0.1f);
    SaveFactory::SaveFile().SetFloat("large", 15e6f);
    // XML parsers turn a raw \r\n into \n, so the \r comes back only if it is written escaped.
    SaveFactory::SaveFile().SetString("blank", " \r\n");
    SaveFactory::Save();
    Restart();

    const IPlayerPrefs& save = SaveFactory::SaveFile();
    EXPECT_EQ(save.GetLong("ticks", 0), ticks);
    EXPECT_EQ(save.GetInt("ticks", -1), -1);
    EXPECT_EQ(save.GetFloat("tenth", 0), 0.1f);
    EXPECT_EQ(save.GetString("large", ""), "1.5E+07");
    EXPECT_EQ(save.GetString("blank", ""), " \r\n");
}

TEST_F(SaveFileTest, AFileEditedElsewhereIsReadAndItsFirstEntryOfAKeyWins)
{
    // The u prefix covers the joined literals too, so the file is UTF-16 with a byte order mark,
    // while its values are read back as UTF-8.
    const std::u16string text = u"\uFEFF<?xml version='1.0'?><SerializableSaveFile xmlns:x='y'><Entries>"
                                "<Entry><Key>k</Key><Value>früh</Value></Entry>"
                                "<Entry><Key>k</Key><Value>spät</Value></Entry></Entries></SerializableSaveFile>";
    ASSERT_TRUE(files->Write(Main, {reinterpret_cast<const char*>(text.data()), 2 * text.size()}));
    SaveFileX save = open(*files);
    EXPECT_EQ(save.GetString("k", ""), "früh");
    // Both entries must go, or the second one, "spät", would come to light.
    save.DeleteKey("k");
    EXPECT_FALSE(save.HasKey("k"));
}

TEST_F(SaveFileTest, ALoadTakesTheNewestReadableFileAndRepairsTheOthers)
{
    for (const auto& [name, disk, expected] : Situations) {
        SCOPED_TRACE(name);
        MemoryFileSystem storage = with(disk);
        EXPECT_EQ(loaded(storage), expected);
        EXPECT_TRUE(SerializableSaveFile::FromXml(*storage.Read(Main)));
        if (expected == "nothing")
            continue;
        EXPECT_EQ(*storage.Read(Main), holding(expected));
        EXPECT_EQ(*storage.Read(Backup), holding(expected));
        // A readable .tmp left behind would win the next load over a newer main file.
        EXPECT_NE(storage.Read(Temporary).ValueOr(""), holding("tmp"));
    }
}

TEST_F(SaveFileTest, NoSingleFailureOfALoadOrASaveLosesAnything)
{
    for (const auto& [name, disk, expected] : Situations) {
        // The failing operation moves on by one per run. If a load and a save take 9 operations,
        // indices 0 to 8 are tried; the initial 1 only lets the first run start.
        for (int passing = 0, used = 1; passing < used; ++passing) {
            SCOPED_TRACE(fmt::format("{}, operation {} fails", name, passing));
            MemoryFileSystem storage = with(disk);
            const int before = storage.OperationCount();
            storage.FailAfter(passing);

            SaveFileX save = open(storage);
            // The disk as it would be if the game ended right after the load. The copy is loaded
            // in place of storage, whose operations are still being counted.
            MemoryFileSystem afterLoad = storage;
            afterLoad.StopFailing();
            // A missing file that cannot be looked at passes for a damaged one, and its backup comes back.
            if (disk.contains(Main) || disk.contains(Temporary)) {
                EXPECT_EQ(save.GetString("k", "nothing"), expected);
                EXPECT_EQ(loaded(afterLoad), expected);
            }

            save.SetString("k", "new");
            EXPECT_TRUE(save.Save());
            used = storage.OperationCount() - before;
            storage.StopFailing();
            EXPECT_EQ(loaded(storage), "new");
        }
    }
}

TEST_F(SaveFileTest, BeingKilledAtAnyPointLeavesTheOldContentOrTheNew)
{
    for (const auto& [name, disk, expected] : Situations) {
        // Everything from this operation on fails, as after a kill. The loop ends with the first
        // run whose Save reports success.
        for (int passing = 0, saved = false; !saved; ++passing) {
            SCOPED_TRACE(fmt::format("{}, killed at operation {}", name, passing));
            MemoryFileSystem storage = with(disk);
            storage.FailAfter(passing, MemoryFileSystem::Forever);
            SaveFileX save = open(storage);
            save.SetString("k", "new");
            saved = static_cast<bool>(save.Save());

            storage.StopFailing();
            const std::string found = loaded(storage);
            // "new" is accepted even if Save failed, since the kill may come after the content was
            // complete. The old content is accepted only then.
            EXPECT_TRUE(found == "new" || (found == expected && !saved)) << found;
        }
    }
    log.TakeErrors("Progress cannot be saved");
}

TEST_F(SaveFileTest, AnUnwritableFolderIsReportedAndPlayGoesOn)
{
    files->SetReadOnly(true);
    SaveFactory::SaveFile().SetInt("k", 3);
    // Opening and saving report one error each. TakeErrors removes what it counts, so the second 1
    // is a new error.
    EXPECT_EQ(log.TakeErrors("/user/savegame"), 1);
    SaveFactory::Save();
    EXPECT_EQ(log.TakeErrors("/user/savegame"), 1);
    EXPECT_EQ(SaveFactory::SaveFile().GetInt("k", 0), 3);
}

TEST_F(SaveFileTest, RequestsOfOneFrameWriteOnceAndTheFinalSaverWritesOnlyAtTheEnd)
{
    Load(R"(return { Object "A" { SaveAndCloseFileSystemOnDestroy {}, BatchSaver {} },
                     Object "B" { SaveAndCloseFileSystemOnDestroy {} } })");
    SaveFactory::SaveFile().SetString("k", "requested");
    const auto operationsOf = [&](auto work) {
        const int before = files->OperationCount();
        work();
        return files->OperationCount() - before;
    };
    const int oneSave = operationsOf(SaveFactory::Save);
    Get<BatchSaver>().RequestSave();
    Get<BatchSaver>().RequestSave();
    EXPECT_EQ(operationsOf([&] { Step(3); }), oneSave);

    SaveFactory::SaveFile().SetString("k", "last");
    DefineFile("scenes/Next.lua", "return {}");
    ASSERT_TRUE(Use<Scenes>().LoadNow("Next"));
    // loaded reads the disk, not the open save file: the scene change has not written "last", the
    // restart does.
    EXPECT_EQ(loaded(*files), "requested");
    Restart();
    EXPECT_EQ(loaded(*files), "last");
}

} // namespace
