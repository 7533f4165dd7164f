#pragma once
// The owner of everything language-dependent: the selected language, the table of its texts
// (each compiled once into commands), the word filter of player-written text and the language's
// five fonts. Everything else asks it for texts by key, for fonts by symbol, or listens to
// OnChangeEvent to redraw.
//
// Texts load in two stages: at start-up the built-in common table "LangCommon" (columns "key" and
// one per language code), after login the language's full table, from the server ("Lang<code>.csv"
// with "Key" and "Value", and the filter words of "Prohibit.csv") or, in builds with built-in
// tables, the 25 built-in "Lang<name>.csv" tables. Keys are folded to lower case (ASCII only).
//
// A text may hold commands between "<%" and "%>": a parameter number from 1 ("<%1%>"), another
// text ("<%key:other_key%>"), a Korean particle ("<%kr:가/이%>"), a line break ("<%enter%>"), an
// outline colour for the label ("<%outline:#FF0000%>") and a word picked by the number before it
// ("<%rank:st/nd/rd/th%>"). Faults in texts print markers in the output instead of failing.

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Localize.h"
#include "core/Singleton.h"
#include "core/SlangFinder.h"
#include "engine/base/datetime.h"
#include "engine/base/result.h"
#include "engine/core/object.h"
#include "localization/LocalizeCmd.h"
#include "localization/LocalizeFileData.h"
#include "model/EquipSubType.h"
#include "model/LocaleLanguageType.h"
#include "model/PropertyType.h"
#include "model/battle/BattleEnums.h"
#include "model/content/RankingBoardType.h"
#include "model/content/pvp/TrainningStatusType.h"
#include "model/define/ServerEnums.h"

namespace engine::ui {
class Font;
class Text;
}  // namespace engine::ui

struct Rewards;

// What a loaded file holds, named in code as LocalizeManager::LocaleType (a name table must live
// at namespace scope to be found).
namespace LocalizeManagerEnums {
#define ZK_ENUM_LocalizeManager_LocaleType(X) X(Localize, 0) X(Filtter, 1) X(End, 2)
ENGINE_ENUM(LocaleType, int32_t, ZK_ENUM_LocalizeManager_LocaleType)
}  // namespace LocalizeManagerEnums

class LocalizeManager : public Singleton::Component::SingletonComponent<LocalizeManager> {
 public:
  using FontSymbol = Localize::FontSymbol;
  using LanguageCode = ZKShare::Define::LanguageCode;
  using StatType = Battle::CharacterStatEnums::StatType;

  using LocaleType = LocalizeManagerEnums::LocaleType;

  // Raised after the texts and/or fonts changed (the event the lower layers' labels listen to).
  static constexpr engine::Signal<>& OnChangeEvent = Localize::OnChangeEvent;

  static constexpr LocaleLanguageType DEFAULT_LOCALE_TYPE = LocaleLanguageType::English;
  static constexpr std::string_view LOCALIZE_LIST_FILENAME = "LocalizeList.csv";
  static constexpr std::string_view OPEN_PARAM = "<%";
  static constexpr std::string_view CLOSE_PARAM = "%>";
  // Formatting levels that run normally: the text asked for and four nested texts below it.
  static constexpr int32_t STACK_EXCEPTION_MAX_COUNT = 5;
  // Key commands one lookup runs at any depth; each further one prints its depth marker instead
  // of its text. A text naming other texts several times over (its own key among them) would
  // otherwise grow with the power of the depth limit; with the budget a lookup formats at most
  // this many texts besides its own.
  static constexpr int32_t NESTED_FORMAT_MAX_COUNT = 64;

  // Makes this manager the language service of the layers below it: the text lookup, label
  // formatting and fonts of core/Localize.h and the language switch of the local settings.
  // Start-up calls it once.
  static void InstallServices();

  // ---- Loading and language ----
  // The first load of the texts: the font list when it is still empty, the stored language and
  // its texts (the built-in common table when `_resource`); raises OnChangeEvent. No fonts.
  void InitLocalize(bool _resource);
  // Selects the language and loads its texts as InitLocalize does; no event, no fonts.
  void InitLanguage(LocaleLanguageType type, bool _resource);
  // Switches the language: nothing when it is already selected and not forced; a language outside
  // 0..15 takes the account's; texts (none for a language without a font-list entry) and fonts are
  // reloaded; OnChangeEvent once when asked.
  void ChangeLocale(LocaleLanguageType type, bool _send_event, bool _force, bool _resource);
  LocaleLanguageType currentLocaleType() const { return _selectedLocaleType; }
  void currentLocaleType(LocaleLanguageType value) { ChangeLocale(value, true, false, false); }

