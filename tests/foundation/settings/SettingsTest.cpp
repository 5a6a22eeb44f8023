/*
 * Drives the game's settings the way the settings screen does and checks what arrives in the
 * engine services and in the components of loaded scenes. Most tests pick a level in the one
 * shared bundle or in a loose setting object, apply it and read the result from services such as
 * QualitySettings or from lights, cameras and probes built from Lua text. Stored choices take
 * another path: they go through Preferences and take effect when the bundle is created or loaded
 * again. Several tests depend on order, because objects that exist when a setting is applied are
 * reached differently from those loaded later.
 */
#include "engine/audio/Audio.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "foundation/debug/FPSCounter.h"
#include "foundation/localization/Loca.h"
#include "foundation/settings/CameraEffectSettings.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/IVisitorCap.h"
#include "foundation/settings/InputSettings.h"
#include "foundation/settings/KLT4SettingsBundle.h"
#include "foundation/settings/RenderQualitySettings.h"
#include "foundation/settings/SettingFollowers.h"
#include "support/SceneTest.h"

#include <algorithm>

using namespace engine;

namespace {

// Stands in for whatever limits the visitors and records the last cap it was given. It starts at
// 300, which no test expects, so a setting that never arrives is noticed. Register<Park>() has to
// run before a Lua scene can name it.
struct Park : Component, IVisitorCap {
    void SetMaxAvailableHumans(int count) override { cap = count; }
    int cap = 300;
};

class SettingsTest : public SceneTest {
protected:
    // Calling this alone has an effect: the first call in a world creates the bundle and applies
    // the stored choices or the defaults. Tests therefore prepare the display and the preferences
    // before it.
    static ISettingsBundle& bundle() { return KLT4SettingsBundleFactory::Instance().BundleInstance(); }

    /// The one that the settings screen shows under that ID.
    template <class Kind>
    static Kind& setting(const std::string& id)
    {
        Kind* found = nullptr;
        bundle().ForEachSetting([&](ISetting& candidate) {
            if (candidate.ID() == id && candidate.UserChoosable())
                found = dynamic_cast<Kind*>(&candidate);
        });
        if (!found)
            throw std::runtime_error("no setting " + id);
        return *found;
    }

    static void choose(const std::string& id, int level) { choose(setting<LevelBasedSetting>(id), level); }
    // Accepts a temporary such as BloomSetting(), which belongs to no bundle. Inside, loose has a
    // name and is an lvalue, so the call picks the overload below and does not recurse.
    static void choose(LevelBasedSetting&& loose, int level) { choose(loose, level); }
    static void choose(LevelBasedSetting& setting, int level)
    {
        // Apply takes no level and works from SelectedLevel, so this has to come first.
        setting.SelectedLevel = level;
        setting.Apply();
    }

    static std::pair<int, int> renderSize()
    {
        return {Use<Screen>().RenderSize().width, Use<Screen>().RenderSize().height};
    }

