/*
 * Loads each ride in the content folder by itself and checks that it can be customized: its
 * paints, its slots, its part names and its factory preset. The ride is first looked at as
 * authored, before any frame has run, and again after a few steps, when the preset has been
 * applied. The two states must agree, and a preset generated from the ride must match the stored
 * one.
 */
#include "customization/parts/ColorablePart.h"
#include "customization/parts/CustomizationSlot.h"
#include "customization/presets/DefaultRidePresetLoader.h"
#include "customization/presets/RideCustomizationPresetPersistency.h"
#include "customization/presets/RidePresetApplierAndGenerator.h"
#include "effects/runninglights/ISwitchableRunningLight.h"
#include "engine/content/ContentFiles.h"
#include "engine/localization/Terms.h"
#include "support/SceneTest.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace {

using CustomizableRides = SceneTest;

TEST_F(CustomizableRides, EachHasItsPartsTheirNamesAndAFactoryPresetThatCoversThemAll)
{
    for (const std::filesystem::path file : ContentFiles().List("rides", ".lua")) {
        SCOPED_TRACE(file.string());
        // Clears away the previous ride, which the searches through everything loaded would
        // otherwise find too.
        Restart();
        Load(fmt::format(R"(return (require "kit.showroom" "{}"))", file.stem().string()));
        for (const ColorablePart* paint : FindAllLoaded<ColorablePart>())
            EXPECT_NE(paint->Colors().front(), Color::Magenta) << "it would flash as the ride streams in";
        // A copy, not a reference, because the steps that follow may change the original.
        const LogoSpecification authored = *Get<CustomizableRideInformation>().Logo();
        Step(3);
        LogoSpecification::ForEachField([&](const char* field, auto member) {
            EXPECT_TRUE(authored.*member == *Get<CustomizableRideInformation>().Logo().*member)
                << "the factory preset changes " << field << ", so the sign is built twice";
        });
        const auto& ride = Get<rides::Ride>();
        EXPECT_EQ(log.TakeWarnings("preset"), 0);
        // Comparing the whole text catches a part that the file leaves out as well as one that the
        // ride no longer has. A file that cannot be read counts as empty and fails.
        EXPECT_EQ(RideCustomizationPresetPersistency::ToText(RidePresetApplierAndGenerator().Generate(ride)),
                  files->Read(Get<DefaultRidePresetLoader>().DefaultPresetPath()).ValueOr({}));

        const auto paints = ride.FindAllInChildren<ColorablePart>();
        EXPECT_GE(paints.size(), 6u);
        EXPECT_TRUE(std::ranges::any_of(paints, [](const auto& paint) { return paint->AvailableColorsCount() == 2; }));
        EXPECT_GE(ride.FindAllInChildren<CustomizationSlot>().size(), 2u);

        std::set<std::string> names;
        for (const CustomizableAssemblyGroup* group : ride.FindAllInChildren<CustomizableAssemblyGroup>()) {
            names.insert(group->GroupId());
            // An id has to be unique only within its group, so the set starts anew for each, while
            // the names are gathered over the whole ride.
            std::set<std::string> ids;
            for (const AbstractPart* part : group->Parts()) {
                names.insert(part->PartName());
                EXPECT_TRUE(ids.insert(part->PartID()).second) << part->PartID() << " is there twice";
            }
        }
        for (const ISwitchableRunningLight* light : ride.FindAllInChildren<ISwitchableRunningLight>())
            names.insert(light->Name());
        for (const std::string& name : names)
            EXPECT_NE(Use<Terms>().Translate("Customization/" + name), "") << "no term Customization/" << name;
    }
}

} // namespace
