/*
 * Follows a preset between its file, the factory text and the ride. Most tests write a file to
 * PresetPath, call Start to load a fresh ride that reads it, and then check the parts, the log and
 * what is on the disk. Factory is the reference throughout: it is applied, copied and written
 * back, and FactoryWith derives the odd or damaged files from it.
 */
#include "CustomRideTest.h"
#include "customization/parts/ColorablePart.h"
#include "customization/parts/CustomizationSlot.h"
#include "customization/presets/DefaultRidePresetLoader.h"
#include "customization/presets/RidePresetFolders.h"
#include "customization/textures/TexturablePart.h"

#include <fmt/ranges.h>

using namespace engine;
using testing::ElementsAre;
using Persistency = RideCustomizationPresetPersistency;

namespace {

// Compared byte for byte with what the ride writes, so indentation, the order of elements, the
// form of the numbers and the last line break all count. The part marked nil stands for "Gone",
// which Start destroys. An instance of -1 belongs to a part without a number.
const std::string Factory = R"(<RideCustomizationPreset
  xmlns:xsd="http://www.w3.org/2001/XMLSchema"
  xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <RideID>id</RideID>
  <Name>Works</Name>
  <RideInfo>
    <ThemeName>Two</ThemeName>
    <RideName>Bär &amp; &lt;Co&gt;</RideName>
    <FamilyName />
    <TicketBackgroundColor>
      <r>0.1</r>
      <g>0</g>
      <b>1</b>
      <a>0.5</a>
    </TicketBackgroundColor>
    <Logo>
      <rotation>-2.5</rotation>
      <xOffset>0.25</xOffset>
      <yOffset>0.3</yOffset>
      <fontTop>1</fontTop>
      <fontBottom>2</fontBottom>
      <outlineColor>
        <r>0</r>
        <g>0</g>
        <b>0</b>
        <a>0</a>
      </outlineColor>
      <nameTop>Bär &amp;</nameTop>
      <nameBottom> </nameBottom>
      <coloringMode>AlternatingColor</coloringMode>
      <outlineThickness>0.1</outlineThickness>
      <fontSizeTop>120</fontSizeTop>
      <fontSizeBottom>80</fontSizeBottom>
      <color>
        <r>1</r>
        <g>0.92156863</g>
        <b>0.015686275</b>
        <a>1</a>
      </color>
      <colorSecondary>
        <r>0</r>
        <g>1</g>
        <b>0</b>
        <a>1</a>
      </colorSecondary>
    </Logo>
  </RideInfo>
  <Groups>
    <Group>
      <Parts>
        <Part
          xsi:type="ColorablePart">
          <PartName>Door</PartName>
          <PartInstance>-1</PartInstance>
          <Colors>
            <Color>
              <r>0</r>
              <g>0</g>
              <b>1</b>
              <a>1</a>
            </Color>
          </Colors>
        </Part>
        <Part
          xsi:nil="true" />
        <Part
          xsi:type="CustomizationSlot">
          <PartName>Flag</PartName>
          <PartInstance>2</PartInstance>
          <ActivatedPieceIndex>1</ActivatedPieceIndex>
        </Part>
        <Part
          xsi:type="TexturablePart">
          <PartName>Panel</PartName>
          <PartInstance>-1</PartInstance>
          <ActivatedTextureIndex>1</ActivatedTextureIndex>
        </Part>
      </Parts>
      <GroupId>Hut</GroupId>
    </Group>
  </Groups>
</RideCustomizationPreset>
)";

std::string FactoryWith(std::string_view old, std::string_view replacement)
{
    // Changes the first match in a copy. `old` must occur in the text, otherwise replace throws
    // std::out_of_range.
    return std::string(Factory).replace(Factory.find(old), old.size(), replacement);
}

class Presets : public CustomRideTest {
protected:
    void Start(bool withFactory = true)
    {
        // Lets one test load the ride several times; files written before it are still there for
        // the new ride.
        Restart();
        // Long brackets let the XML into Lua without escapes, as long as it contains no "]]". This
        // text is a format of its own, so its Lua braces are doubled.
        LoadRide(fmt::format(R"(DefaultRidePresetLoader {{ factoryPreset = {} }},
            group("Hut", paint("Door", "COLOR"), paint("Gone", "COLOR"), slot("Flag", {{ partInstance = 2 }}, plain, plain),
                picture "Panel"))",
                             withFactory ? "[[" + Factory + "]]" : "nil"));
        // The group still lists the destroyed part, which leaves an empty entry between Door and
        // Flag.
        DestroyNow(Get("Gone"));
    }

    void ExpectFactoryParts()
    {
        EXPECT_THAT(Get<ColorablePart>("Door").Colors(), ElementsAre(Color::Blue));
        EXPECT_EQ(Get<CustomizationSlot>().ActivatedPieceIndex(), 1);
        EXPECT_EQ(Get<TexturablePart>().ActivatedTextureIndex(), 1);
    }
};

TEST_F(Presets, TheFactoryPresetIsCopiedAppliedAndWrittenBackByteForByte)
{
    EXPECT_FALSE(RidePresetFolders::HasDefaultPreset("org.showman.ride.toy"));
    Start();
    auto& loader = Get<DefaultRidePresetLoader>();
    EXPECT_EQ(loader.DefaultPresetPath(), PresetPath);
    EXPECT_EQ(*files->Read(PresetPath), Factory);
    EXPECT_EQ(Information().RideName(), "Bär & <Co>");
    ExpectFactoryParts();
    // Updating the loaded preset keeps its id and name. A preset generated from the ride alone has
    // neither, which is the one difference in the next check.
    EXPECT_EQ(Persistency::ToText(RidePresetApplierAndGenerator().Update(*loader.CurrentPreset(), Get<rides::Ride>())),
              Factory);
    EXPECT_EQ(Look(), FactoryWith("  <RideID>id</RideID>\n  <Name>Works</Name>\n", ""));

    ASSERT_TRUE(RidePresetFolders::CreatePresetFolder("org.showman.ride.toy", "night"));
    EXPECT_TRUE(RidePresetFolders::HasDefaultPreset("org.showman.ride.toy"));
    // The new folder is listed, but the default one is not.
    EXPECT_THAT(RidePresetFolders::AvailablePresets("org.showman.ride.toy"), ElementsAre("night"));
}

