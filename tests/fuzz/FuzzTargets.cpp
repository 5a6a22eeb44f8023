/*
 * Feeds arbitrary bytes to the readers of save files, preferences, presets and ride programs and
 * asserts that what was read survives being written and read again. A target is a pair of
 * functions: one produces valid inputs by using the real writers, the other takes one input and
 * returns whether anything useful was found in it. They share no arguments but reach the file
 * system, the ride and the stores through the current world, so a FuzzWorld must exist before
 * either is called.
 */
#include "fuzz/FuzzTargets.h"

#include "app/Register.h"
#include "customization/presets/RideCustomizationPresetPersistency.h"
#include "customization/presets/RidePresetApplierAndGenerator.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Search.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryFileSystem.h"
#include "engine/storage/Preferences.h"
#include "foundation/persistence/CryptoDecorator.h"
#include "foundation/persistence/Encodings.h"
#include "foundation/persistence/ExtendedPrefs.h"
#include "foundation/persistence/SaveFactory.h"
#include "foundation/persistence/SaveFileX.h"
#include "foundation/settings/KLT4SettingsBundle.h"
#include "ride/commands/ValueCommands.h"
#include "ride/commands/WholeRideCommands.h"
#include "ride/recording/ProgramFile.h"

using namespace engine;
using namespace VLM::Pelmo;
using Seeds = std::vector<std::string>;

namespace {

// Seeds and targets use the same key, so a changed seed is still looked up under the name it was
// stored with.
const std::string Key = "key";
// The same file that SaveFileX opens by the name "save".
const std::string SavePath = "/user/save";
const std::string PreferencesPath = "/user/config/preferences.xml";
const std::string ProgramPath = "/user/program";

/// Lets a target see what its input does to the next frame.
struct Stepper {
    void Step() const { world->Step(0.02f); }

