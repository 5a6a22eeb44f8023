/*
 * Gives the customization tests a toy ride that they describe in a few words of Lua. LoadRide
 * writes the theme list, wraps the given items in a ride with its managers and controllers, and
 * steps the scene. Tests then change parts or Information and compare the result, often through
 * Look, which turns the whole appearance into one text.
 */
#pragma once

#include "customization/information/CustomizableRideInformation.h"
#include "customization/presets/RideCustomizationPresetPersistency.h"
#include "customization/presets/RidePresetApplierAndGenerator.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

/// Builds small rides out of a few words of Lua, among three themes with 3, 2 and no decorations.
class CustomRideTest : public SceneTest {
protected:
    // Holds the id "toy" that LoadRide gives the ride, so the two must change together.
    static constexpr const char* PresetPath = "/user/savegame/presets/org.showman.ride.toy/_default//preset.xml";

    /// Loads a ride with these items on its root, and runs it until a preset has been applied.
    void LoadRide(std::string_view items, std::string_view before = {})
    {
        // Has to exist before the load below. Decorations are named from 0, so "Three" offers
        // "Three 0" to "Three 2". They share one image file, which leaves the name to tell them
        // apart.
        DefineFile("resources/Theme List.lua", R"(
            local function theme(name, decorations)
                local function picture(suffix) return Texture { name = name .. suffix, file = "art/icons/star" } end
                local choices = {}
                for i = 1, decorations do choices[i] = { texture = picture(" " .. i - 1) } end
                return RideTexturationTheme { themeName = name, choosableDecorationTextures = choices,
                    backgroundWallTexture = { texture = picture " wall" }, kassaTexture = picture " desk" }
            end
            return AvailableRideThemes { theme("Three", 3), theme("Two", 2), theme("Bare", 0) })");
        // `before` stands after the helpers and ahead of the ride, so it can call slot or paint
        // and define locals that `items` uses. `unique` and `rare` are single metas with a limit
        // of 1, shared by the slots that name them: a piece of that kind in one slot uses it up
        // for the others. Pieces start inactive and are numbered from 1 in their names, as in "A
        // 1", but from 0 as an index.
        Load(fmt::format(R"(
            local plain, unique, rare = CustomizationPieceMeta {{}}, CustomizationPieceMeta {{ limit = 1 }},
                CustomizationPieceMeta {{ limit = 1 }}
            local function slot(name, fields, ...)
                local object = Object(name) {{ CustomizationSlot(fields) }}
                fields.partName, fields._possiblePieces = fields.partName or name, {{}}
                for i, meta in ipairs {{ ... }} do
                    fields._possiblePieces[i] = object:add(
                        Object(name .. " " .. i) {{ active = false, CustomizationPiece {{ partMeta = meta }} }})
                end
                return object
            end
            local function paint(name, kind)
                return Object(name) {{
                    ColorablePart {{ partName = name, colorationType = kind, colorableMaterial = Material {{}} }} }}
            end
            local function picture(name)
                return Object(name) {{ TexturablePart {{ partName = name, material = Material {{}} }} }}
            end
            local function group(id, ...)
                local parts = {{ ... }}
                return Object(id) {{ CustomizableAssemblyGroup {{ groupId = id, parts = parts }}, ... }}
            end
            {}
            return {{ Object "Toy" {{
                Ride {{ rideId = "toy" }}, RideCommandExecuter {{}}, AppearanceChangeHub {{}}, MaterialHub {{}},
                CustomizableRideInformation {{ rideName = "Toy" }}, SetLogoMaximumCharacterLimit {{}},
                UpdateTexturablePartsOnThemeChange {{}}, RideCustomizationManager {{}}, CustomizationController {{}},
                RideColoringController {{}}, TexturablesController {{}}, {} }} }})",
                         before, items));
        Step(3);
    }

    CustomizableRideInformation& Information() { return Get<CustomizableRideInformation>(); }

    /// All of the ride's look, as its preset file would hold it.
    std::string Look()
    {
        return RideCustomizationPresetPersistency::ToText(RidePresetApplierAndGenerator().Generate(Get<rides::Ride>()));
    }
};