  // Loads the five fonts of the selected language from the built-in "Localize/" resources.
  void LoadFont(bool _send_event);
  // The loaded font of the symbol, or none.
  engine::ui::Font* GetFont(FontSymbol symbolType) const;
  // Reads the built-in font list "LOCALIZE/LocalizeList.csv" into the map.
  static void GetFontList(std::map<LanguageCode, LocalizeFileData>& _resultFileListDic);
  static bool IsValidLocaleType(LocaleLanguageType type);
  // The account's language: its code, EN when it names none; VI and the codes after it give
  // English.
  LocaleLanguageType GetServerLanguageType() const;

  // ---- Lookup (keys compared lower-cased) ----
  // The formatted text of the key; a miss gives the key as written, or "" while no language is
  // selected.
  std::string GetLocalizeStr(std::string_view _key, std::span<const std::string> _arg = {});
  std::string GetLocalizeStr(std::string_view _key, const std::vector<std::string>& _arg) {
    return GetLocalizeStr(_key, std::span<const std::string>(_arg));
  }
  // The same, written into the label, whose label commands act on it; nothing without a label.
  void ApplyLocalizeToTarget(engine::ui::Text* _target, std::string_view _key,
                             std::span<const std::string> _arg = {});
  // The compiled commands of the key; none for a missing or empty key.
  const LocalizeCmdList* GetCmdList(std::string_view _key) const;
  // Whether the table holds the key exactly as written (only lower-case keys can be found).
  bool IsExistKey(std::string_view _key) const;
  // The keys asked for, as written, that no table held while a language was selected: shown to
  // the player as themselves. The tour fails a window that shows one. At most kMissedKeysKept.
  const std::set<std::string, std::less<>>& MissedKeys() const { return _missedKeys; }
  void ClearMissedKeys() { _missedKeys.clear(); }
  static constexpr size_t kMissedKeysKept = 4096;

  // ---- Compiling and formatting ----
  // Adds a compiled text under the key; fails when the key is already there.
  engine::Result<void> InitLocalizeCmd(std::string _key, std::string_view _value);
  void InitCmdList(LocalizeCmdList& _list, std::string_view _src);
  // One bracketed command ("<%name:data%>").
  void InitCmd(std::string_view _cmd, std::unique_ptr<LocalizeCmd>& _result);
  void InitCmd(std::string_view _cmd, std::optional<std::string_view> _data,
               std::unique_ptr<LocalizeCmd>& _result);
  void InitCmd_kr(std::string_view _data, std::unique_ptr<LocalizeCmd>& _result);
  void InitCmd_Rank(std::string_view _data, std::unique_ptr<LocalizeCmd>& _result);
  static std::unique_ptr<LocalizeCmd> MakeCmd_Text(std::string _text);
  static std::unique_ptr<LocalizeCmd> MakeCmd_Param(int32_t _param_id);
  std::unique_ptr<LocalizeCmd> MakeCmd_Key(std::string _key);
  static std::unique_ptr<LocalizeCmd> MakeCmd_kr(std::string _param1, std::string _param2);
  static std::unique_ptr<LocalizeCmd> MakeCmd_Enter();
  static std::unique_ptr<LocalizeCmd> MakeCmd_Outline(std::string_view _color);
  static std::unique_ptr<LocalizeCmd> MakeCmd_Rank(std::vector<std::string> _params);
  // Formats a list into a string, one level deeper when called while formatting.
  std::string ParseCommand(const LocalizeCmdList* _cmd_list, std::span<const std::string> _arg);
  // The same onto a label: label commands act on it and the result becomes its text.
  void ApplyCommand(engine::ui::Text& _target, const LocalizeCmdList* _cmd_list,
                    std::span<const std::string> _arg);
  // The current formatting depth: 0 between formattings.
  int32_t StackExceptionCount() const { return _stack_exception_count; }
  // Counts one key command against the current lookup's budget; false once the budget is spent.
  bool TakeNestedFormat();
  // The marker a command prints in place of its output when its text lies too deep or the
  // lookup's budget is spent: "overflow(" and the command's kind, then ")".
  static std::string OverflowMarker(LocalizeCmdType _type);

