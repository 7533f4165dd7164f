// Multicast signals: handler order and identity, changes made during a raise, destroyed targets
// and exceptions.

#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// A plain (non-object) handler target.
struct Listener {
  std::string name;
  Calls* calls;
  void on(int v) { calls->push_back(name + std::to_string(v)); }
  void other(int v) { calls->push_back(name + ".other" + std::to_string(v)); }
};

class Signals : public ::testing::Test {
 protected:
  Signal<int> sig;
  Calls calls;
  Listener a{"a", &calls};
  Listener b{"b", &calls};

  Calls raise(int v) {
    calls.clear();
    sig.raise(v);
    return calls;
  }
};

TEST_F(Signals, HandlersRunInAddOrderAndTwiceWhenAddedTwice) {
  sig.add(&a, &Listener::on);
  sig.add([this](int v) { calls.push_back("fn" + std::to_string(v)); });
  sig.add(&b, &Listener::on);
  sig.add(&a, &Listener::on);
  EXPECT_EQ(sig.count(), 4);
  EXPECT_EQ(raise(7), (Calls{"a7", "fn7", "b7", "a7"}));
}

TEST_F(Signals, RemoveDropsTheLastAddedEqualHandlerOnly) {
  sig.add(&a, &Listener::on);
  sig.add(&b, &Listener::on);
  sig.add(&a, &Listener::other);  // same target, another method: a different handler
  sig.add(&a, &Listener::on);

  sig.remove(&a, &Listener::on);
  EXPECT_EQ(raise(1), (Calls{"a1", "b1", "a.other1"}));
  sig.remove(&a, &Listener::on);
  EXPECT_EQ(raise(2), (Calls{"b2", "a.other2"}));
  sig.remove(&a, &Listener::on);  // absent: nothing happens
  EXPECT_EQ(raise(3), (Calls{"b3", "a.other3"}));
  EXPECT_EQ(sig.count(), 2);
}

// The idiom that guarantees a single registration, whether or not one existed.
TEST_F(Signals, RemoveThenAddLeavesOneCopy) {
  for (int before : {0, 1}) {
    SCOPED_TRACE(before);
    sig.clear();
    for (int i = 0; i < before; ++i) sig.add(&a, &Listener::on);
    sig.remove(&a, &Listener::on);
    sig.add(&a, &Listener::on);
    EXPECT_EQ(raise(5), (Calls{"a5"}));
  }
}

