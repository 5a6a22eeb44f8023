/*
 * Checks which callbacks a key mapping runs in each frame, and in what order. The fixture binds
 * the names, frame posts the key change and steps once, and the callbacks leave their words in a
 * journal that is emptied on reading.
 */
#include "foundation/input/KeyboardInputProcessor.h"
#include "engine/input/Input.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

class KeyMappingTest : public SceneTest {
protected:
    KeyMappingTest()
    {
        // Both names lie on the same key, so one press concerns two mappings at once.
        Use<Input>().Bind({.name = "First", .keys = {{Key::Y}}});
        Use<Input>().Bind({.name = "Second", .keys = {{Key::Y}}});
    }

    auto note(const char* word)
    {
        // Takes any arguments, so the same helper fits callbacks with different signatures.
        return [this, word](auto...) { journal += word; };
    }

    /// What the callbacks did in a frame in which the key is in that state.
    std::string frame(bool down)
    {
        // An event is posted only when the state changes; a key that is held down sends nothing
        // more and has to be remembered by the input.
        if (down != std::exchange(isDown, down))
            Use<Input>().Post(KeyEvent{Key::Y, down});
        Step();
        return std::exchange(journal, {});
    }

    KeyboardInputProcessor& keys = KeyboardInputProcessor::Instance();
    std::string journal;
    bool isDown = false;
};

TEST_F(KeyMappingTest, TheLatestMappingOfANameFollowsItsKey)
{
    keys.UpdateKeyMapping(nullptr, {.key = "First", .onKeyDown = note("replaced ")});
    // Replaces the mapping made just above under the same name, so "replaced" must never show up
    // in the journal.
    keys.UpdateKeyMapping(nullptr, {"First", note("axis "), note("held "), note("down "), note("up ")});

    EXPECT_EQ(frame(false), "");
    EXPECT_EQ(frame(true), "axis down held ");
    EXPECT_EQ(frame(true), "axis held ");
    // The frame of the release reports only the release, no longer the axis or the held key.
    EXPECT_EQ(frame(false), "up ");
}

TEST_F(KeyMappingTest, ACallbackMayChangeTheMappings)
{
    keys.UpdateKeyMapping(nullptr, {.key = "Second", .onKey = note("old")});
    // The callback removes its own mapping and replaces another during the pass. In that frame
    // neither the old nor the new callback of "Second" runs; the new one starts with the next
    // frame.
    keys.UpdateKeyMapping(nullptr, {.key = "First", .onKey = [this] {
                                        keys.RemoveKeyMapping("First");
                                        keys.UpdateKeyMapping(nullptr, {.key = "Second", .onKey = note("new")});
                                        journal += "first";
                                    }});
    EXPECT_EQ(frame(true), "first");
    EXPECT_EQ(frame(true), "new");
}

TEST_F(KeyMappingTest, NothingRunsWhileThePlayerTypesOrOnceTheOwnerIsGone)
{
    Object& owner = CreateObject("Panel");
    keys.UpdateKeyMapping(&owner, {.key = "First", .onKey = note("held")});
    EXPECT_EQ(frame(true), "held");
    Use<Input>().SetTyping(true);
    EXPECT_EQ(frame(true), "");
    Use<Input>().SetTyping(false);
    // The key was held all along, so the mapping picks up again without a new press.
    EXPECT_EQ(frame(true), "held");
    // Nobody removes the mapping here; it ends with the object that was named as its owner.
    DestroyNow(owner);
    EXPECT_EQ(frame(true), "");
}

} // namespace
