// Hooks: the registry sees every hook with its name and declaring file, and tells installed hooks
// from empty and defaulted ones.

#include "engine/core/hook.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
namespace {

// The registry's entry of that name, if any.
const HookEntry* Find(std::string_view name) {
  for (const HookEntry* h : hooks())
    if (h->name() == name) return h;
  return nullptr;
}

std::optional<bool> InstalledOf(std::string_view name) {
  const HookEntry* h = Find(name);
  return h ? std::optional<bool>(h->installed()) : std::nullopt;
}

inline Hook<int(int)> Doubler{"HookTest::Doubler"};

TEST(Hooks, AFunctionHookIsRegisteredAndInstalledByAssignment) {
  const HookEntry* entry = Find("HookTest::Doubler");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->file(), "engine/core/hook_test.cpp");
  EXPECT_FALSE(entry->installed());
  EXPECT_FALSE(Doubler);

  Doubler = [](int v) { return v * 2; };
  EXPECT_TRUE(entry->installed());
  EXPECT_EQ(Doubler(21), 42);
  // Passed where a std::function is taken, it is the function it holds.
  const std::function<int(int)>& asFunction = Doubler;
  EXPECT_EQ(asFunction(4), 8);

  Doubler = nullptr;
  EXPECT_FALSE(entry->installed());
  EXPECT_FALSE(Doubler);
}

TEST(Hooks, ADefaultAnswersButDoesNotCountAsInstalled) {
  Hook<int()> answer{"HookTest::Answer", [] { return 7; }};
  EXPECT_EQ(answer(), 7);
  EXPECT_EQ(InstalledOf("HookTest::Answer"), false);

  answer = [] { return 9; };
  EXPECT_EQ(InstalledOf("HookTest::Answer"), true);
  answer.set_default([] { return 1; });
  EXPECT_EQ(answer(), 1);
  EXPECT_EQ(InstalledOf("HookTest::Answer"), false);

  // Assigning a hook copies what it holds, a default staying a default.
  Hook<int()> other{"HookTest::Other"};
  other = answer;
  EXPECT_EQ(other(), 1);
  EXPECT_EQ(InstalledOf("HookTest::Other"), false);
  answer = [] { return 3; };
  other = answer;
  EXPECT_EQ(InstalledOf("HookTest::Other"), true);
}

TEST(Hooks, AHookLeavesTheRegistryWithItsObject) {
  {
    Hook<void()> scoped{"HookTest::Scoped"};
    EXPECT_NE(Find("HookTest::Scoped"), nullptr);
  }
  EXPECT_EQ(Find("HookTest::Scoped"), nullptr);
  // The others are still listed, sorted by name.
  const std::vector<const HookEntry*> all = hooks();
  EXPECT_NE(Find("HookTest::Doubler"), nullptr);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const HookEntry* a, const HookEntry* b) {
    return a->name() < b->name();
  }));
}

struct Service {
  virtual ~Service() = default;
  virtual int Value() const { return 5; }
};

TEST(Hooks, ASlotHoldsASharedOrAKeptObject) {
  HookSlot<Service> slot{"HookTest::Slot"};
  EXPECT_EQ(InstalledOf("HookTest::Slot"), false);
  EXPECT_EQ(slot.get(), nullptr);

  auto shared = std::make_shared<Service>();
  slot = shared;
  EXPECT_EQ(InstalledOf("HookTest::Slot"), true);
  EXPECT_EQ(slot->Value(), 5);
  EXPECT_EQ(shared.use_count(), 2);

  // A static of the installer's is held without ownership.
  static Service kept;
  slot = &kept;
  EXPECT_EQ(shared.use_count(), 1);
  Service* raw = slot;
  EXPECT_EQ(raw, &kept);
  slot = nullptr;
  EXPECT_FALSE(slot);
  EXPECT_EQ(InstalledOf("HookTest::Slot"), false);

  // A slot made with its layer's own object counts as installed.
  HookSlot<Service> own{"HookTest::Own", &kept};
  EXPECT_EQ(InstalledOf("HookTest::Own"), true);
}

