/*
 * Checks the single parts of a customizable ride: colours, pictures, slots with their pieces, and
 * the markers left by preparation. Each test builds a small ride with LoadRide, changes it through
 * the parts themselves and reads the result from materials, textures, indices or the log. Several
 * tests walk through a table or a chain of calls in which each step starts from what the last one
 * left, so the order of the steps matters.
 */
#include "CustomRideTest.h"
#include "customization/parts/AppearanceChangeHub.h"
#include "customization/parts/ColorablePart.h"
#include "customization/parts/PartControllers.h"
#include "customization/parts/PreparationMarkers.h"
#include "customization/textures/TexturablePart.h"
#include "effects/runninglights/PreparationAids.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Parts = CustomRideTest;

TEST_F(Parts, APartKeepsItsIdentityAndItsColourListGrowsOnlyBySetting)
{
    LoadRide(R"(paint("Roof", "GRADIENT"), paint("Door", "COLOR"))");
    auto& roof = Get<ColorablePart>("Roof");
    // The new name comes after the load and no longer changes the id.
    roof.SetPartName("Other");
    EXPECT_EQ(roof.PartID(), "Roof");
    // The instance number is added to the id once; a second attempt logs an error.
    roof.initPartInstance(3);
    EXPECT_EQ(roof.PartID(), "Roof__3");
    roof.initPartInstance(4);
    EXPECT_EQ(log.TakeErrors("Part Instance already set up!"), 1);

    // Asking for three colours fills up the answer but not the stored list. That shows below:
    // setting index 3 fills index 2 with Clear, where a list that had grown would hold White.
    EXPECT_THAT(roof.OrderedColorList(3), ElementsAre(Color::Magenta, Color::Cyan, Color::White));
    // Held weakly, so that the test does not keep the old ramp alive. It must be gone once the new
    // one, with a row for each of the four colours, has replaced it.
    const std::weak_ptr<Texture> oldRamp = roof.ColorableMaterial()->GetTexture("_DetailAlbedoMap");
    roof.SetColor(3, Color::Red);
    EXPECT_THAT(roof.Colors(), ElementsAre(Color::Magenta, Color::Cyan, Color::Clear, Color::Red));
    EXPECT_EQ(roof.ColorableMaterial()->GetTexture("_DetailAlbedoMap")->Height(), 4);
    EXPECT_TRUE(oldRamp.expired());

    auto& door = Get<ColorablePart>("Door");
    door.SetColors({Color::Blue, Color::Red});
    // A part of the kind "COLOR" uses the first colour alone, whatever the length of the list.
    EXPECT_EQ(door.AvailableColorsCount(), 1);
    EXPECT_EQ(door.ColorableMaterial()->GetColor("_Color"), Color::Blue);
}

TEST_F(Parts, PartsThatShareAMaterialEachColourACopyOfTheirOwn)
{
    LoadRide(R"(car "A", car "B")", R"(
        local shared, template = Material {}, Material { smoothness = 0.9 }
        local function car(name)
            return Object(name) { MeshRenderer { material = shared }, CustomizationPartColoring { searchArea = "../" .. name },
                ColorablePart { colorationType = "COLOR", colorableMaterial = shared, materialTemplate = template } }
        end)");
    // Both cars start with the same material. Without a copy for each, the blue set last would
    // show on A too. The smoothness of 0.9 can only come from the template, as the shared material
    // sets none.
    Get<ColorablePart>("A").SetColor(0, Color::Red);
    Get<ColorablePart>("B").SetColor(0, Color::Blue);
    EXPECT_EQ(Get<MeshRenderer>("A").GetMaterial()->GetColor("_Color"), Color::Red);
    EXPECT_EQ(Get<MeshRenderer>("B").GetMaterial()->GetColor("_Color"), Color::Blue);
    EXPECT_EQ(Get<MeshRenderer>("B").GetMaterial()->GetFloat("_Smoothness"), 0.9f);
    EXPECT_FALSE(FindLoaded<CustomizationPartColoring>());
}

