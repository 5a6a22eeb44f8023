/*
 * Checks the three ways in which the display speaks to the player: bubbles beside a control, the
 * hint line, and the popup that asks a question. Each test makes a request, runs the clock to a
 * moment just before or after an expected change, and reads alpha, scale or text there. The popup
 * tests also collect the answers that reach the callbacks, to show which question was answered and
 * how often.
 */
#include "engine/ui/controls/Control.h"
#include "interface/DisplayTest.h"
#include "interface/hud/messages/FullscreenPopup.h"
#include "interface/hud/messages/Hints.h"
#include "interface/hud/messages/TooltipHandler.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class MessagesTest : public DisplayTest {
protected:
    // Gives the freshly loaded display 1.1 seconds to run before a test looks at it.
    MessagesTest()
    {
        LoadDisplay();
        RunFor(1.1f);
    }

    float BubbleAlpha() { return Get<ui::CanvasGroup>("TooltipItem/Bubble").Alpha(); }
    // Searched anew on each call, because a new question brings other buttons.
    Refs<ui::Button> Choices() { return Get("Choices").FindAllInChildren<ui::Button>(); }
};

TEST_F(MessagesTest, ABubbleFitsItsTextAndClosesCountingFromTheLastRequest)
{
    auto& handler = Get<TooltipHandler>("TooltipItem");
    auto& target = Get<ui::Rect>("Buttons/Clock");

    // The second request comes at 0.8 s. At 1.6 s the first duration of one second is over, but
    // only 0.8 s have passed since the second, so the bubble must still be full. At 2.2 s it is
    // 1.4 s old and gone.
    handler.ShowTooltip(target, "Mind the gap", 1);
    RunFor(0.8f);
    handler.ShowTooltip(target, "Mind the gap", 1);
    RunFor(0.8f);
    EXPECT_EQ(BubbleAlpha(), 1);
    EXPECT_FLOAT_EQ(Get<ui::Rect>("TooltipItem/Bubble").Width(), Get<ui::Rect>("TooltipItem/Bubble/Text").Width() + 32);
    EXPECT_NEAR(Get<ui::Rect>("TooltipItem").ScreenPosition().x, target.ScreenBounds().Max().x, 0.01f);
    RunFor(0.6f);
    EXPECT_EQ(BubbleAlpha(), 0);

    // No duration ends this one: it outlasts three seconds and goes only when it is closed by
    // hand.
    handler.ShowTooltip(target, "Mind the gap", ITooltipHandler::UntilClosed);
    RunFor(3);
    EXPECT_EQ(BubbleAlpha(), 1);
    handler.ForceCloseTooltip(false);
    RunFor(0.5f);
    EXPECT_EQ(BubbleAlpha(), 0);
}

TEST_F(MessagesTest, AHintIsFullyThereFromHalfASecondUntilItsDuration)
{
    const auto& text = Get<ui::Text>("Reason");
    const auto& plate = Get<ui::CanvasGroup>("Hint line");
    EXPECT_EQ(plate.Alpha(), 0);

    // The looks fall at 0.55 s, when the text has faded in, at 2.95 s, just inside the duration of
    // 3, and at 3.6 s, when the hint has gone.
    Get<KLT4_TooltipHints>().ShowTooltip("No", 3);
    RunFor(0.55f);
    EXPECT_EQ(text.GetColor().a, 1);
    RunFor(2.4f);
    EXPECT_EQ(plate.Alpha(), 1);
    RunFor(0.65f);
    EXPECT_FALSE(text.GetObject().IsActive());
    EXPECT_EQ(plate.Alpha(), 0);
}

TEST_F(MessagesTest, ThePopupAnswersItsLastQuestionOnce)
{
    std::vector<int> answers;
    auto& popup = Get<FullscreenPopup>();
    // The second question replaces this one before it is answered. If its callback still ran, the
    // -1 would show up in `answers`.
    popup.ShowInfo("Replaced", {"a", "b", "c"}, [&](int) { answers.push_back(-1); });
    popup.ShowWarning("Sure?", {"yes", "cancel"}, [&](int index) { answers.push_back(index); });
    RunFor(0.6f);

    ASSERT_EQ(Choices().size(), 2u);
    // The buttons stand in the reverse order of the answers: button 1 is "yes", answer 0, and
    // button 0 is "cancel", answer 1. The first click therefore gives 1, and the second must give
    // nothing.
    EXPECT_EQ(Choices()[1]->FindInChildren<ui::Text>()->GetText(), "yes");
    Choices()[0]->OnClick.Raise();
    Choices()[1]->OnClick.Raise();
    EXPECT_THAT(answers, ElementsAre(1));

    // The pointer is free as soon as the answer is given, while the body still needs time to
    // shrink to nothing.
    EXPECT_FALSE(Get<ui::Image>("Dialog").BlocksPointer());
    RunFor(0.6f);
    EXPECT_EQ(Get("Dialog/Body").GetTransform().LocalScale().x, 0);
}

TEST_F(MessagesTest, AQuestionAskedFromAnAnswerStaysOpenUntilItIsAnswered)
{
    std::vector<int> answers;
    auto& popup = Get<FullscreenPopup>();
    // The new question opens inside the callback of the old one, while that one is being answered.
    // Closing the first must not take the second with it, so the dialog is looked at again after
    // the 0.6 s in which a closing body would have shrunk.
    popup.ShowWarning("Sure?", {"yes", "cancel"}, [&](int) {
        popup.ShowInfo("Could not save", {"ok"}, [&](int index) { answers.push_back(index); });
    });
    RunFor(0.6f);
    Choices()[1]->OnClick.Raise();
    RunFor(0.6f);

    EXPECT_TRUE(Get<ui::Image>("Dialog").BlocksPointer());
    EXPECT_EQ(Get("Dialog/Body").GetTransform().LocalScale().x, 1);
    ASSERT_EQ(Choices().size(), 1u);
    EXPECT_EQ(Choices()[0]->FindInChildren<ui::Text>()->GetText(), "ok");
    Choices()[0]->OnClick.Raise();
    EXPECT_THAT(answers, ElementsAre(0));
    EXPECT_FALSE(Get<ui::Image>("Dialog").BlocksPointer());
}

} // namespace
