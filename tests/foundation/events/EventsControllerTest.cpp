/*
 * Checks the event hub, where callbacks are registered per event id and the listeners of one id
 * share one signature. AddListener, Broadcast and RemoveListener have to agree on it, otherwise
 * they throw. The number and order of calls are read from what Listener has heard.
 */
#include "foundation/events/EventsController.h"

#include "support/EngineTest.h"

namespace Golf {
namespace {

constexpr EventsType ID = EventsType::OnHitUsed;

struct Listener : Component {
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
    // Writes 0 so that a call without an argument leaves a trace too.
    void HearNothing() { heard.push_back(0); }
};

using EventsControllerTest = Testing::EngineTest;

TEST_F(EventsControllerTest, EachRegistrationIsCalledAndRemovedOnItsOwn) {
    Listener listener;
    EventsController::AddListener(ID, &listener, &Listener::Hear);
    EventsController::AddListener(ID, &listener, &Listener::Hear);
    EventsController::Broadcast(ID, 1);
    // Removes one of the two equal registrations, so 1 is heard twice and 2 once.
    EventsController::RemoveListener(ID, &listener, &Listener::Hear);
    EventsController::Broadcast(ID, 2);
    EventsController::Broadcast(EventsType::OnDrown, 3);
    EXPECT_EQ(listener.heard, (std::vector{1, 1, 2}));
}

TEST_F(EventsControllerTest, ListenerRemovedDuringARaiseStillHearsThatRaise) {
    Listener listener;
    // Added first, so it runs first and removes the listener before its turn in the same raise.
    // The second raise removes it again, which has to pass without an exception. The lambda needs
    // its argument type spelled out.
    EventsController::AddListener<int>(ID,
                                       [&](int) { EventsController::RemoveListener(ID, &listener, &Listener::Hear); });
    EventsController::AddListener(ID, &listener, &Listener::Hear);
    EventsController::Broadcast(ID, 1);
    EventsController::Broadcast(ID, 2);
    EXPECT_EQ(listener.heard, std::vector{1});
}

TEST_F(EventsControllerTest, SignatureIsFixedOnlyWhileTheIdHasListeners) {
    Listener listener;
    EventsController::AddListener(ID, &listener, &Listener::HearNothing);
    EXPECT_THROW(EventsController::Broadcast(ID, 1), std::invalid_argument);
    EXPECT_THROW(EventsController::AddListener(ID, &listener, &Listener::Hear), std::invalid_argument);
    EXPECT_THROW(EventsController::RemoveListener(ID, &listener, &Listener::Hear), std::invalid_argument);

    // With the last listener gone the id is free to take another signature.
    EventsController::RemoveListener(ID, &listener, &Listener::HearNothing);
    EventsController::AddListener(ID, &listener, &Listener::Hear);
    EventsController::Broadcast(ID, 5);
    EXPECT_EQ(listener.heard, std::vector{5});
}

TEST_F(EventsControllerTest, AnIdWithoutACallbackIsRefusedAndFixesNoSignature) {
    // std::invalid_argument derives from std::logic_error, so either would pass this check.
    EXPECT_THROW(EventsController::AddListener(ID), std::logic_error);
    Listener listener;
    EventsController::AddListener(ID, &listener, &Listener::HearNothing);
    EventsController::Broadcast(ID);
    EXPECT_EQ(listener.heard, std::vector{0});
}

}  // namespace
}  // namespace Golf