TEST_F(Presets, ThePlayersFileWinsAndIsNeverOverwritten)
{
    // The unknown element is skipped on reading. It also shows that the file is not written anew,
    // since it would be lost then.
    const std::string own = FactoryWith("<ActivatedPieceIndex>1", "<Unknown /><ActivatedPieceIndex>-1");
    ASSERT_TRUE(files->Write(PresetPath, own));
    Start();
    EXPECT_EQ(Get<CustomizationSlot>().ActivatedPieceIndex(), -1);
    EXPECT_EQ(*files->Read(PresetPath), own);
}

TEST_F(Presets, AFileWithoutALogoKeepsTheFactorys)
{
    // Logo, name and groups are all absent here, so what is checked below has to come from the
    // factory preset.
    ASSERT_TRUE(files->Write(PresetPath, "<RideCustomizationPreset><RideInfo><ThemeName>Two</ThemeName></RideInfo>"
                                         "</RideCustomizationPreset>"));
    Start();
    EXPECT_EQ(Information().Logo()->nameTop, "Bär &");
    ExpectFactoryParts();
}

TEST_F(Presets, ADamagedFileIsSetAsideForTheFactoryPreset)
{
    // Pairs a file with a piece of the error it must cause. The first two are cut short and empty.
    // 99999999999 does not fit into 32 bits and is reported as no number, and 100 colours added to
    // the one already there make 101, one too many.
    const std::pair<std::string, const char*> cases[]{
        {Factory.substr(0, 900), "at byte"},
        {"", "at byte"},
        {"<html />", "root element"},
        {FactoryWith("<r>0.1", "<r>7"), "TicketBackgroundColor/r is not between 0 and 1"},
        {FactoryWith("-2.5", "NaN"), "rotation is not a number"},
        {FactoryWith(">120<", ">99999999999<"), "fontSizeTop is not a number"},
        {FactoryWith("<outlineThickness>0.1", "<outlineThickness>30"), "outlineThickness is not within 1 of 0"},
        {FactoryWith("<nameTop>", "<nameTop>" + std::string(100, 'W')), "nameTop is not short enough"},
        {FactoryWith("<Colors>", fmt::format("<Colors>{}", fmt::join(std::vector<std::string>(100, "<Color />"), ""))),
         "Colors is not a list of 100"},
        {FactoryWith("AlternatingColor", "Plaid"), "colouring mode"},
        {FactoryWith("\"TexturablePart\"", "\"Engine\""), "kind of part"},
    };
    int number = 0;
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason);
        ASSERT_TRUE(files->Write(PresetPath, text));
        Start();
        EXPECT_EQ(log.TakeErrors(reason), 1);
        ExpectFactoryParts();
        // The numbers go on rising because the files set aside by earlier cases remain. The
        // damaged text is kept unchanged, while the preset's own path holds the factory text
        // again.
        EXPECT_EQ(*files->Read(fmt::format("{}.damaged{}", PresetPath, ++number)), text);
        EXPECT_EQ(*files->Read(PresetPath), Factory);
    }
}

TEST_F(Presets, WhatTheRideCannotTakeIsReportedAndKeepsTheFactoryLook)
{
    // Pairs a readable file with the number of parts that are refused. An unknown group loses its
    // three parts, and the nil entry is not counted. "Panel" exists but takes no colours, piece 2
    // is beyond the two of the slot, and a picture cannot be set to -1.
    const std::pair<std::string, int> cases[]{
        {FactoryWith("<GroupId>Hut", "<GroupId>Barn"), 3},
        {FactoryWith("<PartName>Door", "<PartName>Panel"), 1},
        {FactoryWith("<ActivatedPieceIndex>1", "<ActivatedPieceIndex>2"), 1},
        {FactoryWith("<ActivatedTextureIndex>1", "<ActivatedTextureIndex>-1"), 1},
    };
    for (const auto& [text, skipped] : cases) {
        ASSERT_TRUE(files->Write(PresetPath, text));
        Start();
        EXPECT_EQ(log.TakeWarnings("cannot take"), skipped);
        // A refused part gets the factory's value and is not left as the ride was built.
        ExpectFactoryParts();
    }
}

TEST_F(Presets, ARideHasAPresetWithoutAFactoryOneAndWithoutAWritableDisk)
{
    Start(false);
    EXPECT_EQ(log.TakeWarnings("No factory preset set?"), 1);
    ASSERT_TRUE(Get<DefaultRidePresetLoader>().CurrentPreset());
    // Without a factory preset one is made from the ride itself, so it carries the ride's own
    // name.
    EXPECT_EQ(Get<DefaultRidePresetLoader>().CurrentPreset()->RideInfo.RideName(), "Toy");

    files->SetReadOnly(true);
    // The copy to the disk fails and is logged once, but the factory preset is applied all the
    // same.
    Start();
    EXPECT_EQ(log.TakeErrors("cannot write"), 1);
    ExpectFactoryParts();
}

} // namespace
