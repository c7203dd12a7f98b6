/*
 * Checks when routines and delayed calls run and what ends them. The walker's step count serves as
 * the trace: it shows how far a routine came, and -1 marks a line that must not be reached. Hiding
 * the owner ends a routine for good, while delayed calls go on until they are cancelled or their
 * component is destroyed.
 */
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "support/Stage.h"

namespace engine {
namespace {

using testing::SizeIs;

class Walker : public Component {
 public:
  int steps = 0;

  Routine Walk(float pause) {
    for (;;) {
      ++steps;
      co_await Seconds{pause};
    }
  }
  Routine Follow(Walker* other) {
    // Walk never returns, so only a wrong resumption could reach the next line.
    co_await other->Walk(0);
    steps = -1;
  }
  Routine HideAndGoOn() {
    Owner().Hide();
    ++steps;
    co_await NextFrame{};
    ++steps;
  }
  Routine Stumble() {
    co_await NextFrame{};
    throw std::runtime_error("no");
  }
  Routine Nest() {
    co_await EachFrameFor(0.1f, [this](float) { ++steps; });
    co_await Stumble();
    steps = -1;
  }
};

class Routines : public testing::Test {
 protected:
  static Walker& NewWalker() { return Object::Create("walker").Add<Walker>(); }

  test::Stage stage;
  // Needs the world that the stage sets up, so it has to stay below the stage.
  Walker& walker = NewWalker();
};

TEST_F(Routines, TheFirstStepRunsInsideTheCallAndHidingStopsForGood) {
  const RoutineHandle handle = walker.StartRoutine(walker.Walk(1));
  EXPECT_EQ(walker.steps, 1);
  stage.Run(2.1f);
  // One step inside the call, then one after each full second.
  EXPECT_EQ(walker.steps, 3);

  walker.Owner().Hide();
  walker.Owner().Show();
  EXPECT_FALSE(handle.IsRunning());
  stage.Run(2);
  EXPECT_EQ(walker.steps, 3);
  EXPECT_EQ(Scheduler::Current().PendingCount(), 0);
}

TEST_F(Routines, OneThatHidesItsObjectRunsOnToItsNextWait) {
  walker.StartRoutine(walker.HideAndGoOn());
  stage.Frames(3);
  EXPECT_EQ(walker.steps, 1);
}

TEST_F(Routines, AFaultInAnInnerRoutineEndsTheOuterOne) {
  walker.StartRoutine(walker.Nest());
  stage.Run(1, 0.03f);
  // Three frames of 0.03 seconds cover only 0.09 of the 0.1, so there are four calls. The fault
  // that follows skips the last line of Nest and is reported once, not once for each routine.
  EXPECT_EQ(walker.steps, 4);
  EXPECT_THAT(stage.TakeExceptions(), SizeIs(1));
}

TEST_F(Routines, WaitingInADestroyedComponentEndsTheRoutine) {
  Walker& other = NewWalker();
  const RoutineHandle handle = walker.StartRoutine(walker.Follow(&other));
  stage.Frames(2);
  other.Owner().Destroy();
  stage.Frames(2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(walker.steps, 0);
}

TEST_F(Routines, DelayedCallsGoOnWhileHiddenUntilCancelledOrDestroyed) {
  int ticks = 0;
  walker.CallRepeatedly("tick", 0, 1, [&] { ++ticks; });
  walker.CallLater("cancelled", 1, [] { FAIL(); });
  walker.CallLater("too late", 3, [] { FAIL(); });
  walker.CallLater("cancel", 0.5f, [&] { walker.CancelCalls("cancelled"); });
  walker.Owner().Hide();
  stage.Run(2.5f);
  walker.Destroy();
  stage.Run(2);
  // The ticks come at 0, 1 and 2 seconds. Destroying the component at 2.5 comes before the call
  // that is due at 3.
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace engine
