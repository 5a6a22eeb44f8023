/*
 * Checks that events, the hub and weak references stay correct when listeners, owners or the event
 * itself vanish in the middle of use. Tracked stands in for an owner: its end must close
 * subscriptions and empty each Ref to it.
 */
#include "engine/core/MessageHub.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Event, ListenersMayChangeTheEventWhileItIsRaised)
{
    Event<int> event;
    Tracked victim;
    std::string heard;
    // The outer raise adds "a", then the inner one adds "a", "1" and "new". Back outside only "0"
    // follows: the victim is gone, and the newcomer was not there when the outer raise began. The
    // depth test stops the recursion.
    event.Subscribe(nullptr, [&](int depth) {
        heard += "a";
        if (depth > 0)
            return;
        event.Unsubscribe(&victim);
        event.Subscribe(nullptr, [&] { heard += "new"; });
        event.Raise(1);
    });
    event.Subscribe(&victim, [&] { heard += "victim"; });
    event.Subscribe(nullptr, [&](int depth) { heard += std::to_string(depth); });
    event.Raise(0);
    EXPECT_EQ(heard, "aa1new0");
}

TEST(Event, ASubscriptionEndsWithItsOwnerOrWithTheEvent)
{
    auto event = std::make_unique<Event<>>();
    {
        const Tracked owner;
        event->Subscribe(&owner, [] { ADD_FAILURE() << "the owner is gone"; });
    }
    EXPECT_FALSE(event->HasListeners());
    // Destroys the event that is calling it, so Raise must stop there without touching its members
    // again.
    event->Subscribe(nullptr, [&] { event.reset(); });
    event->Subscribe(nullptr, [] { ADD_FAILURE() << "the event is gone"; });
    event->Raise();
    EXPECT_EQ(event, nullptr);
}

TEST(MessageHub, DeliversByTypeUntilDisconnected)
{
    MessageHub hub;
    Tracked owner;
    int sum = 0;
    hub.Connect<int>(&owner, [&](int value) { sum += value; });
    hub.Connect<char>(&owner, [&] { sum += 100; });
    hub.Post(2);
    hub.Disconnect<int>(&owner);
    hub.Post(3);
    // Posts a char, which reaches the char listener and not the int one: 2 + 100 = 102.
    hub.Post('x');
    hub.DisconnectAll();
    hub.Post('x');
    EXPECT_EQ(sum, 102);
}

TEST(Ref, DoesNotComeBackToLifeWhenItsSlotIsReused)
{
    auto first = std::make_unique<Tracked>();
    const Ref<Tracked> ref = first.get();
    // Frees the slot before the next object is made, so that one can take it; the Ref must tell
    // the two apart.
    first = nullptr;
    first = std::make_unique<Tracked>();
    EXPECT_FALSE(ref);
}