    PostProfile& profile(std::string_view camera = {}) { return *Get<PostProcessing>(camera).profile; }
};

TEST_F(SettingsTest, TheFirstStartAppliesTheDefaultsInTheDevicesLanguageAndStoresNone)
{
    // Before the scene, because the default language is chosen while the bundle is being made.
    Use<Platform>().SetLocale("de_DE");
    Load(R"(return { Object "Settings" { KLT4SettingsBundleFactory {} } })");
    ASSERT_NE(GlobalSettingBundle::Instance().Bundle(), nullptr);

    std::string page;
    for (const auto& category : GlobalSettingBundle::Instance().Bundle()->SettingCategories()) {
        page += "[" + category->ID() + "]";
        for (const auto& entry : category->Settings()) {
            const auto* choice = dynamic_cast<LevelBasedSetting*>(entry.get());
            if (entry->UserChoosable())
                page += " " + entry->ID() + (choice ? "=" + choice->AvailableLevels().at(choice->SelectedLevel) : "");
            // Checked for hidden settings as well: applying defaults must not store them, or a
            // later change of the device's language would meet a stored one.
            EXPECT_FALSE(Use<Preferences>().HasKey("setting_" + entry->ID()));
        }
    }
    EXPECT_EQ(page, "[graphics] resolution=75percent shadows=Mid texture_quality=High anisotropic=High "
                    "object_detail=High ambient_occlusion=Low bloom=On antialiasing=Low fps_counter"
                    "[audio] master_volume[game] visitor_crowd=Mid language=German[controls] zoominvert zoom_speed");
    EXPECT_TRUE(Use<Screen>().IsFullScreen());
    EXPECT_EQ(Use<QualitySettings>().anisotropicFiltering, AnisotropicFiltering::Forced);
    EXPECT_EQ(Use<Audio>().MasterVolume(), 1);
    EXPECT_EQ(Use<InputSettings>().ZoomSpeed, 2);
    EXPECT_FALSE(Use<InputSettings>().InvertZoom);
}

TEST_F(SettingsTest, EverythingOnTheSettingsScreenHasAText)
{
    // A text that starts with '!' counts as missing. Hidden settings need a name too, but level
    // names are looked up only for the choosable ones.
    const auto expectText = [](const std::string& name) {
        EXPECT_NE(Loca::Get("Settings/" + name, true)[0], '!') << name;
    };
    for (const auto& category : bundle().SettingCategories())
        expectText(category->ID());
    bundle().ForEachSetting([&](ISetting& entry) {
        expectText(entry.ID());
        if (const auto* choice = dynamic_cast<LevelBasedSetting*>(&entry); choice && entry.UserChoosable())
            std::ranges::for_each(choice->AvailableLevels(), expectText);
    });
}

TEST_F(SettingsTest, SavedChoicesAreOnTheDiskAtOnceAndInForceAfterARestart)
{
    choose("resolution", 1);
    choose("texture_quality", 0);
    choose("object_detail", 0);
    choose("language", 1);
    // Only the value is set, without Apply. It takes effect after the restart, through the stored
    // preferences.
    setting<FloatBasedSetting>("master_volume").Value = 0.3f;
    setting<BoolBasedSetting>("zoominvert").Value = true;
    SettingsPersistency().SaveSettings(bundle());
    // A fresh Preferences reads the file itself, so this proves that SaveSettings has written it
    // and not just changed the world's copy. A bool is stored as 1.
    EXPECT_EQ(Preferences(*files).GetInt("setting_resolution", -1), 1);
    EXPECT_EQ(Preferences(*files).GetInt("setting_zoominvert", -1), 1);

    Restart();
    bundle();
    // Level 1 of the resolution is half of the 1280 x 720 display.
    EXPECT_EQ(renderSize(), std::pair(640, 360));
    EXPECT_EQ(Use<QualitySettings>().droppedMipLevels, 2);
    EXPECT_EQ(Use<QualitySettings>().lodBias, 0.9f);
    EXPECT_EQ(Use<QualitySettings>().finestLod, 1);
    EXPECT_EQ(Loca::Get("Settings/game"), "Spiel");
    EXPECT_EQ(Use<Audio>().MasterVolume(), 0.3f);
    EXPECT_TRUE(Use<InputSettings>().InvertZoom);
}

TEST_F(SettingsTest, AStoredLevelOutsideItsLevelsAppliesNothing)
{
    Register<Park>();
    Load(R"(return { Object "Camera" { Camera {}, PostProcessing {}, Park {} } })");
    bundle();
    // Level 5 is just past the longest list used here, the shadows with levels 0 to 4. The
    // expected numbers are those that the first bundle() call left behind, so they must stay the
    // same in every round.
    for (const int wild : {-1, 5, std::numeric_limits<int>::max()}) {
        bundle().ForEachSetting([&](ISetting& entry) { Use<Preferences>().SetInt("setting_" + entry.ID(), wild); });
        SettingsPersistency().LoadSettings(bundle());

        const QualitySettings& quality = Use<QualitySettings>();
        EXPECT_EQ(std::tie(quality.shadowDistance, quality.droppedMipLevels, quality.lodBias), std::tuple(70, 0, 1.8f));
        EXPECT_EQ(quality.anisotropicFiltering, AnisotropicFiltering::Forced);
        EXPECT_TRUE(profile().bloom.enabled);
        EXPECT_EQ(profile().occlusion.sampleCount, 3);
        EXPECT_EQ(Get<Park>().cap, 44);
        EXPECT_EQ(Loca::Get("Settings/game"), "Game");
        // -1 becomes the lowest level, 45 percent of 1280, which is 576; both large values become
        // the highest, the full 1280.
        EXPECT_EQ(renderSize().first, wild < 0 ? 576 : 1280) << "the resolution takes the nearest level";
        EXPECT_TRUE(Use<InputSettings>().InvertZoom) << "any number but 0 is true";
    }
}

TEST_F(SettingsTest, TheResolutionIsAShareOfTheDisplaysWhateverWasChosenBefore)
{
    Use<Screen>().SetDisplay({.resolution = {1920, 1080, 60}});
    Use<Screen>().SetSize(1920, 1080);
    bundle();
    EXPECT_EQ(renderSize(), std::pair(1440, 810));
    choose("resolution", 0);
    // 45 percent of the display's 1920 is 864. Taken from the 1440 chosen before, it would be 648.
    EXPECT_EQ(renderSize(), std::pair(864, 486));
    EXPECT_TRUE(Use<Screen>().IsFullScreen());
}

TEST_F(SettingsTest, OnlyUltraShadowsGiveLampsTheirFullLightingAndChosenOnesAShadow)
{
    // Four cases: a lamp with an authored shadow but no permission for one, one that may have a
    // shadow, one that must not be simplified, and one authored as simple. The two inactive ones
    // show that a choice also reaches objects that have not woken.
    Load(R"(return {
        Object "Plain" { Light { shadows = "Soft" }, SettingBasedLight {} },
        Object "Hero" { active = false, Light {}, SettingBasedLight { localMaxQuality = "On" } },
        Object "Fussy" { Light {}, SettingBasedLight { supportsVertexLight = false } },
        Object "Cheap" { active = false, Light { renderMode = "Simple" }, SettingBasedLight {} } })");
    const auto state = [&](const char* name) {
        return std::pair(Get<Light>(name).shadows, Get<Light>(name).renderMode);
    };
    const std::pair simple{LightShadows::None, LightRenderMode::Simple},
        full{LightShadows::None, LightRenderMode::Full};

