/*
 * Drives a small scene frame by frame and checks the order of component callbacks, the frames in
 * which waits finish, how tasks end with their node or component, how errors travel, and where a
 * turned rectangle lands. The tests build nodes under canvas, start coroutines or add components,
 * move time on with Frame::Step or Frame::StepFor, and then compare what was recorded. The helpers
 * record into variables of the test, so the record can still be read once the component or task is
 * gone.
 */
#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "support/log_capture.h"
#include "support/stage.h"

namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;
using SceneTest = Stage;

struct Tracer : Component {
  explicit Tracer(Trace* trace) : trace(*trace) {}
  void Awake() override { trace.push_back("awake"); }
  void OnEnable() override { trace.push_back("enable"); }
  void Start() override { trace.push_back("start"); }
  void Update() override {
    trace.push_back("update");
    Run(onUpdate);
  }
  void OnDisable() override { trace.push_back("disable"); }
  void OnDestroy() override { trace.push_back("destroy"); }

  Trace& trace;
  // Still empty at the first update, which must pass without an action.
  Action onUpdate;
};

// The wait comes before the action, so the action first runs in a later frame and not inside the
// call that starts the task.
Task EveryFrame(Action action) {
  while (true) {
    co_await NextFrame();
    action();
  }
}

Task FailLater() {
  co_await NextFrame();
  throw std::runtime_error("torn seam");
}

Task CatchOnceThenFail(bool* caught) {
  try {
    co_await FailLater();
  } catch (const std::runtime_error&) {
    *caught = true;
  }
  // Outside the try block, so this second error leaves the task.
  co_await FailLater();
}

Task NoteFramesOfWaits(std::vector<std::int64_t>* frames, const bool* held) {
  const std::int64_t start = Time::FrameCount();
  const auto note = [&] { frames->push_back(Time::FrameCount() - start); };
  co_await WaitForSeconds(0);
  note();
  co_await EndOfFrame();
  note();
  co_await EndOfFrame();
  note();
  co_await WaitForSeconds(0.5f);
  note();
  // A named variable, because a WaitWhile can be awaited only as an lvalue. The lambda copies the
  // pointer and not the flag, so a later change by the test is seen.
  WaitWhile hold([held] { return *held; });
  co_await hold;
  note();
}

template <class T>
concept Awaitable = requires(T&& wait) {
  // The operator is called with the value category of T: WaitWhile& asks about a named wait, plain
  // WaitWhile about a temporary.
  std::forward<T>(wait).operator co_await();
};
static_assert(Awaitable<WaitWhile&> && !Awaitable<WaitWhile>, "GCC 12 destroys a temporary's captures twice");