    World* world = nullptr;
};

void Put(const std::string& path, const std::string& bytes)
{
    Assert(static_cast<bool>(Use<FileSystem>().Write(path, bytes)), "the file is not written");
}

// The file must exist, since the result is used unchecked. Callers write it just before.
std::string Take(const std::string& path)
{
    return *Use<FileSystem>().Read(path);
}

// Relies on the scene that FuzzWorld loads; without a ride there is nothing to refer to.
rides::Ride& TheRide()
{
    return *FindLoaded<rides::Ride>();
}

Seeds SaveFileSeeds()
{
    return {SerializableSaveFile{{{Key, "1.5"}, {"Größe", " <a> & \"b\"\r\n"}, {"empty", ""}}}.ToXml()};
}

bool FeedSaveFile(const std::string& bytes)
{
    Put(SavePath, bytes);
    // A load falls back to the backup if the main file is unreadable. One left by an earlier input
    // would then be tested in place of these bytes, so it is emptied.
    Put(SavePath + ".back", {});
    SaveFileX file("save");
    file.SetInt("added", 7);
    Assert(static_cast<bool>(file.Save()), "the file is not saved");

    const SaveFileX again("save");
    // Both reads use the default "?", so a key that the input lacks compares equal and only a real
    // difference fails.
    Assert(again.GetInt("added", 0) == 7 && again.GetString(Key, "?") == file.GetString(Key, "?"), "a value is lost");
    return file.HasKey(Key);
}

Seeds TypedValueSeeds()
{
    IPlayerPrefs& store = SaveFactory::SaveFile();
    ExtendedPrefs values(store);
    Seeds seeds{"-12", "1.5E+07"};
    // The argument is evaluated first, so the value is already stored when the body reads it back.
    // Base64 text is kept decoded, because the target encodes its input again; text that does not
    // decode is kept as it is.
    const auto keep = [&](bool) {
        const std::string text = store.GetString(Key, {});
        seeds.push_back(FromBase64(text).ValueOr(text));
    };
    keep(values.SetQuaternion(Key, {}));
    keep(values.SetIntArray(Key, {1, -2}));
    keep(values.SetBoolArray(Key, {true, false, true}));
    keep(values.SetStringArray(Key, {"Größe", "", "\U0001F3A1"}));
    keep(values.SetVector2Array(Key, {{1, 2}}));
    keep(values.SetVector3Array(Key, {{1, 2, 3}}));
    keep(values.SetQuaternionArray(Key, {Quaternion{}}));
    keep(values.SetColorArray(Key, {Color::Clear}));
    return seeds;
}

/// As the stored text, and as the record behind one, which a fuzzer would hardly reach through the Base64.
bool FeedTypedValue(const std::string& bytes)
{
    IPlayerPrefs& store = SaveFactory::SaveFile();
    ExtendedPrefs values(store);
    std::size_t found = 0;
    for (const std::string& text : {bytes, ToBase64(bytes)}) {
        store.SetString(Key, text);
        // Text such as a huge exponent must not come through as infinity or NaN.
        Assert(std::isfinite(store.GetFloat(Key, 0)), "a number is not finite");
        values.ShowArrayType(Key);
        // Reads the one text as every type in turn. A result that differs from the default counts
        // as found; for a rotation that is a w other than 1.
        found += (store.GetInt(Key, 0) != 0) + (store.GetLong(Key, 0) != 0) + (store.GetFloat(Key, 0) != 0) +
                 values.GetBool(Key) + (values.GetVector2(Key) != Vector2{}) + (values.GetVector3(Key) != Vector3{}) +
                 (values.GetQuaternion(Key).w != 1) + (values.GetColor(Key) != Color::Clear);
        found += values.GetIntArray(Key).size() + values.GetFloatArray(Key).size() +
                 values.GetVector2Array(Key).size() + values.GetVector3Array(Key).size() +
                 values.GetQuaternionArray(Key).size() + values.GetColorArray(Key).size();

        // Both lists are read before either is written, because the writes replace the text under
        // the same key. A refused write is accepted, a changed list is not.
        const std::vector flags = values.GetBoolArray(Key);
        const std::vector texts = values.GetStringArray(Key);
        found += flags.size() + texts.size();
        Assert(!values.SetBoolArray(Key, flags) || values.GetBoolArray(Key) == flags, "flags are lost");
        Assert(!values.SetStringArray(Key, texts) || values.GetStringArray(Key) == texts, "texts are lost");
    }
    return found > 0;
}

Seeds EncryptedValueSeeds()
{
    Seeds seeds;
    for (const char* value : {"1234.5", "Größe \U0001F3A1, in more than one block"}) {
        SaveFactory::CryptedSaveFile().SetString(Key, value);
        // The encrypted store keeps its values in the plain one, under the hash of the key, so the
        // cipher text can be picked up there.
        seeds.push_back(SaveFactory::SaveFile().GetString(CryptoDecorator::Sha1Hash(Key), {}));
    }
    return seeds;
}

/// As the stored text, as the cipher behind one, and as a value.
bool FeedEncryptedValue(const std::string& bytes)
{
    IPlayerPrefs& crypted = SaveFactory::CryptedSaveFile();
    bool found = false;
    for (const std::string& text : {bytes, ToBase64(bytes)}) {
        SaveFactory::SaveFile().SetString(CryptoDecorator::Sha1Hash(Key), text);
        found |= !crypted.GetString(Key, {}).empty();
    }
    crypted.SetString(Key, bytes);
    // The input may be invalid UTF-8, which does not survive the way through UTF-16. The value is
    // therefore compared with what that conversion leaves of it.
    Assert(crypted.GetString(Key, "?") == FromUtf16(ToUtf16(bytes)), "a value is lost");
    return found;
}

Seeds PreferencesSeeds()
{
    KLT4SettingsBundle settings;
    SettingsPersistency().LoadSettings(settings);
    // Set before SaveSettings, which writes the file that is taken below.
    Use<Preferences>().SetString(Key, "Größe & <more>");
    SettingsPersistency().SaveSettings(settings);
    return {Take(PreferencesPath)};
}

bool FeedPreferences(const std::string& bytes)
{
    Put(PreferencesPath, bytes);
    Preferences read;
    KLT4SettingsBundle settings;
    settings.ForEachSetting([&](const ISetting& setting) {
        // The world's own preferences are read only once, so the values are handed over.
        const std::string key = "setting_" + setting.ID();
        // Float settings are stored as floats, the others as integers, so the type decides which
        // reader is tried.
        if (dynamic_cast<const FloatBasedSetting*>(&setting))
            Use<Preferences>().SetFloat(key, read.GetFloat(key));
        else
            Use<Preferences>().SetInt(key, read.GetInt(key));
    });
    SettingsPersistency().LoadSettings(settings);

    read.SetInt("added", 7);
    read.Save();
    const Preferences again;
    Assert(again.GetInt("added") == 7 && again.GetString(Key) == read.GetString(Key), "a value is lost");
    return read.HasKey(Key);
}

Seeds PresetSeeds()
{
    // The ride's current look serves as the valid preset, so the seed names only parts that exist
    // on it.
    IRidePreset preset = RidePresetApplierAndGenerator().Generate(TheRide());
    Seeds seeds{RideCustomizationPresetPersistency::ToText(preset)};
    // Short ones, in which a change more often meets something that matters.
    std::vector groups = std::move(*preset.Groups);
    for (CustomizableAssemblyGroupData& group : groups) {
        // emplace starts a new list in each round, so every text holds a single group: a ride with
        // n groups gives n + 1 seeds.
        preset.Groups.emplace().push_back(std::move(group));
        seeds.push_back(RideCustomizationPresetPersistency::ToText(preset));
    }
    return seeds;
}

bool FeedPreset(const std::string& bytes)
{
    using Presets = RideCustomizationPresetPersistency;
    const Result<IRidePreset> preset = Presets::Parse(bytes);
    if (!preset)
        return false;
    RidePresetApplierAndGenerator().Apply(*preset, TheRide());
    // A frame has to pass, so that trouble which shows only when the ride is updated is met here.
    Use<Stepper>().Step();

    // Compares the ride's look with itself after a round trip, not with the input, which may be
    // partial or contain things that do not fit this ride.
    const std::string text = Presets::ToText(RidePresetApplierAndGenerator().Generate(TheRide()));
    const Result<IRidePreset> again = Presets::Parse(text);
    Assert(again && Presets::ToText(*again) == text, "the ride's look is lost");
    return true;
}

Seeds ProgramSeeds()
{
    using namespace rides;
    // One command of each of five kinds, at the times 0 to 4, so that the seed covers several
    // record formats.
    RideAutomaticProgram program;
    program.Add(0, std::make_shared<ActivateSecurityAutomaticCommand>(TheRide().RideId(), AutomaticStatus::Ride));
    program.Add(1, std::make_shared<ActivateElementCommand>("floor", true));
    program.Add(2, std::make_shared<SetFloatValueCommand>("floor", 0.75f));
    program.Add(3, std::make_shared<SetBoolValueCommand>(*FindLoaded<SimpleBoolValueProvider>(), true));
    program.Add(4, std::make_shared<HornCommand>(TheRide().RideId(), false));
    Assert(static_cast<bool>(WriteProgramFile(ProgramPath, program)), "the program is not written");
    return {Take(ProgramPath)};
}

bool FeedProgram(const std::string& bytes)
{
    Put(ProgramPath, bytes);
    const auto program = rides::ReadProgramFile(ProgramPath);
    // Reading can fail, or succeed with a null program; both end here.
    if (!program || !*program)
        return false;
    // Runs the commands in the order of the timeline without waiting for their times, so a single
    // step is enough to see their effect.
    for (const auto& entry : (*program)->Timeline())
        entry.second->Execute();
    Use<Stepper>().Step();
    // One extreme number in a command could spread through the ride, so every object's position is
    // checked.
    Assert(!FindObjectWhere([](Object& object) { return !object.GetTransform().Position().IsFinite(); }),
           "a pose is not finite");

    Assert(rides::WriteProgramFile(ProgramPath, **program) && rides::ReadProgramFile(ProgramPath),
           "the program is lost");
    return true;
}

} // namespace

