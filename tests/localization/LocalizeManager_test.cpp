// Loading the language tables in both stages, switching languages, fonts and the services the
// lower layers reach.

#include "localization/LocalizeManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Localize.h"
#include "core/Utils_Text.h"
#include "engine/base/log.h"
#include "engine/ui/font.h"
#include "localization/LocalizeFixture.h"
#include "model/DataStorage/Environment.h"

namespace {

using loctest::LocalizeWorld;

// Drives the manager through its loading stages: Initialize reads the common table, InitLocalize
// replaces it with the server or built-in tables, and LoadFont or ChangeLocale brings in the
// fonts. Where the language matters, a test stores it or sets the account's before the load,
// prepares resources or bank tables, and then reads texts, fonts and the number of change events.
// That number tells a real reload from a call that did nothing.
class LocalizeLoad : public LocalizeWorld {
 protected:
  void SetUp() override {
    // The base set-up comes first: it creates the temporary folder that StandardResources writes
    // into.
    LocalizeWorld::SetUp();
    StandardResources();
    events_ = Localize::OnChangeEvent.add([this] { ++events; });
  }
  // Change events seen since set-up, or since a test put it back to 0.
  int events = 0;
  engine::Connection events_;
};

TEST_F(LocalizeLoad, StartUpLoadsTheCommonTableInTheStoredLanguage) {
  StoreLanguage(LocaleLanguageType::Korean);
  // The language is read from the settings store here, so it must be stored before this call.
  ASSERT_TRUE(Manager().Initialize());
  EXPECT_EQ(Manager().currentLocaleType(), LocaleLanguageType::Korean);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(Manager().GetLocalizeStr("ui_common_ok"), "확인");
  // Keys are folded to lower case when loaded and when looked up; IsExistKey does not fold.
  EXPECT_EQ(Manager().GetLocalizeStr("UI_COMMON_TITLE"), "제목");
  EXPECT_TRUE(Manager().IsExistKey("ui_common_title"));
  EXPECT_FALSE(Manager().IsExistKey("UI_Common_Title"));
  EXPECT_EQ(Manager().GetLocalizeStr("ui_Missing_Key"), "ui_Missing_Key");
  EXPECT_EQ(Manager().GetFont(LocalizeManager::FontSymbol::Font_Default), nullptr)
      << "start-up loads no fonts";
}

TEST_F(LocalizeLoad, TheServerTableReplacesTheCommonOneAfterLogin) {
  StoreLanguage(LocaleLanguageType::English);
  Manager().Initialize();
  Bank("LangEN.csv",
       "Key,Value\nstring,string\n"
       "ui_hello,Hello <%1%>\nUI_Hello,Hi <%1%>\nui_bye,Bye\n");
  Bank("Prohibit.csv", "Value\nstring\nbad\n");
  Manager().InitLocalize(false);
  Manager().LoadFont(false);
  // One event comes from Initialize and one from InitLocalize; LoadFont announces nothing.
  EXPECT_EQ(events, 2);
  // Two rows whose keys differ in case: one entry, the later row's text.
  EXPECT_EQ(Manager().GetLocalizeStr("ui_hello", {"Ann"}), "Hi Ann");
  EXPECT_EQ(Manager().GetLocalizeStr("ui_bye"), "Bye");
  EXPECT_EQ(Manager().GetLocalizeStr("ui_common_ok"), "ui_common_ok") << "the common table is gone";
  EXPECT_EQ(Manager().FilterWords(), (std::vector<std::string>{"bad"}));
  ASSERT_NE(Manager().GetFont(LocalizeManager::FontSymbol::Font_Chat), nullptr);
  EXPECT_EQ(Manager().GetFont(LocalizeManager::FontSymbol::Font_Chat)->name(), "EnChat");
}

TEST_F(LocalizeLoad, BuiltInTablesAreReadInTheirOrderAndARepeatedKeyEndsTheLoad) {
  DefineManager::CsvMode = DefineManager::CSV_MODE::CSV_BUILTIN;
  // The mode and this flag are set together, so the tables come from the "BalanceData/" resources
  // and not from the bank.
  source_->builtin = true;
  StoreLanguage(LocaleLanguageType::Korean);
  Resource("BalanceData/LangBounty.csv",
           "key,KR,EN\nstring,string,string\nbounty_a,현상금,Bounty\n");
  Resource("BalanceData/LangCommon.csv", "key,KR,EN\nstring,string,string\ncommon_a,공통,Common\n");
  // The third table repeats a key of the first: the load ends there, the fourth stays unread.
  Resource("BalanceData/LangContentDescription.csv",
           "key,KR,EN\nstring,string,string\ndesc_a,설명,Desc\nBOUNTY_A,또,Again\n");
  Resource("BalanceData/LangContentStory.csv",
           "key,KR,EN\nstring,string,string\nstory_a,이야기,Story\n");
  // Clears earlier messages, so the ones checked below come from this load.
  engine::log::clear_recent();
  Manager().InitLocalize(false);
  EXPECT_EQ(Manager().GetLocalizeStr("bounty_a"), "현상금");
  EXPECT_EQ(Manager().GetLocalizeStr("common_a"), "공통");
  EXPECT_EQ(Manager().GetLocalizeStr("story_a"), "story_a");
  // BOUNTY_A folds to bounty_a, which the first table already holds, and it is the second data row
  // of its file. Built-in tables refuse such a repeat, while in a server table the later row wins.
  EXPECT_TRUE(engine::log::recent_contains("LangContentDescription.csv row 2"))
      << "the failure names the file and row";
  EXPECT_FALSE(engine::log::recent_contains("또")) << "never a text";
  EXPECT_EQ(events, 1) << "a failed load still announces the change";
}

TEST_F(LocalizeLoad, AFailedServerTableLeavesTheFilterListEmpty) {
  StoreLanguage(LocaleLanguageType::English);
  Bank("LangEN.csv", "Key,Text\nstring,string\nui_a,A\n");  // no "Value" column
  Bank("Prohibit.csv", "Value\nstring\nbad\n");
  // The word table itself is valid and holds "bad", so the empty list below comes from the failed
  // language table alone.
  Manager().InitLocalize(false);
  EXPECT_EQ(Manager().GetLocalizeStr("ui_a"), "ui_a");
  EXPECT_TRUE(Manager().FilterWords().empty());
}

TEST_F(LocalizeLoad, GlobalReadsTheEnglishTables) {
  StoreLanguage(LocaleLanguageType::Global);
  Bank("LangEN.csv", "Key,Value\nstring,string\nui_a,English A\n");
  // No "Prohibit.csv" is banked here, and the texts are available all the same.
  Manager().InitLocalize(false);
  // Only the table is borrowed from English; the selected language stays Global.
  EXPECT_EQ(Manager().currentLocaleType(), LocaleLanguageType::Global);
  EXPECT_EQ(Manager().GetLocalizeStr("ui_a"), "English A");
}

TEST_F(LocalizeLoad, ChangingTheLanguageReloadsOnlyWhenNeededOrForced) {
  StoreLanguage(LocaleLanguageType::Korean);
  Manager().Initialize();
  // Drops the event of Initialize, so the counts below belong to the language changes alone.
  events = 0;
  // The second argument asks for the change event and the third forces a reload of the language
  // already loaded.
  Manager().ChangeLocale(LocaleLanguageType::Korean, true, false, true);
  EXPECT_EQ(events, 0) << "the loaded language, not forced: nothing";
  Manager().ChangeLocale(LocaleLanguageType::Korean, true, true, true);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(Manager().GetLocalizeStr("ui_common_ok"), "확인");
  // Initialize loads no fonts, so this one was loaded by the forced change.
  ASSERT_NE(Manager().GetFont(LocalizeManager::FontSymbol::Font_Default), nullptr);

  // Not forced, but English differs from the loaded Korean, so the texts are read again.
  Manager().ChangeLocale(LocaleLanguageType::English, false, false, true);
  EXPECT_EQ(events, 1) << "no event when not asked";
  EXPECT_EQ(Manager().GetLocalizeStr("ui_common_ok"), "OK");

  // The option store switches through the installed service, forced.
  DataStorage::Option_Game::SaveLanguage(LocaleLanguageType::English, false, true);
  // English is already loaded, so the count can only go from 1 to 2 if the option store's switch
  // is forced.
  EXPECT_EQ(events, 2);
}

TEST_F(LocalizeLoad, AnOutOfRangeLanguageTakesTheAccountsOne) {
  struct Case {
    const char* account;
    LocaleLanguageType request;
    LocaleLanguageType selected;
  };
  const Case cases[] = {
      {"JP", LocaleLanguageType::End, LocaleLanguageType::Japanese},
      {"KR", LocaleLanguageType::Unknown, LocaleLanguageType::Korean},
      {"TH", LocaleLanguageType::End, LocaleLanguageType::Thai},
      // VI and the codes after it read as English, unlike the option store's conversion.
      {"VI", LocaleLanguageType::End, LocaleLanguageType::English},
      {"BR", LocaleLanguageType::Unknown, LocaleLanguageType::English},
      {"nonsense", LocaleLanguageType::End, LocaleLanguageType::English},
  };
  for (const Case& c : cases) {
    // The account's code has to be in place before the request, because End and Unknown name no
    // language and the choice falls back to this code: "JP" with End selects Japanese.
    AccountLanguage(c.account);
    Manager().ChangeLocale(c.request, true, true, true);
    EXPECT_EQ(Manager().currentLocaleType(), c.selected) << c.account;
  }
}

TEST_F(LocalizeLoad, ALanguageWithoutFontsHasNoTexts) {
  StoreLanguage(LocaleLanguageType::English);
  Manager().Initialize();
  // The font list has rows for EN and KR only, and the common table has columns for the same two.
  // French is still selected, and the English texts loaded before are gone, so a lookup returns
  // the key.
  Manager().ChangeLocale(LocaleLanguageType::French, true, false, true);
  EXPECT_EQ(Manager().currentLocaleType(), LocaleLanguageType::French);
  EXPECT_EQ(Manager().GetLocalizeStr("ui_common_ok"), "ui_common_ok");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Manager().GetFont(static_cast<LocalizeManager::FontSymbol>(i)), nullptr) << i;
  }
}

