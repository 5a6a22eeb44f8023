/*
 * Runs a long random mix of edits, undos and redos through one CustomizeCommandQueue and compares
 * the ride with a recorded history. Each edit appends the ride's Look to a list of states, and an
 * index follows the queue through that list.
 */
#include "CustomRideTest.h"
#include "customization/editing/CustomizeCommandQueue.h"
#include "customization/editing/EditCommands.h"
#include "engine/core/Lists.h"

#include <random>

using namespace engine;

namespace {

using Editing = CustomRideTest;

TEST_F(Editing, AnyRunOfEditsUndoesAndRedoesThroughTheStatesThatItPassed)
{
    LoadRide(R"(group("All", paint("Roof", "GRADIENT"), paint("Door", "COLOR"), picture "Left", picture "Right",
        slot("A", { requiresSelection = true }, unique, rare), slot("B", { requiresSelection = true }, unique, rare),
        slot("C", { requiresSelection = true }, rare, unique, plain), slot("D", {}, plain, unique, rare)))");
    const auto paints = FindAllLoaded<AbstractColorablePart>();
    const auto pictures = FindAllLoaded<TexturablePart>();
    const auto slots = FindAllLoaded<CustomizationSlot>();
    // Gives both pictures a decoration before the first state is recorded.
    for (TexturablePart* picture : pictures)
        picture->SetActivatedTextureIndex(0);

    std::mt19937 random(7);
    // Takes the remainder of the raw output, which the standard fixes for a given seed, whereas
    // the library distributions may differ between implementations.
    const auto below = [&](int count) { return static_cast<int>(random() % count); };
    const auto anyEdit = [&]() -> CustomizeCommandQueue::Edit {
        switch (below(5)) {
        case 0:
            return std::make_unique<ChangeColorCommand>(paints[below(2)],
                                                        ColorList(1 + below(2), Color::FromBytes(below(256), 0, 0)));
        case 1:
            // Index 0 or 1 exists in both themes that the edits choose, "Two" and "Three"; "Bare"
            // would have none.
            return std::make_unique<ChangeTextureCommand>(
                Information().Theme()->ChoosableDecorationTextures()[below(2)].Texture(), pictures[below(2)]);
        case 2: {
            CustomizableRideInformationData data;
            data.SetThemeName(below(2) ? "Two" : "Three");
            data.SetRideName(std::to_string(below(100)));
            data.SetLogo(std::make_shared<LogoSpecification>());
            data.Logo()->nameTop = data.RideName();
            return std::make_unique<ChangeRideInfoCommand>(Information(), data);
        }
        default:
            const auto first = slots.begin() + below(3);
            // Takes one or two neighbouring slots; starting at slot 2 with two of them ends
            // exactly at the fourth. The index runs from -1, no piece, to 2, which slots A and B
            // do not have, so edits that ask for too much are covered as well.
            return std::make_unique<ChangeCustomizationPiece>(Refs<CustomizationSlot>(first, first + 1 + below(2)),
                                                              below(4) - 1);
        }
    };

    CustomizeCommandQueue queue;
    std::vector<std::string> states{Look()};
    int now = 0;
    for (int step = 0; step < 600; ++step) {
        if (const int choice = below(4); choice == 0) {
            queue.UndoChange();
            // Undo at the first state changes nothing, and so does redo at the last one.
            now = std::max(now - 1, 0);
        } else if (choice == 1) {
            queue.RedoChange();
            now = std::min(now + 1, Count(states) - 1);
        } else {
            queue.Execute(anyEdit());
            // A new edit ends the redo branch. With five states and `now` at 2, three are kept and
            // the new look becomes state 3.
            states.resize(++now);
            states.push_back(Look());
        }
        ASSERT_EQ(Look(), states[now]) << "at step " << step;
        // Counts edits and not differences: an edit that left the look as it was can still be
        // undone.
        ASSERT_EQ(queue.IsChanged(), now > 0);
        ASSERT_EQ(queue.IsRedoable(), now + 1 < Count(states));
    }
    queue.DiscardChanges();
    EXPECT_EQ(Look(), states.front());
    EXPECT_FALSE(queue.IsChanged() || queue.IsRedoable());
}

} // namespace
