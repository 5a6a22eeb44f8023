/*
 * Loads small scripted rides whose sign is drawn either as stacked flat text or as extruded
 * letters, changes the ride's logo and compares what the line objects then show. One of the
 * fixture's two loaders builds the scene, and Show writes names, colours and mode into the shared
 * logo before it lets the scene step. A test therefore loads first, and sets offsets, fonts or
 * sizes ahead of Show. The split of a name into two lines is checked at the end without a scene.
 */
#include "CustomRideTest.h"
#include "customization/information/SetLogoMaximumCharacterLimit.h"
#include "effects/runninglights/TextureBasedRunningLight.h"
#include "engine/input/Input.h"
#include "engine/lettering/ExtrudedText.h"
#include "engine/lettering/WorldText.h"
#include "engine/text/Markup.h"

using namespace engine;

namespace {

class Sign : public CustomRideTest {
protected:
    void LoadStacked()
    {
        LoadRide(R"(Object "Sign" { line "Top", line "Bottom",
            MeshTextLogo { textField = "Top", bottomTextField = "Bottom", depth = 0.2, depthProxyCount = 4 } })",
                 R"(local function line(name) return Object(name) { WorldText { font = "fonts/Lobster" } } end)");
    }

    void LoadSolid()
    {
        // The lines start in a font that is not in the list, so a listed font found on them later
        // must have been put there by the sign or by the debug keys.
        LoadRide(R"(LogoDebugControls { fontNameList = fonts, colorArray = { red, red, red, red, red, red, red } },
            Object "Sign" { line "Top", line "Bottom", line "Back", TextureBasedRunningLight { channelFrames = {} },
                ExtrudedTextContainer { extrudedTop = "Top", extrudedBottom = "Bottom", extrudedBackFaceTop = "Back",
                    depth = 0.2, fontNameList = fonts, topFaceMaterial = Material {}, bottomFaceMaterial = Material {},
                    sideMaterial = Material {}, frameMaterial = Material {} } })",
                 R"(local fonts, red = FontNameList { "fonts/Lobster", "fonts/BebasNeue" }, "#FF0000"
            local function line(name)
                return Object(name) { ExtrudedText { font = "fonts/Inter-Bold", materials = { Material {} } } }
            end)");
    }

    /// In red and blue.
    void Show(std::string top, std::string bottom, ColorType mode)
    {
        // The logo is edited in place, so offsets, fonts and sizes that a test set beforehand stay
        // in force.
        LogoSpecification& logo = *Information().Logo();
        std::tie(logo.nameTop, logo.nameBottom, logo.coloringMode) = std::tuple(top, bottom, mode);
        std::tie(logo.color, logo.colorSecondary) = std::pair(Color::Red, Color::Blue);
        Information().SetLogo(Information().Logo());
        Step(2);
    }

    /// The characters that a line shows, and then an r or a b for the colour of each.
    static std::string Drawn(const WorldText& line)
    {
        std::vector<MarkedCharacter> characters;
        ReadCharacters(line.Text(), true, characters);
        std::string letters, colors;
        for (const MarkedCharacter& marked : characters) {
            // The cast keeps a single byte, so a text compared through this helper has to be
            // ASCII.
            letters += static_cast<char>(marked.character);
            // Other colours add no letter, which lets the half after the bar be shorter than the
            // text or empty.
            colors += marked.color == Color::Red ? "r" : marked.color == Color::Blue ? "b" : "";
        }
        return letters + '|' + colors;
    }
};

TEST_F(Sign, StackedLettersTakeTheirColoursAndShowTypedTagsAsTheyStand)
{
    LoadStacked();
    // In the alternating case the space uses up no turn: A is red, B blue, C as the third letter
    // red, and D carries the count on to the bottom line as blue.
    const struct {
        const char* top;
        ColorType mode;
        const char *drawnTop, *drawnBottom;
    } cases[]{
        {"AB", ColorType::SingleColor, "AB|rr", "D|r"},
        {"AB", ColorType::DoubleColor, "AB|rr", "D|b"},
        {"AB", ColorType::Gradient, "AB|rr", "D|r"},
        {"AB C", ColorType::AlternatingColor, "AB C|rbrr", "D|b"},
        {"</color>", ColorType::DoubleColor, "</color>|rrrrrrrr", "D|b"},
    };
    for (const auto& [top, mode, drawnTop, drawnBottom] : cases) {
        Show(top, "D", mode);
        EXPECT_EQ(Drawn(Get<WorldText>("Top")), drawnTop);
        EXPECT_EQ(Drawn(Get<WorldText>("Bottom")), drawnBottom);
    }

    const Transform& top = Get("Top").GetTransform();
    ASSERT_EQ(top.ChildCount(), 4);
    // A depth of 0.2 over four proxies gives a spacing of 0.05, so the last copy lies at 0.2. The
    // copies show neither red nor blue, and they must not hold copies of their own.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(top.Child(i).LocalPosition().z, 0.05f * static_cast<float>(i + 1));
        EXPECT_EQ(top.Child(i).ChildCount(), 0);
        EXPECT_EQ(Drawn(*top.Child(i).FindComponent<WorldText>()), "</color>|");
    }
}