    choose("shadows", 3);
    EXPECT_EQ(state("Plain"), simple);
    EXPECT_EQ(state("Hero"), simple);
    EXPECT_EQ(state("Fussy"), full);
    EXPECT_EQ(Use<QualitySettings>().shadowCascades, 2);

    // Load adds to the scene, so the earlier lamps are still there. The new lamp was not present
    // for the choice and has to fetch it by itself within the next frames.
    Load(R"(return { Object "Late" { Light { shadows = "Soft" }, SettingBasedLight {} } })");
    Get("Hero").SetActive(true);
    Step(2);
    EXPECT_EQ(state("Late"), simple);

    choose("shadows", 4);
    // The authored soft shadow stays off even at the highest level; only "Hero", with
    // localMaxQuality "On", gets one, and "Cheap" keeps its simple mode.
    EXPECT_EQ(state("Plain"), full);
    EXPECT_EQ(state("Hero"), std::pair(LightShadows::Hard, LightRenderMode::Full));
    EXPECT_EQ(state("Cheap"), simple);
    EXPECT_EQ(Use<QualitySettings>().shadowDistance, 100);

    choose("shadows", 0);
    EXPECT_EQ(Use<QualitySettings>().shadows, ShadowMode::Disabled);
}

TEST_F(SettingsTest, CameraSettingsReachLoadedCamerasAtOnceAndLaterOnesAfterAFrame)
{
    // "Bare" has no PostProcessing, so applying a camera setting has to cope with a camera that
    // offers nothing to change. The counter sits on a child object to show that the search goes
    // below the camera.
    Load(R"(return { Object "Bare" { Camera {} },
                     Object "Spare" { active = false, Camera {}, PostProcessing {}, Object "Rate" { FPSCounter {} } } })");
    choose("ambient_occlusion", 3);
    choose("antialiasing", 2);
    choose("bloom", 0);
    const auto expectChosen = [&](const char* camera) {
        const OcclusionSettings& occlusion = profile(camera).occlusion;
        EXPECT_EQ(std::tie(occlusion.sampleCount, occlusion.downsampling, occlusion.highPrecision),
                  std::tuple(10, false, true));
        EXPECT_EQ(profile(camera).antialiasing.preset, 3);
        EXPECT_FALSE(profile(camera).bloom.enabled);
    };
    expectChosen("Spare");
    EXPECT_FALSE(Get<FPSCounter>().IsEnabled());

    Load(R"(return { Object "Late" { Camera {}, PostProcessing {}, SettingBasedCamera {} } })");
    // The bundle does not look for this camera again; its SettingBasedCamera brings in the
    // choices, one frame after loading.
    Step();
    expectChosen("Late");
}

TEST_F(SettingsTest, ACameraWaitsForTheBundleToBePublished)
{
    Load(R"(return { Object "Camera" { Camera {}, FPSCounter {}, SettingBasedCamera {} } })");
    // No bundle exists yet, so the counter must be left as it was authored, however many frames
    // pass.
    Step(5);
    EXPECT_TRUE(Get<FPSCounter>().IsEnabled());
    GlobalSettingBundle::Instance().InjectBundle(std::make_shared<KLT4SettingsBundle>());
    Step(2);
    EXPECT_FALSE(Get<FPSCounter>().IsEnabled());
}