  // ---- Word filter and name rules ----
  void InitFiltter(const std::vector<std::string>& _data);
  void AddFilter(const std::string& slang);
  static std::string AddAstar(int32_t length);
  // The input with every forbidden word replaced by as many "*" as it has UTF-16 units; at each
  // position the first word of the list that starts there wins.
  std::string GetLocalizeExceptStr(std::string_view inputString);
  // Whether any forbidden word occurs in the input.
  bool HasExceptStringIn(std::string_view input) const;
  // Whether the text may not be a nickname (guild name): a refused character or a forbidden word.
  bool IsLocalizeExceptStr(std::string_view inputString) const;
  bool IsLocalizeExceptStrGuild(std::string_view inputString) const;
  const std::vector<std::string>& FilterWords() const { return _filtterDB; }

  // ---- Names of game values (keys from DefineLocalize, localized without parameters) ----
  std::string GetPropertyName(int32_t _type);
  std::string GetPropertyName(PropertyType _type) {
    return GetPropertyName(engine::to_underlying(_type));
  }
  std::string GetCurrencyName(int32_t _type);
  std::string GetCurrencyName(ZKShare::Define::Currency _type) {
    return GetCurrencyName(engine::to_underlying(_type));
  }
  std::string GetUnitGradeName(int32_t _grade);
  std::string GetEquipGradeName(int32_t _grade);
  std::string GetStatusName(int32_t _type);
  std::string GetStatusName(StatType _type, bool _bIsShort);
  std::string GetHeroStateTypeName(int32_t _type);
  std::string GetHeroStateTypeName(ZKShare::Define::EquipmentType _type) {
    return GetHeroStateTypeName(engine::to_underlying(_type));
  }
  std::string GetEquipTypeName(int32_t _type);
  std::string GetEquipTypeName(EquipSubType _type) {
    return GetEquipTypeName(engine::to_underlying(_type));
  }
  // How long ago a server-time moment was: years, months, days, hours, minutes or seconds.
  std::string GetConvertTimeString(engine::DateTime _time);
  std::string GetTrainningStatusLocalize(TrainningStatusType type, std::string_view value);
  // The localized name of a world-arena tier; "" for a tier outside the table.
  std::string GetTierName(int32_t _nTier);
  // The unit shown after a stat value ("%", "HP/s" or nothing); not localized.
  static std::string GetMeasureString(StatType eType);
  // The title key (not localized) of a faction tower.
  static std::string GetPropertyTowerTitleKey(int32_t _faction);
  // The localized short name of a day of the week, Sunday 0.
  std::string GetDayString(int32_t dayOfWeek);
  // The title key (not localized) of a ranking board.
  static std::string GetRankingBoardTitle(RankingBoardType rankingBoardType);
  std::string GetRewardName(const Rewards& reward);

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override;
  void ReleaseInstance() override;

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  // A compiled text with the load step (file) that added it and the data row it came from.
  struct LocalizeEntry {
    LocalizeCmdList cmds;
    uint32_t file = 0;
    uint32_t row = 0;
  };
  using LocalizeTable = std::unordered_map<std::string, LocalizeEntry, KeyHash, std::equal_to<>>;

  // Loads the texts (and the filter list) of the selected language; the first failure ends it.
  void LoadLocalizeFile_ForInitialize(bool _resource);
  engine::Result<void> LoadLocalizeFile_Impl(LocaleType type, const std::string& file,
                                             bool _resource);
  void LoadFont_Impl();
  // Runs the commands one level deeper than the current formatting, the label commands on the
  // label when there is one; the commands of a text nested too deep print their markers.
  std::string FormatList(const LocalizeCmdList& _cmd_list, std::span<const std::string> _arg,
                         engine::ui::Text* _target);
  void ClearLocale();
  // A text from the table by key (folded in place into the scratch buffer); none on a miss.
  const LocalizeCmdList* Find(std::string_view _key) const;
  // A localized key of a fixed table, "" outside the table.
  template <size_t N>
  std::string FromTable(const std::array<std::string_view, N>& table, int32_t index);

  int32_t _stack_exception_count = 0;
  int32_t _nested_format_count = 0;  // key commands the current lookup has run
  LocaleLanguageType _selectedLocaleType = LocaleLanguageType::Unknown;
  std::map<LanguageCode, LocalizeFileData> _fontListDic;
  LocalizeTable _localizeDic;
  uint32_t _fileSerial = 0;  // counts the text files read, so a key knows which file added it
  std::vector<std::string> _filtterDB;
  SlangWordGroups _filtterGroups;  // the same words grouped for the masking
  std::array<engine::Ref<engine::ui::Font>, 5> _arrFont;
  std::string _tempSB;
  mutable std::string _keyScratch;
  std::set<std::string, std::less<>> _missedKeys;
  void NoteMissedKey(std::string_view _key);
};
