/*
 * Walks through the Master scene and saves a numbered picture at six points, printing the
 * triangles and draw calls of each. The arrival at the GUI is its only assertion; the pictures are
 * there to be looked at.
 */
#include "support/Trips.h"
#include "engine/scene/Search.h"
#include "engine/scene/Component.h"
#include "engine/render/DrawStatistics.h"
#include "world/daytime/ITimeOfDayController.h"
using namespace engine;
TEST(ZShots, Go)
{
    GameDriver game({.scene = "Master", .size={960,540}});
    // Numbers start at 0, so a full run leaves s0.png to s5.png.
    int n=0; auto shot=[&]{ (void)game.TakeScreenshot().SavePng(fmt::format("/tmp/park/s{}.png",n++)); auto&d=Use<DrawStatistics>(); fmt::print("SHOT {} {}\n",d.triangles,d.drawCalls);};
    ASSERT_TRUE(Arrives(game,"GUI")); game.Wait(1); game.Click("Let's go"); game.Wait(12); shot();
    game.Hold("Vertical"); game.Wait(6); game.Release("Vertical"); game.Wait(10); shot();
    game.Press("Escape"); game.Wait(1); game.Click("Header/Map"); game.Wait(1); shot();
    game.Click("Header/Rides"); game.Wait(1); game.Click("Ride list/Tango"); game.Wait(15); shot();
    game.Wait(30); game.Drag({600,300},{500,300}); game.Wait(1); shot();
    FindLoaded<ITimeOfDayController>()->ChangeTime(22.05f); game.Drag({500,300},{600,300}); game.Wait(8); shot();
}
