/*
 * Gives a ride its look one frame after the component starts. The factory preset, held as XML
 * text, is applied first and the player's file over it; the last one applied is kept as the
 * current preset. Without a usable player's file, the factory text is written to its path if that
 * is free. If neither source gives a preset, the ride's present state is recorded instead. Failed
 * reads, moves and writes are logged, and the routine goes on.
 */
#include "customization/presets/DefaultRidePresetLoader.h"

#include "customization/presets/RideCustomizationPresetPersistency.h"
#include "customization/presets/RidePresetApplierAndGenerator.h"
#include "customization/presets/RidePresetFolders.h"
#include "engine/storage/FileSystem.h"

using namespace engine;

namespace {

void Report(const Status& status)
{
    if (!status)
        Log::Error("{}", status.Message());
}

/// Under a name that no file set aside earlier has.
Status SetAside(const std::string& path)
{
    // The names run from preset.xml.damaged1 to preset.xml.damaged100. When all are taken, the
    // file stays where it is and the caller gets an error.
    constexpr int Attempts = 100;

    FileSystem& files = Use<FileSystem>();
    for (int number = 1; number <= Attempts; ++number)
        if (const std::string aside = fmt::format("{}.damaged{}", path, number); !files.FileExists(aside))
            return files.Move(path, aside);
    return Fail("cannot set {} aside", path);
}

} // namespace

void DefaultRidePresetLoader::Describe(Fields<DefaultRidePresetLoader>& fields)
{
    fields.Optional("factoryPreset", &DefaultRidePresetLoader::factoryPreset);
}

std::string DefaultRidePresetLoader::DefaultPresetPath() const
{
    const rides::Ride* ride = rides::Ride::AssociatedRide(*this);
    Assert(ride != nullptr, "a preset loader outside any ride has no path");
    // A failure is only a warning, because the path itself does not depend on the folder.
    if (const auto folder = RidePresetFolders::CreateDefaultPresetFolder(ride->RideId()); !folder)
        Log::Warning("{}", folder.Message());
    return RidePresetFolders::PathToDefaultPresetDirectory(ride->RideId()) + "/preset.xml";
}

void DefaultRidePresetLoader::OnStart()
{
    StartRoutine(loadNextFrame());
}

Routine DefaultRidePresetLoader::loadNextFrame()
{
    co_await NextFrame();
    rides::Ride* ride = rides::Ride::AssociatedRide(*this);
    if (!ride) {
        Log::Error("{} is on no ride", Path());
        co_return;
    }

    // The factory's look goes on first in any case: it colours the parts that an older or foreign file leaves out.
    const RidePresetApplierAndGenerator applierAndGenerator;
    std::optional<RideCustomizationPreset> factory = parseFactoryPreset();
    if (factory)
        applierAndGenerator.Apply(*factory, *ride);

    const std::string path = DefaultPresetPath();
    currentPreset = loadPlayersPreset(path);
    if (currentPreset) {
        // Else the sign would go on showing the factory's logo, and the next save would put a blank one in its place.
        if (factory && !currentPreset->RideInfo.Logo())
            currentPreset->RideInfo.SetLogo(factory->RideInfo.Logo());
        applierAndGenerator.Apply(*currentPreset, *ride);
    } else if (factory) {
        // This moves the parsed record. The text in factoryPreset is a separate member, and goes
        // to disk word for word rather than through ToText.
        currentPreset = std::move(factory);
        // The file can still be there when setting it aside has failed, and it must not be
        // overwritten then.
        if (FileSystem& files = Use<FileSystem>(); !files.FileExists(path))
            Report(files.Write(path, *factoryPreset));
    } else {
        currentPreset = applierAndGenerator.Generate(*ride);
    }
}

std::optional<RideCustomizationPreset> DefaultRidePresetLoader::loadPlayersPreset(const std::string& path) const
{
    if (!Use<FileSystem>().FileExists(path))
        return std::nullopt;
    Result<IRidePreset> preset = RideCustomizationPresetPersistency().Load(path);
    if (preset)
        return std::move(*preset);
    Log::Error("{}", preset.Message());
    // Load fails for a file it cannot read as well as for one it cannot parse, and both are set
    // aside.
    Report(SetAside(path));
    return std::nullopt;
}

std::optional<RideCustomizationPreset> DefaultRidePresetLoader::parseFactoryPreset() const
{
    if (!factoryPreset) {
        Log::Warning("No factory preset set?");
        return std::nullopt;
    }
    Result<IRidePreset> preset = RideCustomizationPresetPersistency::Parse(*factoryPreset);
    if (preset)
        return std::move(*preset);
    Log::Error("the factory preset of {} is not valid: {}", Path(), preset.Message());
    return std::nullopt;
}
