/*
 * Checks who may still be called when an event is invoked. Listeners are tied to an owner node, to
 * a Subscription or to the event alone, and the tests end each of those in turn and count the
 * calls that follow. Callbacks wrapped by OwnedBy follow the same rule outside an event.
 */
#include <gmock/gmock.h>

#include "support/stage.h"

namespace {

using testing::ElementsAre;
using EventTest = Stage;

TEST_F(EventTest, AListenerEndsWithItsOwnerEvenInTheMiddleOfACall) {
  Event<int> event;
  std::vector<std::string> heard;
  Node* first = canvas->AddChild("first");
  Node* second = canvas->AddChild("second");
  // Its use count shows whether the second listener still holds its captured copy: it has to fall
  // back to 1.
  const auto token = std::make_shared<int>();
  // The first destroys the second, whose listener must then not run: it would touch a destroyed node.
  event.Add(*first, [&, first, second](int n) {
    heard.push_back(first->name + std::to_string(n));
    second->Destroy();
  });
  event.Add(*second, [&, second, token](int n) { heard.push_back(second->name + std::to_string(n)); });
  event.Invoke(1);
  first->Destroy();
  event.Invoke(2);

  EXPECT_THAT(heard, ElementsAre("first1"));
  EXPECT_TRUE(event.Empty());
  EXPECT_EQ(token.use_count(), 1) << "what an ended listener captured is let go";
}

TEST_F(EventTest, ASubscriptionKeepsItsListenerUntilItEndsOrGoes) {
  Event<> event;
  int calls = 0;
  Subscription kept = event.Add([&] { ++calls; });
  {
    const Subscription scoped = event.Add([&] { calls += 10; });
    event.Invoke();
  }
  event.Invoke();
  Subscription moved = std::move(kept);
  event.Invoke();
  // Assigning over a live subscription ends its old listener, so this round adds 100 and not 101.
  moved = event.Add([&] { calls += 100; });
  event.Invoke();
  moved.End();
  event.Invoke();
  // The first round adds 1 and 10, the next two add 1 each, the replacement adds 100 and the round
  // after End adds nothing.
  EXPECT_EQ(calls, 11 + 1 + 1 + 100);
  EXPECT_TRUE(event.Empty());

  // An event that goes first leaves nothing behind for the subscription to touch.
  Subscription outlives;
  {
    Event<> shortLived;
    outlives = shortLived.Add([] {});
  }
  outlives.End();
}

TEST_F(EventTest, AHookOfAGoneOwnerDoesNothingAndGivesADefaultAnswer) {
  Node* owner = canvas->AddChild("owner");
  std::vector<int> heard;
  const std::function<void(int)> note =
      OwnedBy(*owner, [&, owner](int n) { heard.push_back(n + owner->ChildCount()); });
  const std::function<int()> answer = OwnedBy(*owner, [owner] { return owner->ChildCount() + 7; });
  note(1);
  EXPECT_EQ(answer(), 7);
  owner->Destroy();
  note(2);
  // The function is no longer run once its owner is gone; the caller gets an int's default value,
  // 0.
  EXPECT_EQ(answer(), 0);
  EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(EventTest, SetReplacesEveryListener) {
  Event<> event;
  std::vector<std::string> heard;
  event.Add(*canvas, [&] { heard.push_back("added"); });
  // This removes even a listener that belongs to a node still alive.
  event.Set([&] { heard.push_back("set"); });
  event.Invoke();
  EXPECT_THAT(heard, ElementsAre("set"));
}

}  // namespace