TEST_F(LocalizeLoad, FontNamesDropTheirExtensionAndAnEmptyNameSharesThePreviousFont) {
  StoreLanguage(LocaleLanguageType::Korean);
  Manager().Initialize();
  Manager().LoadFont(true);
  const auto name = [&](LocalizeManager::FontSymbol s) {
    engine::ui::Font* f = Manager().GetFont(s);
    return f ? f->name() : std::string("none");
  };
  using S = LocalizeManager::FontSymbol;
  EXPECT_EQ(name(S::Font_Default), "KrRegular");
  // The Korean row leaves Font_Number empty, so it takes the font of the column before it.
  // Comparing pointers shows that both symbols share one object.
  EXPECT_EQ(Manager().GetFont(S::Font_Number), Manager().GetFont(S::Font_Default));
  EXPECT_EQ(name(S::Font_Influence), "KrInfluence");
  EXPECT_EQ(name(S::Font_Chat), "KrChat");
  EXPECT_EQ(name(S::Font_Bold), "Kr-Bold");
  // The family comes from the content of the font file, which StandardResources fills with
  // "Kr-Bold Sans", while the name comes from the file name.
  EXPECT_EQ(Manager().GetFont(S::Font_Bold)->family(), "Kr-Bold Sans");
  // End is no font of its own, and asking for it gives null.
  EXPECT_EQ(Manager().GetFont(S::End), nullptr);
}