TEST_F(Parts, ASlotShowsOnePieceAndAnnouncesIt)
{
    LoadRide(R"(slot("Free", {}, plain, plain), slot("Must", { requiresSelection = true }, plain, plain))");
    // Each row gives the index asked for, the index then shown, the posts on the hub and the
    // indices announced. Asking for the same piece again posts but announces nothing. With two
    // pieces, 2 and -2 are out of range and change nothing, while -1 empties the slot. "Must" may
    // not stay empty: it falls back to piece 0, yet announces the -1.
    const struct {
        const char* slot;
        int asked, shown, posts;
        std::vector<int> announced;
    } steps[]{
        {"Free", 1, 1, 2, {1}},    {"Free", 1, 1, 2, {}},  {"Free", 2, 1, 0, {}},    {"Free", -2, 1, 0, {}},
        {"Free", -1, -1, 1, {-1}}, {"Must", 1, 1, 2, {1}}, {"Must", -1, 0, 3, {-1}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(fmt::format("{} {}", step.slot, step.asked));
        // Made anew for each step. The handlers hold references to the locals below, so their
        // connections must not outlive it.
        const Tracked listener;
        int posts = 0;
        std::vector<int> announced;
        auto& slot = Get<CustomizationSlot>(step.slot);
        Get<AppearanceChangeHub>().Hub().Connect<AppearanceMessage::Changed>(&listener, [&] { ++posts; });
        slot.OnPieceChanged.Subscribe(&listener, [&](int index) { announced.push_back(index); });
        slot.Activate(step.asked);
        EXPECT_EQ(slot.ActivatedPieceIndex(), step.shown);
        EXPECT_EQ(posts, step.posts);
        EXPECT_EQ(announced, step.announced);
    }

    // The piece belongs to the other slot. The refusal is logged once and leaves "Must" without a
    // piece.
    Get<CustomizationSlot>("Must").Activate(Get<CustomizationPiece>("Free 1"));
    EXPECT_EQ(log.TakeErrors("does not know this piece"), 1);
    EXPECT_FALSE(Get<CustomizationSlot>("Must").ActivatedPiece());
}

TEST_F(Parts, ASlotThatLosesAUniquePieceTakesAFreeOneOrNone)
{
    LoadRide(
        R"(slot("A", { requiresSelection = true }, unique, rare), slot("B", { requiresSelection = true }, unique, rare),
                slot("C", { requiresSelection = true }, unique, rare))");
    // Asks for the unique piece in one slot and returns what all three then show. The calls build
    // on each other.
    const auto after = [&](const char* slot) {
        Get<CustomizationSlot>(slot).Activate(0);
        std::vector<int> shown;
        for (const char* name : {"A", "B", "C"})
            shown.push_back(Get<CustomizationSlot>(name).ActivatedPieceIndex());
        return shown;
    };
    EXPECT_THAT(after("A"), ElementsAre(0, -1, -1));
    // B takes the unique piece from A, which moves on to the rare one.
    EXPECT_THAT(after("B"), ElementsAre(1, 0, -1));
    // C takes the unique piece from B. The rare one is still with A, so B is left with none
    // although it requires a selection.
    EXPECT_THAT(after("C"), ElementsAre(1, -1, 0));
}

TEST_F(Parts, DecorationsKeepTheirPlaceInTheNextThemeAndOwnListsStay)
{
    LoadRide(R"(picture "Panel", own, background("Wall", true), background("Desk", false))", R"(
        local own = picture "Own"
        own:add(TextureCollectionForPart { textureCollection = TextureCustomizationMetaCollection {
            TextureCustomizationMeta { texture = "art/icons/sun" }, TextureCustomizationMeta { texture = "art/icons/moon" } } })
        local function background(name, isWall)
            return Object(name) { TexturableObject { material = Material {} }, RideThemeBackgroundObject { isBackwall = isWall } }
        end)");
    const auto shown = [&](const char* name) { return Get<TexturableObject>(name).CurrentTexture()->AssetName(); };
    auto& panel = Get<TexturablePart>("Panel");
    Get<TexturablePart>("Own").SetActivatedTextureIndex(1);

    // The index is set in the old theme before the next one is chosen. Place 2 does not exist in
    // "Two", so its first decoration is shown. An unknown theme falls back to "Three" and keeps
    // place 1. Index 3 is beyond "Three" and is ignored, and "Bare" has no decorations, so the
    // panel keeps the picture it had while the wall changes.
    const struct {
        int index;
        const char *theme, *decoration, *wall;
    } steps[]{
        {2, "Two", "Two 0", "Two wall"},
        {1, "no such theme", "Three 1", "Three wall"},
        {3, "Bare", "Three 1", "Bare wall"},
    };
    for (const auto& step : steps) {
        panel.SetActivatedTextureIndex(step.index);
        Information().SetThemeName(step.theme);
        EXPECT_EQ(shown("Panel"), step.decoration);
        EXPECT_EQ(shown("Wall"), step.wall);
    }
    EXPECT_EQ(shown("Desk"), "Bare desk");
    // A part with its own collection is not touched by any of the themes.
    EXPECT_EQ(shown("Own"), "art/icons/moon");
}

TEST_F(Parts, EachInstanceShowsItsQuarterOfTheRidesCopyOfAPicture)
{
    LoadRide(
        R"(Object "Frieze" { TexturablePart { material = shared }, TexturablePartMaterialAllocator { searchArea = "/Toy" } },
                quarter(1), quarter(4))",
        R"(
        local shared = Material {}
        local function quarter(number)
            return Object("Quarter " .. number) { CustomizationSlot { partInstance = number }, MeshRenderer { material = shared },
                ExclusiveMaterialOffsetBySlotInstanceNum { originalMaterial = shared } }
        end)");
    Get<TexturablePart>().SetActivatedTextureIndex(2);
    // Quarter n starts at (n - 1) / 4 of the picture, so the fourth is at 0.75. The picture was
    // set on the frieze alone and reaches the quarters through the ride's copy of the material.
    for (const auto& [name, offset] : {std::pair{"Quarter 1", 0.0f}, {"Quarter 4", 0.75f}}) {
        const Material::Map& map = Get<MeshRenderer>(name).GetMaterial()->GetMap("_MainTex");
        EXPECT_EQ(map.texture->AssetName(), "Three 2");
        EXPECT_EQ(map.offset.x, offset);
    }
}