std::span<const FuzzTarget> FuzzTargets()
{
    // The array is static because the returned span only points to it. It holds function pointers,
    // so asking for the targets runs none of them and needs no world.
    static constexpr FuzzTarget Targets[]{
        {"SaveFile", SaveFileSeeds, FeedSaveFile},
        {"TypedValue", TypedValueSeeds, FeedTypedValue},
        {"EncryptedValue", EncryptedValueSeeds, FeedEncryptedValue},
        {"Preferences", PreferencesSeeds, FeedPreferences},
        {"Preset", PresetSeeds, FeedPreset},
        {"Program", ProgramSeeds, FeedProgram},
    };
    return Targets;
}

// The order matters: the file system and the classes must be in place before the scene is loaded,
// and the Stepper needs its world before the first step. Log messages are dropped, as damaged
// input would produce them in masses.
FuzzWorld::FuzzWorld() : silence([](LogLevel, std::string_view) {}), world(std::make_unique<World>())
{
    world->Provide<FileSystem>(std::make_shared<MemoryFileSystem>());
    RegisterAllClasses(Use<ClassRegistry>());
    Use<Stepper>().world = world.get();
    Use<ContentFiles>().Define("scenes/Fuzzing.lua", R"(return { (require("kit.rides").place "tango") })");
    Assert(static_cast<bool>(Use<Scenes>().LoadNow("Fuzzing")), "the ride does not load");
    // Three frames of 0.02 seconds pass first, so an input meets a ride that is already running.
    for (int frame = 0; frame < 3; ++frame)
        Use<Stepper>().Step();
}

// Defined here, where World is a complete type, which destroying the owned world requires.
FuzzWorld::~FuzzWorld() = default;