TEST_F(LocalizeLoad, BeforeAnyLanguageAMissIsEmpty) {
  EXPECT_EQ(Manager().currentLocaleType(), LocaleLanguageType::Unknown);
  // With no language selected a miss gives an empty text; the key is shown as itself only once a
  // language is selected.
  EXPECT_EQ(Manager().GetLocalizeStr("ui_common_ok"), "");
  engine::ui::Text* t = world().create_object("Label")->add_component<engine::ui::Text>();
  t->set_text("before");
  Manager().ApplyLocalizeToTarget(t, "ui_common_ok");
  // The miss overwrites the label: "before" is replaced by the empty text, not left standing.
  EXPECT_EQ(t->text(), "");
  Manager().ApplyLocalizeToTarget(nullptr, "ui_common_ok");  // no label: nothing
}

TEST_F(LocalizeLoad, KeysShownAsThemselvesAreKeptOnceAsWrittenWhileALanguageIsSelected) {
  using Keys = std::set<std::string, std::less<>>;
  EXPECT_EQ(Manager().GetLocalizeStr("ui_before_language"), "");
  EXPECT_TRUE(Manager().MissedKeys().empty()) << "nothing is shown before a language";
  StoreLanguage(LocaleLanguageType::English);
  ASSERT_TRUE(Manager().Initialize());
  EXPECT_EQ(Manager().GetLocalizeStr("UI_COMMON_OK"), "OK");
  EXPECT_EQ(Manager().GetLocalizeStr("ui_Missing_Key"), "ui_Missing_Key");
  EXPECT_EQ(Manager().GetLocalizeStr("ui_Missing_Key"), "ui_Missing_Key");
  engine::ui::Text* t = world().create_object("Label")->add_component<engine::ui::Text>();
  Manager().ApplyLocalizeToTarget(t, "ui_label_missing");
  Manager().ApplyLocalizeToTarget(t, "ui_common_title");
  // UI_COMMON_OK and ui_common_title were found, so they are not listed. The key asked for twice
  // is one entry in its written case, and a miss through a label counts like a direct one.
  EXPECT_EQ(Manager().MissedKeys(), (Keys{"ui_Missing_Key", "ui_label_missing"}));
  // A client asking for endless new texts keeps a bounded list.
  for (size_t i = 0; i < LocalizeManager::kMissedKeysKept + 5; ++i)
    Manager().GetLocalizeStr("ui_generated_" + std::to_string(i));
  // Two keys were already listed and five more than the limit were asked for, yet the size stops
  // exactly at the limit.
  EXPECT_EQ(Manager().MissedKeys().size(), LocalizeManager::kMissedKeysKept);
  Manager().ClearMissedKeys();
  EXPECT_TRUE(Manager().MissedKeys().empty());
}

