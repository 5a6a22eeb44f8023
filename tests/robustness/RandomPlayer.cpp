/*
 * Plays the game with random input and checks its state after each move. Play() draws a weighted
 * move, runs it, books the time that passed and inspects the scene; the digests it returns let two
 * runs be compared. A move can end the game, so the longer ones ask HasEnded() between their
 * inputs, and Play() restarts it. Times are kept in seconds played, which go on across restarts,
 * while the game's own clock begins anew.
 */
#include "robustness/RandomPlayer.h"

#include "engine/core/Time.h"
#include "engine/physics/PointerListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Search.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/pointer/PointerDispatcher.h"
#include "flow/loading/LevelLoader.h"
#include "flow/loading/Loader.h"
#include "flow/loading/SceneNames.h"
#include "support/Listening.h"

#include <algorithm>

using namespace engine;

namespace {

/// In seconds. Several changes of scene may follow each other behind one screen.
constexpr double LongestLoad = 45;

bool IsLoading()
{
    const FullLoader* loader = FullLoader::Existing();
    return loader && loader->IsBusy();
}

bool IsOnScreen(Vector2 pixel)
{
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < ui::ScreenSize().x && pixel.y < ui::ScreenSize().y;
}

// Multiplying first makes the order count. std::hash promises equal results just within one run of
// the program, so digests cannot be stored and compared with those of a later run.
void Mix(std::size_t& digest, std::string_view bytes)
{
    digest = digest * 31 + std::hash<std::string_view>()(bytes);
}

} // namespace

// The moves draw from a generator of their own, seeded with ~seed, so that it does not start from
// the same number as the game.
RandomPlayer::RandomPlayer(std::string firstScene, std::uint64_t seed, bool narrate)
    : game({.scene = std::move(firstScene), .seed = seed, .listen = true}), random(~seed), narrate(narrate)
{
}

std::vector<std::size_t> RandomPlayer::Play(double seconds)
{
    std::vector<std::size_t> digests;
    // A failure ends the play, so the trace names the move after which it showed.
    while (played < seconds && !testing::Test::HasFailure()) {
        const Move& move = chooseMove();
        say(move.name);
        (this->*move.make)();
        if (game.HasEnded())
            restart();
        countTime();
        SCOPED_TRACE(fmt::format("at {:.2f} s in {}, after: {}", played, Use<Scenes>().Active().Name(), move.name));
        digests.push_back(inspect());
    }
    return digests;
}

std::string RandomPlayer::Summary() const
{
    std::string text = fmt::format("{:.0f} s played, {} controls used\n", played, usesByControl.size());
    for (const auto& [scene, seconds] : secondsByScene)
        text += fmt::format("{:8.0f} s  {}\n", seconds, scene);
    return text;
}

const RandomPlayer::Move& RandomPlayer::chooseMove()
{
    // The caller keeps a reference to the chosen move, so the table has to outlive this call.
    static constexpr Move Moves[]{
        {"use a control", 900, 300, &RandomPlayer::useControl},
        {"use the console", 25, 0, &RandomPlayer::useConsole},
        {"click", 80, 80, &RandomPlayer::clickAnywhere},
        {"drag", 80, 80, &RandomPlayer::dragAnywhere},
        {"turn the wheel", 120, 40, &RandomPlayer::turnWheel},
        {"pinch", 20, 20, &RandomPlayer::pinch},
        {"press a key", 300, 200, &RandomPlayer::pressKey},
        {"hold or release a key", 150, 50, &RandomPlayer::holdKey},
        {"type", 20, 0, &RandomPlayer::type},
        {"wait", 100, 300, &RandomPlayer::wait},
        {"stall", 40, 40, &RandomPlayer::stall},
        {"resize", 15, 15, &RandomPlayer::resize},
        {"look", 4, 4, &RandomPlayer::look},
        {"leave the scene", 1, 8, &RandomPlayer::leaveScene},
        {"restart", 1, 4, &RandomPlayer::restart},
    };
    const auto weight = IsLoading() ? &Move::weightWhileLoading : &Move::weight;
    int total = 0;
    for (const Move& move : Moves)
        total += move.*weight;
    int lot = random.Range(0, total);
    // Subtracts weights until the lot falls below zero. With weights that begin 900, 25, a lot of
    // 899 drops to -1 at the first move, while 900 drops to 0 and then to -25 at the second. A
    // move of weight 0 cannot be drawn.
    return *std::ranges::find_if(Moves, [&](const Move& move) { return (lot -= move.*weight) < 0; });
}