TEST_F(Sign, OffsetsMoveTwoLinesApartAndLeaveASingleOneInTheMiddle)
{
    LoadStacked();
    // Adds the centre of the text to the object's position, so it doesn't matter which of the two
    // the sign shifts.
    const auto middleOf = [&](const char* name) {
        return Get(name).GetTransform().LocalPosition().x + Get<WorldText>(name).TextBounds().Center().x;
    };
    Information().Logo()->xOffset = 0.5f;
    Information().Logo()->yOffset = 0.3f;
    Show("Big", "Top", ColorType::SingleColor);
    EXPECT_NEAR(middleOf("Top"), 0.5f, 1e-5f);
    EXPECT_NEAR(middleOf("Bottom"), -0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(Get("Bottom").GetTransform().LocalPosition().y, -0.3f);
    // xOffset is still 0.5 here, but with no second line to move away from it must have no effect.
    Show("Big", "", ColorType::SingleColor);
    EXPECT_NEAR(middleOf("Top"), 0, 1e-5f);
}

TEST_F(Sign, SolidLettersAlternateStandBeforeTheirBacksAndFallBackOnTheFirstFont)
{
    LoadSolid();
    // The list has two fonts, counted from 0, so 2 is out of range and ends in a warning and the
    // first font, while 1 is the second font.
    Information().Logo()->fontTop = 2;
    Information().Logo()->fontBottom = 1;
    Information().Logo()->fontSizeTop = 200;
    Show("ABC", "D", ColorType::AlternatingColor);
    EXPECT_EQ(log.TakeWarnings("has no font 2"), 1);
    EXPECT_EQ(Get<ExtrudedText>("Top").font->AssetName(), "fonts/Lobster");
    EXPECT_EQ(Get<ExtrudedText>("Bottom").font->AssetName(), "fonts/BebasNeue");
    EXPECT_FLOAT_EQ(Get("Top").GetTransform().LocalPosition().z, -(0.2f + 0.1f) * 2);
    EXPECT_EQ(Get("Back").GetTransform().LocalPosition().z, 0);

    const MaterialList& lit = Get<TextureBasedRunningLight>().TargetMaterials();
    ASSERT_EQ(lit.size(), 2u);
    EXPECT_EQ(lit[1]->GetColor("_EmissionColor"), Color::Blue);
    MaterialList faces;
    for (const char* line : {"Top", "Bottom"})
        for (const Renderer* letter : Get(line).FindAllInChildren<Renderer>())
            faces.push_back(letter->GetMaterial());
    // Top and bottom letters are collected in one list, A, B, C, D, to show that the two materials
    // go on alternating across the line break.
    EXPECT_EQ(faces, (MaterialList{lit[0], lit[1], lit[0], lit[1]}));
}

TEST_F(Sign, TheDeveloperKeysRedrawIt)
{
    LoadSolid();
    for (const Key key : {Key::A, Key::S, Key::O, Key::Up, Key::U, Key::Digit3}) {
        for (const bool down : {true, false}) {
            Use<Input>().Post(KeyEvent{key, down});
            Step();
        }
    }
    const auto& top = Get<ExtrudedText>("Top");
    EXPECT_EQ(top.text, "Tagada");
    EXPECT_EQ(top.font->AssetName(), "fonts/BebasNeue");
    EXPECT_FLOAT_EQ(top.size, 1.1f);
    EXPECT_EQ(top.materials[2]->GetColor("_Color"), Color::Red);
}

TEST(LogoLines, ANameFillsTheTopLineFirstAndIsCountedInCharacters)
{
    // A line holds ten characters. "Super Whirlwinds XL" shows that a later word may still fill
    // the top: "Super Whirlwinds" is too long, but "Super XL" fits. The flag is true where letters
    // were lost, as in "Octopus Dancer", cut to "Octopus Da".
    const std::pair<const char*, LogoLines> cases[]{
        {"", {"", "", false}},
        {"Crazy Octopus Dancer", {"Crazy", "Octopus Da", true}},
        {"The Great XL Twister", {"The Great", "XL Twister", false}},
        {"Super Whirlwinds XL", {"Super XL", "Whirlwinds", false}},
        {"Äöü Äöüäöü", {"Äöü Äöüäöü", "", false}},
        {"Größenwahnsinn", {"Größenwahn", "", true}},
        {"A  B", {"A  B", "", false}},
    };
    for (const auto& [name, lines] : cases)
        EXPECT_EQ(SetLogoMaximumCharacterLimit().Split(name), lines) << name;
}

} // namespace
