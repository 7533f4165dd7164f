/*
 * Drives component and data singleton managers through creation, initialization, release and
 * application quit. Small traced managers count their hook calls and append a line for each to one
 * shared trace, which the tests clear just before the step they study and then compare in order. A
 * component manager is created by its first Instance call but initialized only by a later
 * Initialize or InitSingletons, while a data manager is initialized as it is created. Each of the
 * two families has its own registry, and the order of registration decides the order of release.
 * Static switches choose whether initialization hooks succeed, and the fixture resets them before
 * each test.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "support/SingletonWorld.h"

namespace sgt {

using Singleton::Component::SingletonComponent;
using Singleton::Data::SingletonData;
using testsupport::trace;

// Records every hook, and holds a sequence whose end is recorded, so the release passes show.
struct StopGuard {
  std::string label;
  ~StopGuard() { trace().push_back("stop " + label); }
};

// The guard lives in the suspended coroutine's frame. The sequence never finishes by itself, so
// the "stop" line appears exactly when the frame is destroyed, which tells when a manager's
// sequences are ended.
engine::Sequence CoHold(std::string label) {
  StopGuard guard{std::move(label)};
  co_await engine::forever();
}

// Self is the manager class itself, so each manager gets its own Instance and its own copy of the
// static switch. The counters belong to the object and start again at zero when a manager is
// rebuilt.
template <class Self>
class TracedComponent : public SingletonComponent<Self> {
 public:
  // The answer InitInstance gives. It is static so that a test can set it before the object
  // exists.
  static inline bool init_result = true;
  int awake_count = 0;
  int init_count = 0;

 protected:
  static std::string label() { return engine::type_name<Self>(); }
  void AwakeInstance() override {
    ++awake_count;
    trace().push_back("awake " + label());
  }
  bool InitInstance() override {
    ++init_count;
    trace().push_back("init " + label());
    // The sequence starts before the result is returned, so a manager whose initialization answers
    // false holds a running sequence too.
    this->start(CoHold(label()));
    return init_result;
  }
  void ReleaseInstance() override { trace().push_back("release " + label()); }
  void on_disable() override { trace().push_back("disable " + label()); }
};

class Alpha : public TracedComponent<Alpha> {};
class Beta : public TracedComponent<Beta> {};
class Gamma : public TracedComponent<Gamma> {};

// Counterpart of TracedComponent for managers without a scene object: there is no awake, disable
// or stop line, and failures are counted down instead of switched on and off.
template <class Self>
class TracedData : public SingletonData<Self> {
 public:
  static inline int fail_inits = 0;  // the first n initializations fail
  int init_count = 0;

 protected:
  bool InitInstance() override {
    ++init_count;
    trace().push_back("init " + engine::type_name<Self>());
    // Each failed run uses up one failure. With fail_inits at 2, the first two runs return false
    // and the third returns true.
    if (fail_inits > 0) {
      --fail_inits;
      return false;
    }
    return true;
  }
  void ReleaseInstance() override { trace().push_back("release " + engine::type_name<Self>()); }
};

class DataX : public TracedData<DataX> {};
class DataY : public TracedData<DataY> {};
class DataZ : public TracedData<DataZ> {};

// A data manager whose initialization reaches its own Instance.
class SelfReaching : public SingletonData<SelfReaching> {
 public:
  SelfReaching* seen = nullptr;

 protected:
  bool InitInstance() override {
    // This call comes while the first Instance call is still running. It can only return the same
    // object if that object was published before its initialization began; otherwise a second one
    // would be built, or the calls would recurse.
    seen = Instance();
    return true;
  }
  void ReleaseInstance() override {}
};

// A scene-object manager whose release creates a data manager, and tries to reach another
// scene-object manager.
class Releaser : public SingletonComponent<Releaser> {
 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {
    DataZ::Instance();
    Alpha::Instance();  // forbidden during the release: throws, logged by the registry
  }
};

// A manager whose release starts a nested release.
class Nester : public SingletonComponent<Nester> {
 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {
    trace().push_back("release Nester");
    // The outer release is still under way here, so this call must return without starting the
    // passes again. Otherwise this manager's release would be entered a second time.
    SingletonComponent<>::ReleaseSingletons();
  }
};

// Managers whose release fails: with a std::exception, or with a value of another type.
template <bool kStd>
[[noreturn]] void FailRelease() {
  // The condition is resolved at compile time, so the two instantiations throw different types: a
  // runtime_error for true, a plain int for false. The int can only be caught by a catch-all
  // handler.
  if constexpr (kStd) throw std::runtime_error("release broke");
  throw 7;
}
// Each value of kStd makes a separate manager class with its own instance and type name, so the
// two failure kinds can be told apart in the log.
template <bool kStd>
class FailingData : public SingletonData<FailingData<kStd>> {
 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override { FailRelease<kStd>(); }
};
template <bool kStd>
class FailingComponent : public SingletonComponent<FailingComponent<kStd>> {
 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override { FailRelease<kStd>(); }
};

class SingletonTest : public testsupport::SingletonWorld {
 protected:
  // The base set-up runs first, so lines traced while the world is prepared are dropped by the
  // clear. The switches are static and would carry a failure chosen by one test into the next.
  void SetUp() override {
    SingletonWorld::SetUp();
    trace().clear();
    Alpha::init_result = Beta::init_result = Gamma::init_result = true;
    DataX::fail_inits = DataY::fail_inits = DataZ::fail_inits = 0;
  }
};

TEST_F(SingletonTest, FirstInstanceCreatesNamedObjectUnderNewRoot) {
  // The root must not exist yet, or the test would not show that the first Instance call creates
  // it.
  ASSERT_FALSE(SingletonComponent<>::DontDestroyParent.present());
  Alpha* a = Alpha::Instance();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->object().name(), "(Singleton)sgt.Alpha");
  engine::SceneObject* root = SingletonComponent<>::DontDestroyParent.get();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "Singletons");
  EXPECT_EQ(root->scene(), world().persistent_scene());
  EXPECT_EQ(a->object().parent(), root);
  EXPECT_EQ(a->awake_count, 1);
  EXPECT_FALSE(a->use_gui_layout);
  ASSERT_EQ(SingletonComponent<>::singletonList.size(), 1u);
  EXPECT_EQ(SingletonComponent<>::singletonList[0].get(), a);
  EXPECT_EQ(Alpha::Instance(), a);
  EXPECT_EQ(a->awake_count, 1);
}

TEST_F(SingletonTest, AdoptsObjectInSceneAndIgnoresLaterCopies) {
  engine::SceneObject* placed = world().create_object("Placed");
  // Adding the component runs its on-creation step, which publishes and registers it.
  Alpha* a = placed->add_component<Alpha>();
  EXPECT_EQ(Alpha::Instance(), a);
  EXPECT_EQ(placed->parent(), SingletonComponent<>::DontDestroyParent.get());
  EXPECT_EQ(a->awake_count, 1);

  // A second component of the same class is left alone: it is not awakened, moved under the root
  // or registered, and the first one stays published.
  engine::SceneObject* second = world().create_object("Second");
  Alpha* b = second->add_component<Alpha>();
  EXPECT_EQ(Alpha::Instance(), a);
  EXPECT_EQ(b->awake_count, 0);
  EXPECT_EQ(second->parent(), nullptr);
  EXPECT_EQ(SingletonComponent<>::singletonList.size(), 1u);
  world().run_frames(2);
  EXPECT_TRUE(engine::Ref<Alpha>(b).present());  // not destroyed either
}

TEST_F(SingletonTest, InstanceFindsUnpublishedObjectWhenPublishedOneIsGone) {
  Alpha* first = Alpha::Instance();
  Alpha* spare = world().create_object("Spare")->add_component<Alpha>();
  // Immediate destruction empties the published reference at once, without waiting for the end of
  // the frame. The next Instance call then has to search the scene, where it finds the spare that
  // was ignored at its creation, and awakens it.
  world().destroy_immediate(&first->object());
  EXPECT_EQ(Alpha::Instance(), spare);
  EXPECT_EQ(spare->awake_count, 1);
  EXPECT_EQ(spare->object().parent(), SingletonComponent<>::DontDestroyParent.get());
}

// For component managers the initialized mark means that the hook has run, not that it succeeded.
// The first Initialize passes on the hook's false; later calls see the mark and return true
// without running it.
TEST_F(SingletonTest, ComponentInitializeRunsHookAtMostOnce) {
  Alpha::init_result = false;
  Alpha* a = Alpha::Instance();
  EXPECT_FALSE(a->isInitialized());
  EXPECT_FALSE(a->Initialize());
  EXPECT_TRUE(a->isInitialized());
  EXPECT_TRUE(a->Initialize());
  EXPECT_TRUE(a->Initialize());
  EXPECT_EQ(a->init_count, 1);
}

// For data managers the mark means success. Of the two failures, creation uses the first and the
// next Initialize the second; the third run succeeds and the last call skips the hook, which makes
// three runs in all.
TEST_F(SingletonTest, DataInitializeRunsAgainUntilItSucceeds) {
  DataX::fail_inits = 2;
  DataX* x = DataX::Instance();  // created, registered and initialized: first failure
  EXPECT_FALSE(x->IsInitialized());
  EXPECT_EQ(DataX::Instance(), x);  // stays published and registered
  EXPECT_FALSE(x->Initialize());
  EXPECT_TRUE(x->Initialize());
  EXPECT_TRUE(x->Initialize());
  EXPECT_EQ(x->init_count, 3);
  EXPECT_EQ(SingletonData<>::singletonList.size(), 1u);
}

// A non-empty error text stops Initialize before the hook. It also takes precedence over the
// initialized mark: the data manager already succeeded on creation, yet Initialize answers false
// once the text is set.
TEST_F(SingletonTest, InitInstanceErrorBlocksInitialize) {
  Alpha* a = Alpha::Instance();
  a->initInstanceError = "broken";
  EXPECT_FALSE(a->Initialize());
  EXPECT_EQ(a->init_count, 0);
  DataY* y = DataY::Instance();
  y->initInstanceError = "broken";
  EXPECT_FALSE(y->Initialize());
  EXPECT_TRUE(y->IsInitialized());  // the first initialization ran on creation
}

TEST_F(SingletonTest, DataInitializationReachingItsOwnInstanceGetsTheSameObject) {
  SelfReaching* s = SelfReaching::Instance();
  EXPECT_EQ(s->seen, s);
  EXPECT_EQ(SingletonData<>::singletonList.size(), 1u);
}

TEST_F(SingletonTest, InitSingletonsStopsAtFirstFailure) {
  Alpha::Instance();
  Beta::Instance();
  Gamma::Instance();
  Beta::init_result = false;
  // The pass follows registration order: Alpha succeeds, Beta fails, and Gamma is not reached.
  // Beta is still marked as initialized, so the second pass gets beyond it and finishes with
  // Gamma.
  EXPECT_FALSE(SingletonComponent<>::InitSingletons());
  EXPECT_TRUE(Alpha::Instance()->isInitialized());
  EXPECT_TRUE(Beta::Instance()->isInitialized());
  EXPECT_FALSE(Gamma::Instance()->isInitialized());
  EXPECT_TRUE(SingletonComponent<>::InitSingletons());  // Beta now answers true without its hook
  EXPECT_EQ(Beta::Instance()->init_count, 1);
}

TEST_F(SingletonTest, ReleaseRunsThreePassesInReverseOrder) {
  // Elements of a braced list are evaluated from left to right, so the managers register as Alpha,
  // Beta, Gamma. Each must be initialized, since only that starts the sequence whose end the first
  // pass records.
  for (auto* m :
       std::vector<SingletonComponent<>*>{Alpha::Instance(), Beta::Instance(), Gamma::Instance()}) {
    EXPECT_TRUE(m->Initialize());
  }
  trace().clear();
  SingletonComponent<>::ReleaseSingletons();
  // Each pass covers all managers before the next begins, so no sequence is running and every
  // manager is disabled by the time the first release hook runs.
  const std::vector<std::string> expected = {
      "stop sgt.Gamma",    "stop sgt.Beta",    "stop sgt.Alpha",
      "disable sgt.Gamma", "disable sgt.Beta", "disable sgt.Alpha",
      "release sgt.Gamma", "release sgt.Beta", "release sgt.Alpha"};
  EXPECT_EQ(trace(), expected);
  EXPECT_TRUE(SingletonComponent<>::singletonList.empty());
  EXPECT_FALSE(SingletonComponent<>::_isProcessing_Release);
}

// Unlike component managers, data managers are released first to last.
TEST_F(SingletonTest, DataReleaseRunsInRegistrationOrder) {
  DataX::Instance();
  DataY::Instance();
  DataZ::Instance();
  trace().clear();
  SingletonData<>::ReleaseSingletons();
  EXPECT_EQ(trace(), (std::vector<std::string>{"release sgt.DataX", "release sgt.DataY",
                                               "release sgt.DataZ"}));
  EXPECT_TRUE(SingletonData<>::singletonList.empty());
  DataX* fresh = DataX::Instance();  // a new object is built on the next access
  EXPECT_EQ(fresh->init_count, 1);
}

// The failing manager sits in the middle of each registry, so an exception that escaped the loop
// would leave a later manager unreleased, whichever direction the loop takes.
TEST_F(SingletonTest, AFailingReleaseIsLoggedAndTheOthersAreStillReleased) {
  struct Case {
    const char* logged;
    void (*make)();  // registers the failing managers between the others
    std::string dataName, componentName;
  };
  const Case cases[] = {
      {"failed: release broke",
       [] {
         FailingData<true>::Instance();
         FailingComponent<true>::Instance()->Initialize();
       },
       engine::type_name<FailingData<true>>(), engine::type_name<FailingComponent<true>>()},
      {"failed with an exception of an unknown type",
       [] {
         FailingData<false>::Instance();
         FailingComponent<false>::Instance()->Initialize();
       },
       engine::type_name<FailingData<false>>(), engine::type_name<FailingComponent<false>>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    // Old log lines are dropped so that a message from the previous case cannot satisfy this one.
    engine::log::clear_recent();
    engine::log::set_echo(false);
    DataX::Instance();
    Alpha::Instance()->Initialize();
    c.make();
    DataY::Instance();
    Beta::Instance()->Initialize();
    trace().clear();
    EXPECT_NO_THROW(SingletonData<>::ReleaseSingletons());
    EXPECT_NO_THROW(SingletonComponent<>::ReleaseSingletons());
    engine::log::set_echo(true);
    std::vector<std::string> released;
    for (const std::string& line : trace()) {
      // The trace also holds stop and disable lines. Only the release lines matter here: data
      // managers forwards, then component managers backwards, with no line from the failing ones.
      if (line.starts_with("release ")) released.push_back(line);
    }
    EXPECT_EQ(released, (std::vector<std::string>{"release sgt.DataX", "release sgt.DataY",
                                                  "release sgt.Beta", "release sgt.Alpha"}));
    EXPECT_TRUE(SingletonData<>::singletonList.empty());
    EXPECT_TRUE(SingletonComponent<>::singletonList.empty());
    EXPECT_FALSE(SingletonComponent<>::_isProcessing_Release);
    EXPECT_TRUE(engine::log::recent_contains("ReleaseSingleton of " + c.dataName + " " + c.logged));
    EXPECT_TRUE(
        engine::log::recent_contains("ReleaseSingleton of " + c.componentName + " " + c.logged));
    world().tick();  // the released objects go at the end of the frame
  }
}

TEST_F(SingletonTest, InstanceFailsWhileForbiddenAndRecoversUnderRenewedRoot) {
  Alpha* old = Alpha::Instance();
  // A Ref does not keep its object alive; it reports whether the object still exists, so it can be
  // checked after the frame that destroys it.
  engine::Ref<engine::SceneObject> old_root = SingletonComponent<>::DontDestroyParent;
  // The flag goes down before the releases, as on a real quit, and stays down afterwards, so
  // Instance keeps failing even when no release is running.
  Singleton::AbleInstance::isAble = false;
  SingletonData<>::ReleaseSingletons();
  SingletonComponent<>::ReleaseSingletons();

  EXPECT_TRUE(Alpha::IsQuitting());
  try {
    Alpha::Instance();
    FAIL() << "Instance must fail while singletons are forbidden";
  } catch (const Singleton::InstanceError& e) {
    EXPECT_STREQ(e.what(), "Instance(sgt.Alpha) already destroyed on application quit.");
  }
  // The old root and its objects go at the end of the frame; a fresh root stands already.
  engine::Ref<engine::SceneObject> new_root = SingletonComponent<>::DontDestroyParent;
  ASSERT_TRUE(new_root.present());
  EXPECT_FALSE(new_root == old_root);
  EXPECT_EQ(new_root->child_count(), 0);
  // The reference has to be taken while the old object still exists. After the tick the raw
  // pointer dangles and only the reference may be asked.
  engine::Ref<Alpha> old_ref(old);
  world().tick();
  EXPECT_FALSE(old_root.present());
  EXPECT_FALSE(old_ref.present());

  // Raising the flag is enough to recover: the next access builds a new, uninitialized manager
  // under the root that already stands.
  Singleton::AbleInstance::isAble = true;
  Alpha* fresh = Alpha::Instance();
  EXPECT_EQ(fresh->object().parent(), new_root.get());
  EXPECT_EQ(fresh->awake_count, 1);
  EXPECT_FALSE(fresh->isInitialized());
}

// Here the global flag stays up, so it is the running release alone that forbids component
// managers. Releaser was never initialized, yet its release hook runs, unlike on application quit.
TEST_F(SingletonTest, InstanceFailsWhileReleaseRunsAndDataSingletonsStillWork) {
  Releaser::Instance();
  engine::log::clear_recent();
  SingletonComponent<>::ReleaseSingletons();
  // The data manager made during the release is registered; the forbidden access was logged.
  ASSERT_EQ(SingletonData<>::singletonList.size(), 1u);
  EXPECT_EQ(SingletonData<>::singletonList[0], DataZ::Instance());
  EXPECT_TRUE(
      engine::log::recent_contains("Instance(sgt.Alpha) already destroyed on application quit."));
  EXPECT_FALSE(SingletonComponent<>::_isProcessing_Release);
}

TEST_F(SingletonTest, NestedReleaseDoesNothing) {
  Nester::Instance();
  Alpha::Instance();
  trace().clear();
  SingletonComponent<>::ReleaseSingletons();
  // Nester registered first and is therefore released last, exactly once. There are no stop lines
  // because nothing was initialized, and Nester does not trace its disabling.
  EXPECT_EQ(trace(),
            (std::vector<std::string>{"disable sgt.Alpha", "release sgt.Alpha", "release Nester"}));
}

TEST_F(SingletonTest, ApplicationQuitReleasesOnlyInitializedManagers) {
  Alpha* a = Alpha::Instance();
  Beta* b = Beta::Instance();
  ASSERT_TRUE(a->Initialize());
  trace().clear();
  world().quit();
  // Alpha released its state; Beta never initialized. Both stay in the registry.
  EXPECT_EQ(trace(), (std::vector<std::string>{"release sgt.Alpha", "disable sgt.Alpha",
                                               "stop sgt.Alpha", "disable sgt.Beta"}));
  EXPECT_EQ(SingletonComponent<>::singletonList.size(), 2u);
  (void)b;
}

}  // namespace sgt
