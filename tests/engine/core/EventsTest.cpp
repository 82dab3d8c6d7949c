/*
 * Pins down what an EventDispatcher does when listeners, their owners or the dispatcher itself go
 * away during or between dispatches. Events are matched by name, and a name keeps to one payload
 * type.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/EventDispatcher.h"

namespace engine {
namespace {

constexpr Event<int> kNumber{"number"};

TEST(Events, ListenersRemovedDuringADispatchAreSkippedAndAddedOnesWait) {
    EventDispatcher events;
    std::string calls;
    Subscription second, late;
    const Subscription first = events.on(kNumber, [&] {
        calls += "a";
        second.reset();
        // Only the first dispatch adds it. Were it to hear that one too, the calls would read
        // "a1a2" and not "aa2".
        if (!late) late = events.on(kNumber, [&](int number) { calls += std::to_string(number); });
    });
    second = events.on(kNumber, [&] { calls += "b"; });

    events.dispatch(kNumber, 1);
    events.dispatch(kNumber, 2);
    EXPECT_EQ(calls, "aa2");
    EXPECT_EQ(events.listenerCount(), 2u);
}

TEST(Events, AListenerMayDestroyItsDispatcher) {
    auto events = std::make_unique<EventDispatcher>();
    // The dispatcher is gone when this returns, yet dispatch must still pass the result on and
    // call nobody else.
    const Subscription first = events->on(kNumber, [&] { return events.reset(), true; });
    const Subscription second = events->on(kNumber, [] { FAIL(); });
    EXPECT_TRUE(events->dispatch(kNumber));
    EXPECT_FALSE(second);
}

TEST(Events, ListenersAndHandlesEndWithTheirOwner) {
    EventDispatcher events;
    auto owner = std::make_unique<Trackable>();
    const Handle<Trackable> handle = *owner;
    events.on(kNumber, *owner, [] { return true; });
    EXPECT_TRUE(events.dispatch(kNumber));

    owner.reset();
    EXPECT_FALSE(events.dispatch(kNumber));
    EXPECT_FALSE(handle);
    EXPECT_THROW(*handle, Error);
}

TEST(Events, OneNameHasOnePayloadType) {
    EventDispatcher events;
    const Subscription listener = events.on(kNumber, [] {});
    EXPECT_THROW(events.dispatch(Event<double>{"number"}), Error);
}

}  // namespace
}  // namespace engine