TEST_F(LocalizeLoad, TheLowerLayersReachTheManagerThroughTheirHooks) {
  StoreLanguage(LocaleLanguageType::English);
  Manager().Initialize();
  engine::ui::Text* t = world().create_object("Label")->add_component<engine::ui::Text>();
  // The call goes through a hook set by InstallServices, so this layer needs no direct use of the
  // manager.
  Utils::SetLocalizeString(t, "UI_COMMON_OK");
  EXPECT_EQ(t->text(), "OK");
  EXPECT_EQ(Localize::TextOrKey("ui_missing"), "ui_missing");
  EXPECT_TRUE(Localize::IsEnglish());
  Localize::ApplyToTarget(*t, "ui_common_title", {});
  EXPECT_EQ(t->text(), "Title");
  // Null because Initialize loads no fonts, not because the hook is missing.
  EXPECT_EQ(Localize::GetFont(Localize::FontSymbol::Font_Default), nullptr);

  Singleton::AbleInstance::isAble = false;  // shutting down: no manager can be reached
  // No value at all, unlike a missing key, which TextOrKey answers with the key.
  EXPECT_EQ(Localize::Text("ui_common_ok"), std::nullopt);
  DataStorage::Environment::ApplyLocale(LocaleLanguageType::Korean, false, false);
  // Must be set back before Manager() is used again. The language is still English, so the request
  // for Korean made in between had no effect.
  Singleton::AbleInstance::isAble = true;
  EXPECT_EQ(Manager().currentLocaleType(), LocaleLanguageType::English);
}

TEST_F(LocalizeLoad, ReleasingTheManagerDropsTheListeners) {
  Manager().Initialize();
  // The one listener is the counter added in SetUp.
  EXPECT_EQ(Localize::OnChangeEvent.count(), 1);
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  EXPECT_EQ(Localize::OnChangeEvent.count(), 0);
}

}  // namespace