TEST_F(SettingsTest, ALaterSceneGetsTheCrowdSettingFromTheOneBundle)
{
    CrowdSimulationSetting::ForceNavMeshSettings();
    EXPECT_EQ(Use<Navigation>().SearchStepsPerFrame(), 100);
    EXPECT_EQ(Use<Navigation>().AvoidancePredictionTime(), 0.75f);

    // Has to be stored before bundle() is first called, which reads the preferences.
    Use<Preferences>().SetInt("setting_visitor_crowd", 3);
    const ISettingsBundle* first = &bundle();
    Register<Park>();
    // This scene brings its own factory, yet the bundle made earlier must remain the only one.
    // LoadSettingsAtStart then applies it to the new Park, whose cap goes from 300 to 88.
    DefineFile("scenes/Park.lua",
               R"(return { Object "Park" { KLT4SettingsBundleFactory {}, LoadSettingsAtStart {}, Park {} } })");
    ASSERT_TRUE(Use<Scenes>().LoadNow("Park"));
    Step();
    EXPECT_EQ(Get<Park>().cap, 88);
    EXPECT_EQ(Use<Navigation>().SearchStepsPerFrame(), 880);
    EXPECT_EQ(GlobalSettingBundle::Instance().Bundle(), first);
}

TEST_F(SettingsTest, ReflectionProbesAreScaledFromTheirAuthoredValues)
{
    Load(R"(local function probe() return ReflectionProbe { resolution = 100, shadowDistance = 30 } end
        return { Object "Probe" { probe(), SettingBasedReflectionProbe {} },
                 Object "Hall" { active = false, Object "Later" { probe(), SettingBasedReflectionProbe {} } } })");
    const auto scaled = [&](const char* name) {
        const ReflectionProbe& probe = Get<ReflectionProbe>(name);
        return std::pair(probe.resolution, probe.shadowDistance);
    };
    const ReflectionProbe& probe = Get<ReflectionProbe>("Probe");
    // The levels go down, off and up again to catch scaling from the current value: level 2 gives
    // 50 of the authored 100, whereas half of the 12 set here would be 6.
    choose(ReflectionProbeSettings(), 1);
    EXPECT_EQ(scaled("Probe"), std::pair(12, 0.0f));
    choose(ReflectionProbeSettings(), 0);
    EXPECT_FALSE(probe.IsActiveAndEnabled());
    choose(ReflectionProbeSettings(), 2);
    EXPECT_TRUE(probe.IsActiveAndEnabled());
    EXPECT_EQ(scaled("Probe"), std::pair(50, 15.0f));
    // Three choices but two requests, as many as the choices that leave the probe on.
    EXPECT_EQ(probe.Requests(), 2);

    Get("Hall").SetActive(true);
    EXPECT_EQ(scaled("Hall/Later"), std::pair(50, 15.0f)) << "one that had not woken follows the setting too";
}

TEST_F(SettingsTest, SettingsForSingleEffectsWriteToTheirComponents)
{
    Load(R"(return { Object "Camera" { Camera {}, ScreenReflectionEffect {}, VolumetricLightEffect {}, BloomEffect {},
                                       AmbientOcclusionEffect {}, ColorGradingEffect {}, AntialiasingEffect {} } })");
    // Applies the same level to six loose settings, without any bundle, and returns how many
    // effect components are enabled afterwards. At level 2 that is five of the six.
    const auto chooseAll = [](int level) {
        choose(SSRQualitySetting(), level);
        choose(VolumetricLightSetting(), level);
        choose(AmbientOcclusionQualitySetting(), level);
        choose(BloomSetting(), level);
        choose(ColorGradingSetting(), level);
        choose(AntiAliasingSetting(), level);
        return std::ranges::count_if(FindAllLoaded<CameraEffect>(),
                                     [](CameraEffect* effect) { return effect->IsEnabled(); });
    };
    EXPECT_EQ(chooseAll(0), 0);
    EXPECT_EQ(chooseAll(2), 5);
    EXPECT_EQ(Get<ScreenReflectionEffect>().iterations, 128);
    EXPECT_EQ(Get<VolumetricLightEffect>().directionalSampleCount, 4);
    EXPECT_EQ(Get<AmbientOcclusionEffect>().sampleLevel, 1);
    EXPECT_TRUE(Get<BloomEffect>().halfSizeThreshold && !Get<BloomEffect>().realisticUpscaling);

    chooseAll(3); // One past the levels of the last two.
    EXPECT_EQ(Get<ColorGradingEffect>().qualityLevel, 1);
    chooseAll(0);
    EXPECT_EQ(Use<QualitySettings>().multisampling, 8);
}

} // namespace