void RandomPlayer::useControl()
{
    // Looks at up to 24 random graphics and takes the control used least so far, so that controls
    // seldom seen get their turn. On a tie the first one found stays.
    constexpr int Glances = 24;
    const ui::Canvases& canvases = Use<ui::Canvases>();
    std::string chosen;
    Vector2 spot;
    int fewestUses = std::numeric_limits<int>::max();
    for (int glance = 0; glance < Glances && !canvases.AllShown().empty(); ++glance) {
        const Ref<ui::Graphic> graphic = anyOf(canvases.AllShown()).graphic;
        if (!graphic)
            continue;
        const Vector2 pixel = ui::RectOf(graphic->GetObject()).ScreenBounds().Center();
        // Something else may cover the centre of the graphic, so the use is counted for the
        // control that a press there would reach.
        const ui::Graphic* hit = IsOnScreen(pixel) ? canvases.HitAt(pixel) : nullptr;
        const Object* control = hit ? ui::FindReceiver(&hit->GetObject(), ui::Gesture::Press) : nullptr;
        if (!control)
            continue;
        const auto known = usesByControl.find(control->Path());
        if (const int uses = known == usesByControl.end() ? 0 : known->second; uses < fewestUses)
            std::tie(chosen, spot, fewestUses) = std::tuple(control->Path(), pixel, uses);
    }
    if (chosen.empty())
        return game.Step(5);

    say(chosen);
    // Counted before the press, which may end the game. The path is held as a string of its own,
    // so it stays valid if the control disappears.
    ++usesByControl[chosen];
    work(spot);
    if (!game.HasEnded() && Use<Input>().IsTyping())
        type();
    game.Step(random.Range(0, 12));
}

void RandomPlayer::useConsole()
{
    game.Hold("OperatorPanelCamera");
    game.Step(10);
    for (int press = 0; press < 6 && !game.HasEnded() && Camera::Main(); ++press) {
        std::vector<Vector2> inView;
        // The listeners are gathered anew for each press, because the one before may have changed
        // what is in view.
        ForEachLoaded<PointerListener>([&](PointerListener& listener) {
            const Vector3 point =
                Camera::Main()->WorldToScreen(dynamic_cast<Component&>(listener).GetTransform().Position());
            // A point behind the camera can still land within the screen's pixels; its depth rules
            // it out.
            if (point.z > 0 && IsOnScreen({point.x, point.y}))
                inView.push_back({point.x, point.y});
        });
        if (!inView.empty())
            work(anyOf(inView));
    }
    game.Release("OperatorPanelCamera");
}

void RandomPlayer::work(Vector2 pixel)
{
    // Out of ten manners, 0 holds the pointer for 1 to 29 frames, 1 clicks a second time, 8 and 9
    // drag in four moves of up to 150 pixels each, and the rest just press and release.
    const int manner = random.Range(0, 10);
    game.HoldPointer(pixel);
    if (manner == 0)
        game.Step(random.Range(1, 30));
    // As with a real mouse, a drag may leave the window.
    for (int frame = 0; manner >= 8 && frame < 4 && !game.HasEnded(); ++frame)
        game.Send(MouseMoveEvent{pixel += random.InsideCircle() * 150});
    game.ReleasePointer();
    if (manner == 1 && !game.HasEnded())
        game.ClickAt(pixel);
}

void RandomPlayer::clickAnywhere()
{
    game.MovePointer(anywhere());
    const auto button = static_cast<PointerButton>(random.Range(0, 3));
    game.Send(MouseButtonEvent{button, true});
    game.Send(MouseButtonEvent{button, false});
}

void RandomPlayer::dragAnywhere()
{
    const Vector2 from = anywhere();
    const Vector2 to = anywhere();
    game.Drag(from, to, random.Range(1, 12));
}

void RandomPlayer::turnWheel()
{
    game.MovePointer(anywhere());
    game.TurnWheel(random.Range(-12.0f, 12.0f));
}

void RandomPlayer::pinch()
{
    // The fingers may meet, which leaves no distance to divide by.
    const Vector2 places[]{anywhere(), anywhere(), anywhere()};
    // The fingers take turns. Events 6 and 7 lift finger 0 and finger 1, so a pinch that runs to
    // its end leaves none down.
    for (int event = 0; event < 8 && !game.HasEnded(); ++event)
        game.Send(FingerEvent{.finger = event % 2, .position = anyOf(places), .down = event < 6});
}

void RandomPlayer::pressKey()
{
    game.Press(anyKey());
}

void RandomPlayer::holdKey()
{
    constexpr Key Driving[]{Key::W, Key::W, Key::A, Key::D, Key::E, Key::E, Key::T, Key::U, Key::LeftShift};
    // With no key held this never releases, and with four it always does, since the draw is 0 to
    // 3. So no more than four keys are held at once.
    if (std::ssize(heldKeys) > random.Range(0, 4))
        return releaseKeys();
    const Key key = random.Value() < 0.7f ? anyOf(Driving) : anyKey();
    heldKeys.insert(key);
    game.Hold(key);
}

void RandomPlayer::releaseKeys()
{
    // The set is emptied first and the loop runs over the old contents.
    for (const Key key : std::exchange(heldKeys, {}))
        game.Release(key);
}

