/*
 * Checks the order in which objects and components are created, enabled, started, updated and
 * destroyed, also when one of them hides, destroys or throws in the middle of it. Each Teller
 * writes its steps into the fixture's one story, and a test compares what was told since it last
 * asked. Most steps wait for a frame, but showing or hiding an object acts within the call.
 */
#include "engine/assets/Scenes.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "support/Near.h"
#include "support/Stage.h"

namespace engine {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Story = std::vector<std::string>;

/// Tells each step of its life, and can do something at one of them.
class Teller : public Single<Teller> {
 public:
  explicit Teller(Story& story) : _story(story) {}

  std::string at;
  std::function<void()> deed;

 private:
  void Tell(const std::string& step) {
    // The step is written down before the deed runs, so it is told even if the deed throws or
    // destroys the teller. Whoever sets at must set deed too, as calling an empty std::function
    // throws.
    _story.push_back(Owner().Name() + " " + step);
    if (step == at) deed();
  }
  void OnCreate() override { Tell("create"); }
  void OnEnable() override { Tell("enable"); }
  void OnStart() override { Tell("start"); }
  void OnUpdate() override { Tell("update"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }

  Story& _story;
};

class Life : public testing::Test {
 protected:
  Teller& Make(const std::string& name, Object* parent = nullptr) {
    return (parent ? parent->AddChild(name) : Object::Create(name)).Add<Teller>(story);
  }
  // Empties the story, so each expectation sees only the steps since the last call.
  Story Told() { return std::exchange(story, {}); }

  void BuildParentThatHidesItself() {
    Teller& parent = Make("parent");
    parent.at = "create";
    parent.deed = [&parent] { parent.Owner().Hide(); };
    Make("child", &parent.Owner());
    Make("other");
  }