// A snapshot puts back what every hook held, defaults as defaults; a hook gone since is skipped
// and one made since (even at the same place) keeps what it holds.
TEST(Hooks, ASnapshotPutsBackWhatEachHookHeld) {
  Hook<int()> defaulted{"HookTest::SnapDefaulted", [] { return 1; }};
  Hook<int()> installed{"HookTest::SnapInstalled"};
  installed = [] { return 2; };
  Hook<int()> empty{"HookTest::SnapEmpty"};
  static Service kept;
  HookSlot<Service> own{"HookTest::SnapOwn", &kept};
  auto shared = std::make_shared<Service>();
  HookSlot<Service> slot{"HookTest::SnapSlot"};
  slot = shared;
  auto doomed = std::make_optional<Hook<int()>>("HookTest::SnapDoomed");

  const HookSnapshot snapshot;
  defaulted = [] { return 10; };
  installed = nullptr;
  empty = [] { return 30; };
  own = nullptr;
  slot = std::make_shared<Service>();
  doomed.reset();
  Hook<int()> later{"HookTest::SnapLater"};
  later = [] { return 40; };
  // A hook of the same declaration made where a saved one was is another hook.
  doomed.emplace("HookTest::SnapDoomed");
  *doomed = [] { return 50; };

  snapshot.restore();
  EXPECT_EQ(defaulted(), 1);
  EXPECT_EQ(InstalledOf("HookTest::SnapDefaulted"), false);
  EXPECT_EQ(installed(), 2);
  EXPECT_FALSE(empty);
  EXPECT_EQ(own.get(), &kept);
  EXPECT_EQ(slot.get(), shared.get());
  EXPECT_EQ(later(), 40);
  EXPECT_EQ((*doomed)(), 50);
}

// Within a start-up run each hook records the installer that set it, and one that set it again;
// clearing records nothing, and a later run records afresh.
TEST(Hooks, AStartUpRunRecordsWhoSetEachHookAndWhoSetItAgain) {
  Hook<int()> once{"HookTest::RunOnce"};
  Hook<int()> twice{"HookTest::RunTwice"};
  HookSlot<Service> slot{"HookTest::RunSlot"};
  Hook<int()> outside{"HookTest::RunOutside"};
  static Service kept;
  outside = [] { return 0; };  // no run stands: nothing is recorded
  {
    const HookInstallRun run;
    once = [] { return 1; };  // no installer stands: nothing is recorded
    {
      const InstallerScope first("First::Install");
      twice = [] { return 1; };
      slot = &kept;
      {
        const InstallerScope inner("Inner::Install");
        once = [] { return 2; };
      }
      once = nullptr;  // an emptying is no setting
    }
    const InstallerScope second("Second::Install");
    twice = [] { return 2; };
  }
  EXPECT_EQ(once.installer(), "Inner::Install");
  EXPECT_EQ(once.installed_again_by(), "");
  EXPECT_EQ(twice.installer(), "First::Install");
  EXPECT_EQ(twice.installed_again_by(), "Second::Install");
  EXPECT_EQ(slot.installer(), "First::Install");
  EXPECT_EQ(outside.installer(), "");
  twice = [] { return 3; };  // after the run: not recorded
  EXPECT_EQ(twice.installed_again_by(), "Second::Install");

  const HookSnapshot before;
  {
    const HookInstallRun run;
    const InstallerScope again("Second::Install");
    twice = [] { return 4; };
  }
  EXPECT_EQ(twice.installer(), "Second::Install") << "a new run starts the record afresh";
  EXPECT_EQ(twice.installed_again_by(), "");
  before.restore();
  EXPECT_EQ(twice.installer(), "First::Install") << "a snapshot puts the record back too";
  EXPECT_EQ(twice.installed_again_by(), "Second::Install");

  {
    const HookInstallRun outer;
    { const HookInstallRun inner; }
    const InstallerScope scope("After::Inner");
    once = [] { return 5; };
  }
  EXPECT_EQ(once.installer(), "After::Inner") << "the outer run goes on after an inner one";
}

TEST(Hooks, TheDeclaringFileIsTakenFromTheSourceFolderOn) {
  struct Case {
    std::string_view path, file;
  };
  for (const Case& c :
       {Case{"/work/main/src/battle/skills/SkillFX_Base.h", "battle/skills/SkillFX_Base.h"},
        Case{"src/core/Localize.cpp", "core/Localize.cpp"},
        Case{"/home/src/tree/src/ui/a.h", "ui/a.h"},
        Case{"/work/src/tree/tests/ui/a_test.cpp", "ui/a_test.cpp"},
        Case{"/work/mysrc/a.h", "/work/mysrc/a.h"}, Case{"C:\\tree\\src/ui/a.h", "ui/a.h"},
        Case{"a.h", "a.h"}}) {
    EXPECT_EQ(hook_file_of(c.path), c.file) << c.path;
  }
}

}  // namespace
}  // namespace engine