// The first Step adds nothing to the trace, not even "awake", because the parent is inactive. The
// second activation gives "enable" without another "start". The last "update" destroys the parent
// while it is still running, and "disable" and "destroy" follow it.
TEST_F(SceneTest, AComponentFollowsItsAncestorsAndMayDestroyThemFromItsOwnUpdate) {
  Trace trace;
  Node* parent = canvas->AddChild("parent");
  parent->SetActive(false);
  const Handle<Tracer> tracer = parent->AddChild("child")->Add<Tracer>(&trace);
  Frame::Step();
  parent->SetActive(true);
  Frame::Step();
  parent->SetActive(false);
  Frame::Step();
  parent->SetActive(true);
  tracer->onUpdate = [parent] { parent->Destroy(); };
  Frame::StepFor(0.1f);

  EXPECT_THAT(trace,
              ElementsAre("awake", "enable", "start", "update", "disable", "enable", "update", "disable", "destroy"));
  EXPECT_FALSE(tracer);
  EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(SceneTest, TheFourWaitsEndInTheirFrames) {
  std::vector<std::int64_t> frames;
  bool held = true;
  canvas->Start(NoteFramesOfWaits(&frames, &held));
  Frame::StepFor(1);
  held = false;
  Frame::Step();
  // StepFor(1) makes 60 frames. A wait of zero seconds ends in frame 1 and the end of that same
  // frame is still to come, so 1 stands twice; the next end is in frame 2, half a second is 30
  // frames more, and the hold is released in frame 61.
  EXPECT_THAT(frames, ElementsAre(1, 1, 2, 32, 61));
}

TEST_F(SceneTest, ATaskEndsForGoodHoweverItsNodeGoes) {
  const std::function<void(Node*)> endings[] = {
      [](Node* node) { node->Destroy(); },
      [](Node* node) { node->StopTasks(); },
      [](Node* node) {
        // Off and on again within one frame: the node ends up active, yet its task must not come
        // back.
        node->Parent()->SetActive(false);
        node->Parent()->SetActive(true);
      },
  };
  for (const auto& end : endings) {
    int runs = 0;
    Node* node = canvas->AddChild("host");
    const TaskHandle task = node->Start(EveryFrame([&] {
      // The task ends its own node from inside, then still runs to its next wait, so the count
      // reaches 1 and stays there.
      end(node);
      ++runs;
    }));
    Frame::StepFor(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(task.Running());
  }
  canvas->SetActive(false);
  // An inactive node does not take up a task, so there is no error to log later.
  EXPECT_FALSE(canvas->Start(FailLater()).Running());
}

// Counts through a pointer of its own, so that a tick after its end is seen and touches nothing of it.
struct Ticker : Component {
  explicit Ticker(int* ticks) : ticks(ticks) {}
  Task Tick() const {
    while (true) {
      co_await NextFrame();
      ++*ticks;
    }
  }
  int* ticks;
};

// Puts a component's coroutine inside a free one, so that the outer task has to end because of
// what it awaits.
Task Await(Task task) { co_await task; }

TEST_F(SceneTest, AComponentsCoroutinesEndWithItWhereverTheyRun) {
  const std::function<TaskHandle(Node * host, Ticker*)> starts[] = {
      [](Node* host, Ticker* ticker) { return host->Start(ticker->Tick()); },
      [this](Node*, Ticker* ticker) { return canvas->Start(ticker->Tick()); },
      [this](Node*, Ticker* ticker) { return canvas->Start(Await(ticker->Tick())); },
  };
  for (const auto& start : starts) {
    int ticks = 0;
    Node* host = canvas->AddChild("host");
    auto* ticker = host->Add<Ticker>(&ticks);
    const TaskHandle task = start(host, ticker);
    Frame::Step();
    EXPECT_EQ(ticks, 1);
    ticker->Destroy();
    Frame::StepFor(0.1f);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(task.Running());
    EXPECT_TRUE(host->Start(EveryFrame([] {})).Running()) << "the node itself goes on";
  }

  // One made before its component went never begins.
  int ticks = 0;
  auto* ticker = canvas->Add<Ticker>(&ticks);
  Task made = ticker->Tick();
  ticker->Destroy();
  EXPECT_FALSE(canvas->Start(std::move(made)).Running());
  Frame::StepFor(0.1f);
  EXPECT_EQ(ticks, 0);
}

TEST_F(SceneTest, AnErrorReachesTheAwaitingTaskAndAtTheTopIsLogged) {
  LogCapture log;
  bool caught = false;
  const TaskHandle task = canvas->Start(CatchOnceThenFail(&caught));
  Frame::StepFor(0.1f);
  EXPECT_TRUE(caught);
  EXPECT_FALSE(task.Running());
  EXPECT_THAT(log.Complaints(), ElementsAre("Unhandled error: torn seam"));
}

TEST_F(SceneTest, AnchorsPivotsAndTurnsPlaceARectangle) {
  Node* band = canvas->AddChild("band")->StretchTop(100, 200, 40);
  Node* corner = band->AddChild("corner")->Place(Anchor::BottomRight, {-10, 20}, {100, 50});
  corner->SetScale(2)->rotation = 90;
  // The offset {-10, 20} puts the pivot at pixel (1030, 1640). The size of 100 by 50, doubled and
  // turned a quarter, covers 100 by 200 pixels to the left of it and below.
  const Rect pixels = Camera::Main().WorldToPixels().Bounds(corner->WorldRect());
  EXPECT_LT((pixels.min - Vec2{930, 1440}).Length(), 0.01f);
  EXPECT_LT((pixels.max - Vec2{1030, 1640}).Length(), 0.01f);

  // The position counts from the anchor, pixel (1040, 1620), and the world's origin is pixel (540,
  // 960), which gives {-500, -660}.
  corner->SetWorldPosition({0, 0});
  EXPECT_LT((corner->position - Vec2{-500, -660}).Length(), 0.01f);
}

}  // namespace