void RandomPlayer::type()
{
    constexpr const char* Texts[]{
        "a",      " ",          "   ",  "Größe & Söhne", "<b>]]>\"'", "../..",
        "{0} %s", "\U0001F3A1", "漢字", "e\u0301\u202E", "\t\n",      "WWWWWWWWWWWWWWWWWWWWWWWW"};
    constexpr Key Editing[]{Key::Backspace, Key::Backspace, Key::Delete, Key::Left, Key::Home, Key::End, Key::Return};
    for (int stroke = random.Range(1, 8); stroke > 0; --stroke) {
        if (random.Value() < 0.4f)
            game.Send(TextEvent{anyOf(Texts)});
        else
            game.Press(anyOf(Editing));
    }
}

void RandomPlayer::wait()
{
    // A doze of up to 30 s happens just outside loading; behind a loading screen a wait stays
    // below one second and uses up little of LongestLoad.
    const bool dozes = !IsLoading() && random.Value() < 0.03f;
    game.Wait(random.Value() * (dozes ? 30 : 1));
}

void RandomPlayer::stall()
{
    constexpr float Lengths[]{0.0001f, 0.05f, 0.1f, 0.1f, 0.5f};
    for (int frame = random.Range(1, 8); frame > 0; --frame)
        game.Stall(anyOf(Lengths));
}

void RandomPlayer::resize()
{
    constexpr Resolution Sizes[]{{1280, 720}, {1280, 720}, {1920, 1080}, {1024, 768}, {2560, 600}, {480, 800}};
    if (random.Value() < 0.3f) {
        // Now and then the window shrinks to a strip one pixel wide for two frames, which leaves
        // the layout hardly any room, before it gets an ordinary size.
        Use<Screen>().SetSize(1, random.Range(1, 400));
        game.Step(2);
    }
    const Resolution size = anyOf(Sizes);
    Use<Screen>().SetSize(size.width, size.height);
    game.Step();
}

void RandomPlayer::look()
{
    Screen& screen = Use<Screen>();
    // The size has to be read before the window shrinks for the picture, or there would be nothing
    // to return to.
    const Resolution size{screen.Width(), screen.Height()};
    screen.SetSize(160, 90);
    game.Step();
    game.TakeScreenshot();
    screen.SetSize(size.width, size.height);
    game.Step();
}

void RandomPlayer::leaveScene()
{
    // As the way back to the menu does, but at moments at which no button offers it.
    LevelLoader::Instance().loadLevel(SceneNames::WayBack);
    // The load that begins here gets the full 45 seconds, even if another was already under way.
    lastClearView = played;
    game.Step();
}

void RandomPlayer::restart()
{
    // The time of the old game has to be booked before its clock is gone. The new clock starts
    // from zero, so a kept value of counted would make the next difference negative.
    countTime();
    game.Restart();
    heldKeys.clear();
    counted = 0;
    lastClearView = played;
}

Vector2 RandomPlayer::anywhere()
{
    // At a width of 1280 this gives 0 to 1279, so the place is always on the screen.
    return {random.Value() * (ui::ScreenSize().x - 1), random.Value() * (ui::ScreenSize().y - 1)};
}

Key RandomPlayer::anyKey()
{
    // Escape comes up more often than its even share. Otherwise the draw starts at 1 and leaves
    // out the key with the value 0.
    return random.Value() < 0.06f ? Key::Escape : static_cast<Key>(random.Range(1, static_cast<int>(KeyCount)));
}

void RandomPlayer::countTime()
{
    // Takes the time since the last call and moves the mark in one step. All of it goes to the
    // scene active now, even if the move has just changed scenes.
    const double seconds = Time::RealNow() - std::exchange(counted, Time::RealNow());
    played += seconds;
    secondsByScene[Use<Scenes>().Active().Name()] += seconds;
}

std::size_t RandomPlayer::inspect()
{
    if (!IsLoading())
        lastClearView = played;
    // If the view was last clear at 100 s played, a loading screen still there at 145 s fails.
    EXPECT_LT(played - lastClearView, LongestLoad) << "the loading screen stays";
    EXPECT_FALSE(game.log.HasErrors());
    EXPECT_TRUE(std::isfinite(Recording::Take().Level())) << "the sound is not finite";

    std::size_t digest = 0;
    // The search does two jobs: its predicate mixes the pose of each object it visits into the
    // digest, and answers true for a pose that is not finite. Raw bytes are mixed, so the smallest
    // difference between two runs counts.
    const Object* lost = FindObjectWhere([&](Object& object) {
        const Transform& transform = object.GetTransform();
        const std::array pose{transform.LocalPosition(), transform.LocalRotation() * transform.LocalScale()};
        Mix(digest, {reinterpret_cast<const char*>(pose.data()), sizeof pose});
        return !(pose[0] + pose[1]).IsFinite();
    });
    // The message is built just when the expectation fails, and then lost is not null.
    EXPECT_FALSE(lost) << lost->Path() << " has a pose that is not finite";
    ForEachLoaded<ui::Text>([&](const ui::Text& text) { Mix(digest, text.GetText()); });
    return digest;
}

void RandomPlayer::say(std::string_view what) const
{
    if (narrate)
        fmt::print(stderr, "{:8.2f}  {}: {}\n", played, Use<Scenes>().Active().Name(), what);
}