  // Declared before the stage and so destroyed after it: a teller that speaks while the stage is
  // taken down still has a story to write to.
  Story story;
  test::Stage stage;
};

TEST_F(Life, ASceneCreatesAllThatWasBuiltActiveAndEnablesWhatStillIs) {
  // The child is created although its parent has just hidden itself, but neither of the two is
  // enabled before Show.
  Scenes::Open({[this] { BuildParentThatHidesItself(); }});
  stage.Frame();
  EXPECT_THAT(Told(), ElementsAre("parent create", "child create", "other create", "other enable",
                                  "other start", "other update"));
  Object::Find("parent")->Show();
  EXPECT_THAT(Told(), ElementsAre("parent enable", "child enable"));
}

TEST_F(Life, OutsideASceneLoadCreationWaitsUntilTheObjectIsActive) {
  Build([this] { BuildParentThatHidesItself(); });
  EXPECT_THAT(Told(), ElementsAre("parent create", "other create", "other enable"));
  Object::Find("parent")->Show();
  // The child was inactive when its turn to be created came, so it catches up now, before its
  // parent is enabled.
  EXPECT_THAT(Told(), ElementsAre("child create", "parent enable", "child enable"));
}

TEST_F(Life, DestroyingActsAtOnceButFreesOnlyAfterTheFrame) {
  Object& holder = Object::Create("holder");
  Teller& doomed = Make("a", &holder);
  const Ref<Teller> ref = doomed;
  doomed.at = "update";
  doomed.deed = [&] {
    doomed.Owner().Destroy();
    EXPECT_FALSE(ref);
    // The object still counts as a child until it is freed, but a walk over the children skips it
    // already. The holder is then destroyed from within the update of its own child, which must
    // survive until that call returns.
    EXPECT_EQ(holder.ChildCount(), 1);
    EXPECT_THAT(holder.Children(), IsEmpty());
    holder.DestroyImmediately();
  };
  Told();
  stage.Frames(2);
  EXPECT_THAT(Told(), ElementsAre("a start", "a update", "a disable", "a destroy"));
  EXPECT_EQ(World::Current().ObjectCount(), 0);
  EXPECT_THROW(ref->Owner(), std::logic_error);
}

TEST_F(Life, AFaultEndsOnlyItsOwnCall) {
  Teller& faulty = Make("a");
  faulty.at = "start";
  faulty.deed = [] { throw std::runtime_error("no"); };
  Make("b");
  Told();
  stage.Frame();
  // The fault in OnStart stops neither the start of the other object nor the later update of the
  // same one.
  EXPECT_THAT(Told(), ElementsAre("a start", "b start", "a update", "b update"));
  EXPECT_THAT(stage.TakeExceptions(), ElementsAre("Exception in \"a\": no"));
}

TEST_F(Life, AFailedTemplateWakesNothingAndLeavesNothing) {
  const Template broken{"broken", [this](Object& root) {
                          root.Add<Teller>(story);
                          throw std::runtime_error("no");
                        }};
  EXPECT_THROW(broken.Instantiate(), std::runtime_error);
  stage.Frame();
  EXPECT_THAT(Told(), IsEmpty());
  EXPECT_EQ(World::Current().ObjectCount(), 0);
}

TEST_F(Life, TheAccessorFollowsAReloadAndServesTheOldScenesLastWords) {
  Scenes::Open({[this] {
    Teller& first = Make("a");
    first.at = "destroy";
    // Asks for the instance while the old scene is dying, which must not tie the accessor to that
    // scene after the reload.
    first.deed = [] { Teller::Instance(); };
    Make("b").Owner().Hide();
  }});
  stage.Frame();
  const Ref<Teller> before = Teller::Instance();
  Scenes::ReloadMain();
  stage.Frame();
  EXPECT_FALSE(before);
  EXPECT_EQ(Teller::Instance().Owner().Name(), "b");
  EXPECT_EQ(World::Current().ObjectCount(), 2);
}

TEST_F(Life, ReparentingKeepsTheChosenPlacement) {
  Object& parent = Object::Create("parent");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalRotation(Euler(0, 90, 0));
  parent.SetLocalScale(2);
  Object& child = Object::Create("child");
  child.SetLocalPosition(kForward);

  // Space::World keeps the child where it is seen, despite the parent's offset, quarter turn and
  // scale of 2.
  child.SetParent(&parent, Space::World);
  EXPECT_THAT(child.TransformPoint(kUp), Near(kForward + kUp));
  child.SetLocalPosition(kForward);
  parent.SetLocalPosition({});
  // The parent's yaw of 90 turns forward into right, and its scale doubles the length.
  EXPECT_THAT(child.Position(), Near(kRight * 2.0f));
  child.SetParent(nullptr, Space::Local);
  EXPECT_THAT(child.Position(), Near(kForward));
  EXPECT_THROW(parent.SetParent(&parent.AddChild("below")), std::logic_error);
}

TEST_F(Life, ListenersMayChangeTheirEventAndNeverOutliveTheirOwner) {
  Object& owner = Object::Create("owner");
  Object& gone = Object::Create("gone");
  const auto tell = [&](Object& by, const char* word) {
    return Bind(by, [this, word] { story.emplace_back(word); });
  };
  Event<> event;
  ListenerId removed{};
  // This listener runs twice, in Raise and in RaiseOnce, and adds one more listener each time. One
  // added during a raise is first called by the next. RaiseOnce drops those it has called, so the
  // last Raise finds only the second "added". No frame runs in between, so the destroyed object is
  // not freed yet when it is destroyed again.
  event.Add(Bind(owner, [&] {
    event.Remove(removed);
    event.Add(tell(owner, "added"));
    gone.Destroy();
    throw std::runtime_error("no");
  }));
  removed = event.Add(tell(owner, "removed"));
  event.Add(tell(gone, "orphan"));
  event.Add(tell(owner, "kept"));

  event.Raise();
  EXPECT_THAT(Told(), ElementsAre("kept"));
  event.RaiseOnce();
  EXPECT_THAT(Told(), ElementsAre("kept", "added"));
  event.Raise();
  EXPECT_THAT(Told(), ElementsAre("added"));
  EXPECT_THAT(stage.TakeExceptions(), SizeIs(2));
}

}  // namespace
}  // namespace engine
