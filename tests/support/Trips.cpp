/*
 * Takes a driven game from scene to scene, as a player would see it. Arrival is judged by a run of
 * quiet frames, and the menu helpers build on that.
 */
#include "support/Trips.h"

#include "engine/scene/Scenes.h"
#include "flow/loading/Loader.h"
#include "flow/loading/SceneNames.h"

using namespace engine;

testing::AssertionResult Arrives(GameDriver& game, std::string_view scene)
{
    // Long enough for a scene to ask for the next one, and for the screen to fade.
    constexpr int QuietFrames = 20;
    int quiet = 0;
    return game.WaitUntil([&] {
        const FullLoader* loader = FullLoader::Existing();
        // One busy frame sets the count back to zero, so the quiet frames must follow one another:
        // the 21st in a row ends the wait.
        quiet = Use<Scenes>().IsLoaded(scene) && !(loader && loader->IsBusy()) ? quiet + 1 : 0;
        return quiet > QuietFrames;
    }) << " (waiting for "
       << scene << ")";
}

testing::AssertionResult ArrivesAtMenu(GameDriver& game)
{
    const testing::AssertionResult arrived = Arrives(game, SceneNames::Menu);
    // The wait comes after a failed arrival too, and the result is handed on unchanged.
    game.Wait(1);
    return arrived;
}

void ChooseRide(GameDriver& game, std::string_view name)
{
    const std::string card = fmt::format("Cards/{}", name);
    game.ScrollTo(card);
    game.Click(card);
    // Gives the popup time to come up before its button is clicked.
    game.Wait(0.5f);
    game.Click("Ride popup/Play");
}