TEST_F(Parts, ThePreparersMarkersKeepTheirNotesAndChangeNothing)
{
    LoadRide(R"(hut, Object "Row" { PartInstanceNumberProvider {}, marked })", R"(
        local hut, marked = group "Hut", slot("Marked", {}, plain)
        marked:add(CustomizationSlotAssemblyGroupHint { groupToAssign = hut }, ExtractPartInstanceNumberFromParent {},
            CustomizationPieceAttribute { rawAttribute = "wide" }, ExtendedBackwallObjectInterpreter {},
            FloodlightCageAttributeInterpreter {}, RunningLightColorablePartGroupHinter { assemblyGroup = hut }))");
    const auto& hut = Get<CustomizableAssemblyGroup>();
    EXPECT_EQ(Get<CustomizationSlotAssemblyGroupHint>().GroupToAssign(), &hut);
    EXPECT_EQ(Get<RunningLightColorablePartGroupHinter>().AssemblyGroup(), &hut);
    EXPECT_EQ(Get<CustomizationPieceAttribute>().RawAttribute, "wide");
    // The hint names the group but does not put the slot into it, and the number provider on the
    // parent adds nothing to the slot's id.
    EXPECT_TRUE(hut.Parts().empty());
    EXPECT_EQ(Get<CustomizationSlot>().PartID(), "Marked");
}

} // namespace