// ends_with names the last handler only, in either member form: exactly when "remove, then add"
// of it leaves the raise as it was; add_last raises as that pair does.
TEST_F(Signals, EndsWithNamesTheLastHandlerOnly) {
  struct Case {
    const char* what;
    std::function<void()> fill;
    bool endsWithA;
  };
  const Case cases[] = {
      {"none", [] {}, false},
      {"a alone", [this] { sig.add(&a, &Listener::on); }, true},
      {"a fixed at compile time", [this] { sig.add<&Listener::on>(&a); }, true},
      {"a, then b",
       [this] {
         sig.add(&a, &Listener::on);
         sig.add(&b, &Listener::on);
       },
       false},
      {"a's other method last",
       [this] {
         sig.add(&a, &Listener::on);
         sig.add(&a, &Listener::other);
       },
       false},
      {"a callable last",
       [this] {
         sig.add(&a, &Listener::on);
         sig.add([this](int) { calls.push_back("fn"); });
       },
       false},
      {"b, then a",
       [this] {
         sig.add(&b, &Listener::on);
         sig.add(&a, &Listener::on);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sig.clear();
    c.fill();
    EXPECT_EQ(sig.ends_with(&a, &Listener::on), c.endsWithA);
    const Calls before = raise(1);
    sig.remove(&a, &Listener::on);
    sig.add(&a, &Listener::on);
    const Calls removedThenAdded = raise(1);
    EXPECT_EQ(removedThenAdded == before, c.endsWithA);
    // add_last is the pair in one.
    sig.clear();
    c.fill();
    sig.add_last(&a, &Listener::on);
    EXPECT_EQ(raise(1), removedThenAdded);
  }
}

// A method fixed at compile time (add<&M>) is the same handler as one added by pointer: it runs
// in add order, with its arguments, and either form of remove drops either form.
TEST_F(Signals, AMethodFixedAtCompileTimeIsTheSameHandlerAsOneAddedByPointer) {
  sig.add<&Listener::on>(&a);
  sig.add(&b, &Listener::on);
  sig.add<&Listener::other>(&a);
  EXPECT_EQ(raise(4), (Calls{"a4", "b4", "a.other4"}));

  sig.add(&a, &Listener::on);
  sig.remove(&a, &Listener::on);  // the last added, by pointer
  EXPECT_EQ(raise(5), (Calls{"a5", "b5", "a.other5"}));
  sig.remove(&a, &Listener::on);  // the fixed one
  sig.remove(&a, &Listener::other);
  EXPECT_EQ(raise(6), (Calls{"b6"}));

  // Remove, then add: one copy, whichever form was there before.
  sig.add<&Listener::on>(&b);
  sig.remove(&b, &Listener::on);
  sig.remove(&b, &Listener::on);
  sig.add<&Listener::on>(&b);
  EXPECT_EQ(raise(7), (Calls{"b7"}));
}

TEST_F(Signals, ConnectionRemovesItsOwnCallable) {
  auto fn = [this](int v) { calls.push_back("fn" + std::to_string(v)); };
  const Connection first = sig.add(fn);
  const Connection second = sig.add(fn);
  sig.add(&a, &Listener::on);
  EXPECT_NE(first, second);

  sig.remove(first);
  EXPECT_EQ(raise(1), (Calls{"fn1", "a1"}));
  sig.remove(first);         // already gone
  sig.remove(Connection{});  // the empty connection names nothing
  EXPECT_EQ(raise(2), (Calls{"fn2", "a2"}));
  sig.remove(second);
  EXPECT_EQ(raise(3), (Calls{"a3"}));
}

TEST_F(Signals, ChangesDuringARaiseApplyFromTheNextRaise) {
  sig.add([&](int v) {
    calls.push_back("first" + std::to_string(v));
    if (v == 1) {
      sig.remove(&b, &Listener::on);
      sig.add([&](int w) { calls.push_back("late" + std::to_string(w)); });
    }
  });
  sig.add(&b, &Listener::on);

  EXPECT_EQ(raise(1), (Calls{"first1", "b1"}));  // removed meanwhile, still runs this time
  EXPECT_EQ(raise(2), (Calls{"first2", "late2"}));
}

TEST_F(Signals, RaisesNest) {
  sig.add([&](int v) {
    calls.push_back("outer" + std::to_string(v));
    if (v == 1) sig.raise(2);
  });
  sig.add(&a, &Listener::on);
  EXPECT_EQ(raise(1), (Calls{"outer1", "outer2", "a2", "a1"}));
}

// A copy starts with the same handlers; after that, each signal's changes are its own.
TEST_F(Signals, ACopyAndItsOriginalChangeApart) {
  sig.add(&a, &Listener::on);
  Signal<int> copy = sig;
  copy.add(&b, &Listener::on);
  sig.remove(&a, &Listener::on);
  sig.add(&b, &Listener::other);
  EXPECT_EQ(raise(1), (Calls{"b.other1"}));
  calls.clear();
  copy.raise(2);
  EXPECT_EQ(calls, (Calls{"a2", "b2"}));
}

// A handler may destroy the signal that runs it, also after changing it (which copies the
// entries the raise walks): the raise ends with the handlers it began with.
TEST_F(Signals, ARaiseOutlivesItsSignal) {
  for (bool changed : {false, true}) {
    SCOPED_TRACE(changed);
    calls.clear();
    auto owned = std::make_unique<Signal<int>>();
    owned->add([&](int v) {
      calls.push_back("first" + std::to_string(v));
      if (changed) owned->remove(&a, &Listener::on);
      owned.reset();
    });
    owned->add(&a, &Listener::on);
    owned->raise(1);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(calls, (Calls{"first1", "a1"}));
  }
}

// Copies changed in turn, each while another still shares its handlers: every signal keeps its
// own, and each block of entries is let go of once (the address sanitizer checks the memory).
TEST_F(Signals, CopiesChangedInTurnKeepTheirHandlersApart) {
  sig.add(&a, &Listener::on);
  auto copy = std::make_unique<Signal<int>>(sig);
  sig.add(&b, &Listener::on);  // leaves the first entries to the copy
  {
    Signal<int> second = *copy;
    copy->add(&b, &Listener::other);  // leaves them to the second copy
    calls.clear();
    second.raise(1);
    EXPECT_EQ(calls, (Calls{"a1"}));
  }
  calls.clear();
  copy->raise(2);
  EXPECT_EQ(calls, (Calls{"a2", "b.other2"}));
  copy.reset();
  EXPECT_EQ(raise(3), (Calls{"a3", "b3"}));
  sig.add(&a, &Listener::other);
  EXPECT_EQ(raise(4), (Calls{"a4", "b4", "a.other4"}));
}

// A handler that takes itself off during its raise, raise after raise (the signal copies the
// entries the raise walks, into the same room from the second time on): each raise runs the
// handlers it began with, and a callable taken off goes when its raise ends.
TEST_F(Signals, AHandlerTakenOffDuringItsRaiseGoesWhenTheRaiseEnds) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    auto token = std::make_shared<int>(round);
    const std::weak_ptr<int> alive = token;
    Connection self;
    self = sig.add([this, &self, token](int v) {
      calls.push_back("once" + std::to_string(v));
      sig.remove(self);
    });
    sig.add(&a, &Listener::on);
    token.reset();
    const std::string r = std::to_string(round);
    EXPECT_EQ(raise(round), (Calls{"once" + r, "a" + r}));
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(raise(9), (Calls{"a9"}));
    sig.remove(&a, &Listener::on);
  }
}

