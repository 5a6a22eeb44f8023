/*
 * Works controls by name and reads the texts on them. A click or a drag first asks CanReach, which
 * puts FindSpot's reason into the test's failure, and then looks the spot up again for its pixel;
 * no frame runs between, so both lookups see the same interface. Read and Shows go by what is
 * drawn, not by whether the pointer can reach it.
 */
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/DeveloperOverlay.h"
#include "engine/ui/graphics/Text.h"
#include "support/ControlFinder.h"
#include "support/GameDriver.h"

#include <algorithm>

using namespace engine;

namespace {

/// From the back to the front.
std::vector<const ui::Text*> visibleTexts()
{
    std::vector<const ui::Text*> texts;
    // A fully transparent text is left out, although its canvas lists it as shown.
    for (const ui::Canvases::Shown& shown : Use<ui::Canvases>().AllShown())
        if (const ui::Text* text = shown.graphic ? shown.graphic->As<ui::Text>() : nullptr;
            text && text->GetColor().a > 0)
            texts.push_back(text);
    return texts;
}

} // namespace

testing::AssertionResult GameDriver::CanReach(std::string_view name)
{
    const Result<Spot> spot = FindSpot(name);
    return spot ? testing::AssertionSuccess() : testing::AssertionFailure() << spot.Message();
}

void GameDriver::PointAt(std::string_view name)
{
    ASSERT_TRUE(CanReach(name));
    MovePointer(FindSpot(name)->pixel);
}

void GameDriver::HoldOn(std::string_view name)
{
    ASSERT_TRUE(CanReach(name));
    HoldPointer(FindSpot(name)->pixel);
}

void GameDriver::Click(std::string_view name)
{
    ASSERT_TRUE(CanReach(name));
    ClickAt(FindSpot(name)->pixel);
}

void GameDriver::DragBy(std::string_view name, Vector2 pixels)
{
    ASSERT_TRUE(CanReach(name));
    const Vector2 from = FindSpot(name)->pixel;
    Drag(from, from + pixels);
}

void GameDriver::Slide(std::string_view name, float fraction)
{
    ASSERT_TRUE(CanReach(name));
    const Object* object = FindSpot(name)->object;
    // A button of the developer overlay has no object, and so ends in the assertion below as well.
    const ui::TrackControl* track = object ? object->FindInChildren<ui::TrackControl>() : nullptr;
    ASSERT_TRUE(track) << name << " holds no slider";

    // A hand overshoots the ends, and so reaches them exactly.
    const float aim = fraction <= 0 ? -0.01f : (fraction >= 1 ? 1.01f : fraction);
    Drag(track->ScreenPointAt(track->NormalizedValue()), track->ScreenPointAt(aim));
}

void GameDriver::ScrollTo(std::string_view name)
{
    constexpr int MostNotches = 200;
    const std::vector<Object*> named = FindNamed(name);
    // The control may still be out of sight, so visibility cannot choose between namesakes and
    // there must be just one.
    ASSERT_EQ(named.size(), 1u) << "so many things are called " << name;
    const Ref<ui::Rect> rect = ui::RectOf(*named.front());
    const ui::ScrollView* view = rect->FindInParents<ui::ScrollView>();
    ASSERT_TRUE(view) << name << " lies in no scroll view";

    const Rectangle window = view->Viewport().ScreenBounds();
    MovePointer(window.Center());
    // The bounds are read anew after each notch, as the content moves. `rect` is tested because
    // the control may vanish meanwhile, and the limit ends a search that gets nowhere.
    for (int notch = 0; notch < MostNotches && rect && !window.Contains(rect->ScreenBounds().Center()); ++notch) {
        const Vector2 middle = rect->ScreenBounds().Center();
        // With a window from 200 to 600, a middle at 650 lies above it and turns the wheel by 1;
        // one at 150 lies below and turns it by -1.
        TurnWheel(middle.y >= window.Max().y || middle.x < window.x ? 1 : -1);
    }
    ASSERT_TRUE(CanReach(name));
}

std::string GameDriver::Read(std::string_view name)
{
    const std::vector<Object*> named = FindNamed(name);
    // Texts form the outer loop, so the rearmost visible one wins, whichever object of that name
    // holds it.
    for (const ui::Text* text : visibleTexts())
        for (const Object* object : named)
            if (text->GetTransform().IsChildOf(object->GetTransform()))
                return text->GetText();
    ADD_FAILURE() << "no text is visible on " << name;
    return {};
}

bool GameDriver::Shows(std::string_view text)
{
    const auto holdsIt = [&](const std::string& shown) { return shown.find(text) != std::string::npos; };
    return std::ranges::any_of(visibleTexts(), holdsIt, &ui::Text::GetText) ||
           std::ranges::any_of(Use<ui::DeveloperOverlay>().Entries(), holdsIt, &ui::DeveloperOverlay::Entry::text);
}