TEST_F(Signals, AnExceptionStopsTheRaiseAndReachesTheRaiser) {
  sig.add(&a, &Listener::on);
  const Connection thrower = sig.add([](int) { throw std::runtime_error("handler failed"); });
  sig.add(&b, &Listener::on);
  calls.clear();
  EXPECT_THROW(sig.raise(1), std::runtime_error);
  EXPECT_EQ(calls, (Calls{"a1"}));
  sig.remove(thrower);
  EXPECT_EQ(raise(2), (Calls{"a2", "b2"}));  // the signal is still usable
}

class Receiver : public Component {
 public:
  explicit Receiver(Calls* calls) : calls_(calls) {}
  void on(int v) { calls_->push_back("receiver" + std::to_string(v)); }

 private:
  Calls* calls_;
};

class SignalTargets : public testing::Harness {};

// A handler bound to a component stops running (and counting) once the component is destroyed;
// a deferred destroy counts from the destroy pass.
TEST_F(SignalTargets, DestroyedComponentHandlersAreSkipped) {
  Calls calls;
  Signal<int> sig;
  SceneObject* o = world().create_object("o");
  auto* kept = o->add_component<Receiver>(&calls);
  auto* doomed = world().create_object("p")->add_component<Receiver>(&calls);
  sig.add(doomed, &Receiver::on);
  sig.add(kept, &Receiver::on);
  ASSERT_EQ(sig.count(), 2);

  world().destroy(doomed);
  sig.raise(1);
  EXPECT_EQ(calls.size(), 2u);
  tick();
  EXPECT_EQ(sig.count(), 1);
  calls.clear();
  sig.raise(2);
  EXPECT_EQ(calls, (Calls{"receiver2"}));

  world().destroy_immediate(o);
  EXPECT_EQ(sig.count(), 0);
  EXPECT_TRUE(sig.empty());
  calls.clear();
  sig.raise(3);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class BoundSignals : public testing::Harness {};

TEST_F(BoundSignals, AHandlerBoundToAnObjectStopsWithIt) {
  Signal<int> sig;
  Calls calls;
  SceneObject* o = world().create_object("o");
  auto* owner = o->add_component<testing::Recorder>();
  sig.add_for(owner, [&calls](int v) { calls.push_back("owned" + std::to_string(v)); });
  sig.add([&calls](int v) { calls.push_back("free" + std::to_string(v)); });
  sig.raise(1);
  world().destroy_immediate(o);
  EXPECT_EQ(sig.count(), 1);
  sig.raise(2);
  EXPECT_EQ(calls, (Calls{"owned1", "free1", "free2"}));
}

TEST_F(BoundSignals, AScopedConnectionRemovesItsHandlerAndOutlivesItsSignalSafely) {
  Calls calls;
  auto sig = std::make_unique<Signal<int>>();
  {
    ScopedConnection c = sig->add_scoped([&calls](int v) { calls.push_back(std::to_string(v)); });
    ScopedConnection moved = std::move(c);  // the handler goes with the last owner
    sig->raise(1);
  }
  sig->raise(2);
  EXPECT_EQ(sig->count(), 0);
  ScopedConnection late = sig->scoped(sig->add([&calls](int) { calls.push_back("late"); }));
  sig.reset();  // the signal goes first: the connection's end does nothing
  late.reset();
  EXPECT_EQ(calls, (Calls{"1"}));
}

// Counts its copies.
struct Payload {
  int* copies;
  explicit Payload(int* c) : copies(c) {}
  Payload(const Payload& o) : copies(o.copies) { ++*copies; }
};

TEST_F(BoundSignals, ARaiseHandsItsArgumentsToEveryHandlerWithoutCopies) {
  int copies = 0;
  Signal<Payload> sig;
  struct Member {
    int seen = 0;
    void on(const Payload&) { ++seen; }
  } member;
  int seen = 0;
  for (int i = 0; i < 3; ++i) sig.add([&seen](const Payload&) { ++seen; });
  sig.add(&member, &Member::on);
  sig.raise(Payload(&copies));
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(member.seen, 1);
  EXPECT_EQ(copies, 0);
}

}  // namespace
}  // namespace engine
