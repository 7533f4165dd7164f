/*
 * Loads the texts of the selected language, compiles each into a list of commands, and formats
 * them by key into strings or onto labels; it also holds the language's fonts and the word filter
 * for names. InstallServices connects other code through function hooks. A language change clears
 * the table, reads and compiles the files, loads the fonts and then raises OnChangeEvent, so
 * listeners meet the finished state. A lookup goes from Find through ParseCommand or ApplyCommand
 * to FormatList, which runs the commands; a key command calls back into the lookup, and shared
 * counters bound that recursion.
 */
#include "localization/LocalizeManager.h"

#include <utility>

#include "account/AccountManager.h"
#include "core/RegularExpression.h"
#include "core/Utils.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/utf16.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "localization/Helper_Localize.h"
#include "model/CLanguageType.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/Option_Game.h"
#include "net/DefineManager.h"
#include "tables/CSVReader.h"
#include "tables/CSVTableReader.h"
#include "tables/rewards/RewardEnvironment.h"

namespace {

// The built-in tables read after login in builds with built-in tables, in load order.
constexpr std::array<std::string_view, 25> kBuiltinTableNames = {
    "Bounty",       "Common",   "ContentDescription",
    "ContentStory", "Dungeon",  "DungeonDialog",
    "Equipment",    "Event",    "FactionBuff",
    "Item",         "NPC",      "PveRanking",
    "Quest",        "RaceGame", "Relation",
    "Run",          "Shop",     "Skill",
    "Story",        "Toast",    "Tooltip",
    "Tutorial",     "UI",       "Unit",
    "UnitDialog"};

// The folder of the built-in fonts.
constexpr std::string_view kFontFolder = "Localize/";

// The enumeration name doubles as a file name part and a column name, so renaming a LanguageCode
// member changes which files and columns are read.
std::string CodeName(ZKShare::Define::LanguageCode code) { return engine::enum_name(code); }

// Keys fold with ASCII lower-casing only, whatever the device's language.
void FoldInPlace(std::string& s) {
  // Bytes outside A to Z stay as they are, which keeps multi-byte UTF-8 characters whole.
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

void FoldInto(std::string& out, std::string_view key) {
  out.assign(key);
  FoldInPlace(out);
}

// The searched text must not be empty: an empty one is found at every position and erases nothing,
// so the loop would not end.
void RemoveAll(std::string& s, std::string_view what) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at))
    s.erase(at, what.size());
}

}  // namespace

// The hooks capture nothing and ask for the instance when they run. Each tests IsQuitting first,
// so that a late call during shutdown does not reach for the manager.
void LocalizeManager::InstallServices() {
  Localize::SetLookup([](std::string_view key,
                         const std::vector<std::string>& params) -> std::optional<std::string> {
    // While the client shuts down the manager is gone; callers keep their own fallback.
    if (IsQuitting()) return std::nullopt;
    // A missing key still yields a value here, the key itself, so a caller's fallback is used
    // during shutdown and not for unknown keys.
    return Instance()->GetLocalizeStr(key, params);
  });
  Localize::SetApplyToTarget(
      [](engine::ui::Text& target, std::string_view key, const std::vector<std::string>& params) {
        if (IsQuitting()) return;
        Instance()->ApplyLocalizeToTarget(&target, key, params);
      });
  Localize::SetFontLookup([](FontSymbol symbol) -> engine::ui::Font* {
    if (IsQuitting()) return nullptr;
    return Instance()->GetFont(symbol);
  });
  Localize::SetEnglishCheck([] {
    return IsQuitting() || Instance()->currentLocaleType() == LocaleLanguageType::English;
  });
  // The currencies' names in the shown language, for the rewards' texts and the not-enough
  // toasts; while the manager is gone they keep the currency's own name.
  RewardEnvironment::CurrencyName = [](ZKShare::Define::Currency currency) {
    return IsQuitting() ? std::string(engine::enum_name(currency))
                        : Instance()->GetCurrencyName(currency);
  };
  DataStorage::Environment::ChangeLocale = [](LocaleLanguageType type, bool force, bool resource) {
    // Not worth failing the option for: the stored language applies at the next start.
    if (IsQuitting()) return;
    Instance()->ChangeLocale(type, true, force, resource);
  };
}

bool LocalizeManager::InitInstance() {
  // FormatList clears this builder but does not replace it, so the space reserved here serves
  // later lookups too.
  _tempSB.reserve(512);
  // With true the load reads the LangCommon table alone; the larger set of tables needs a load
  // with false.
  InitLocalize(true);
  return true;
}

void LocalizeManager::ReleaseInstance() { OnChangeEvent.clear(); }

// ---- Loading and language ----------------------------------------------------------------------

void LocalizeManager::InitLocalize(bool _resource) {
  InitLanguage(DataStorage::Option_Game::LanguageType(), _resource);
  OnChangeEvent.raise();
}

void LocalizeManager::InitLanguage(LocaleLanguageType type, bool _resource) {
  // The font list does not depend on the language and is read once. If reading gave nothing the
  // map is still empty, and the next call tries again.
  if (_fontListDic.empty()) GetFontList(_fontListDic);
  // Set before the load, which derives file and column names from the selected language.
  _selectedLocaleType = type;
  LoadLocalizeFile_ForInitialize(_resource);
}

void LocalizeManager::ChangeLocale(LocaleLanguageType type, bool _send_event, bool _force,
                                   bool _resource) {
  // Choosing the current language again does nothing and raises no event, unless forced.
  if (!_force && type == _selectedLocaleType) return;
  ClearLocale();
  _selectedLocaleType = type;
  // A value outside the valid range is replaced by the language stored with the account.
  if (!IsValidLocaleType(_selectedLocaleType)) _selectedLocaleType = GetServerLanguageType();
  // A language without a row in the font list loads no texts.
  if (_fontListDic.contains(CLanguageType::LanguageTypeToCountryCode(_selectedLocaleType))) {
    LoadLocalizeFile_ForInitialize(_resource);
  }
  // Passes false so that listeners hear of the change once, below, after both texts and fonts have
  // been dealt with.
  LoadFont(false);
  if (_send_event) OnChangeEvent.raise();
}

// Destroys the compiled commands, so a list obtained from GetCmdList must not be kept across a
// language change. While the language is Unknown, a missing key gives an empty text instead of the
// key.
void LocalizeManager::ClearLocale() {
  if (_selectedLocaleType == LocaleLanguageType::Unknown) return;
  _localizeDic.clear();
  for (auto& font : _arrFont) font.reset();
  _selectedLocaleType = LocaleLanguageType::Unknown;
}

bool LocalizeManager::IsValidLocaleType(LocaleLanguageType type) {
  const int32_t v = engine::to_underlying(type);
  return v >= 0 && v <= engine::to_underlying(LocaleLanguageType::Global);
}

LocaleLanguageType LocalizeManager::GetServerLanguageType() const {
  using ZKShare::Define::LanguageCode;
  // A language name that does not parse counts as English.
  const LanguageCode code = Utils::ParseEnum<LanguageCode>(
      AccountManager::Instance()->GetUserData().language, LanguageCode::EN);
  // The codes after TH have no table of their own on the server side of this choice.
  if (engine::to_underlying(code) > engine::to_underlying(LanguageCode::TH))
    return LocaleLanguageType::English;
  return CLanguageType::CountryCodeToLanguageType(code);
}

void LocalizeManager::GetFontList(std::map<LanguageCode, LocalizeFileData>& _resultFileListDic) {
  const std::string path =
      std::string(Helper_Localize::LOCALIZE_PATH) + "/" + std::string(LOCALIZE_LIST_FILENAME);
  // An unreadable list leaves the map as it was.
  const std::optional<std::vector<CSVReader::Row>> rows = CSVReader::Read(path, false);
  if (!rows) return;
  for (const CSVReader::Row& row : *rows) {
    LocalizeFileData data;
    for (int32_t i = 0; i < 5; ++i) {
      // The columns are named after the font symbols. A missing column leaves the name empty,
      // which LoadFont_Impl later takes as "same font as the slot before".
      const std::string* cell = row.find(engine::enum_name(static_cast<FontSymbol>(i)));
      if (cell) data.fileName[static_cast<size_t>(i)] = *cell;
    }
    const std::string* language = row.find("Language");
    if (!language) continue;
    const LanguageCode* code = engine::enum_table<LanguageCode>().find(*language);
    if (!code) {
      engine::log::warning(path + ": a row names no language code");
      continue;
    }
    if (!_resultFileListDic.emplace(*code, std::move(data)).second) {
      engine::log::warning(path + ": language " + *language + " listed twice, the first row kept");
    }
  }
}

void LocalizeManager::LoadLocalizeFile_ForInitialize(bool _resource) {
  // Emptied before anything is read, so a failed load leaves the part read so far and not the old
  // language's texts.
  _filtterDB.clear();
  _filtterGroups.clear();
  _localizeDic.clear();
  // The first failure ends the load; what was compiled so far stays.
  auto load = [&]() -> engine::Result<void> {
    if (_resource) {
      // The path is kept by the reader between calls, so each branch sets its own before reading;
      // otherwise it would read from the folder of the previous load.
      TableData::CSVTableReader::SetPath(std::string("Localize/"));
      return LoadLocalizeFile_Impl(LocaleType::Localize, "LangCommon", true);
    }
    const std::string code =
        CodeName(CLanguageType::LanguageTypeToCountryCode(_selectedLocaleType));
    if (DefineManager::CsvMode == DefineManager::CSV_MODE::CSV_BUILTIN) {
      TableData::CSVTableReader::SetPath(std::string("BalanceData/"));
      for (std::string_view name : kBuiltinTableNames) {
        if (auto r = LoadLocalizeFile_Impl(LocaleType::Localize,
                                           "Lang" + std::string(name) + ".csv", false);
            !r) {
          return r;
        }
      }
      return engine::ok();
    }
    TableData::CSVTableReader::SetPath(std::nullopt);
    // For English the file is "LangEN.csv". The word list comes second, so a failure here leaves
    // the filter empty.
    if (auto r = LoadLocalizeFile_Impl(LocaleType::Localize, "Lang" + code + ".csv", false); !r)
      return r;
    return LoadLocalizeFile_Impl(LocaleType::Filtter, "Prohibit.csv", false);
  };
  if (engine::Result<void> loaded = load(); !loaded) {
    // The reader's trace names the file, row and column on lines of their own.
    std::string where = loaded.error().message;
    for (char& c : where) {
      if (c == '\r' || c == '\n') c = ' ';
    }
    engine::log::warning("localization load stopped: " + where);
  }
}

engine::Result<void> LocalizeManager::LoadLocalizeFile_Impl(LocaleType type,
                                                            const std::string& file,
                                                            bool _resource) {
  using Reader = TableData::CSVTableReader;
  if (type == LocaleType::Filtter) {
    // Words are gathered locally first, so a file that fails halfway adds none of them to the
    // filter.
    std::vector<std::string> words;
    const std::string column = "Value";
    const std::string columns[] = {column};
    engine::Result<void> read = Reader::Read(
        file,
        [&](const Reader::ParseString& str, const auto&, const auto&, const auto&,
            const auto&) -> engine::Result<void> {
          engine::Result<std::string> word = str(column);
          if (!word) return word.error();
          words.push_back(std::move(word).value());
          return engine::ok();
        },
        false, columns);
    if (!read) return read;
    for (std::string& word : words) _filtterDB.push_back(std::move(word));
    InitFiltter(_filtterDB);
    return engine::ok();
  }

  // Server files hold one language each in the columns "Key" and "Value". Bundled and built-in
  // files hold several, with one column per language named by its code, such as "EN".
  const bool server = !_resource && DefineManager::CsvMode != DefineManager::CSV_MODE::CSV_BUILTIN;
  const std::string keyColumn = server ? "Key" : "key";
  const std::string valueColumn =
      server ? "Value" : CodeName(CLanguageType::LanguageTypeToCountryCode(_selectedLocaleType));
  const std::string columns[] = {keyColumn, valueColumn};
  // The rows first, keys folded; the table changes only once the whole file has been read.
  std::vector<std::pair<std::string, std::string>> rows;
  rows.reserve(1024);
  engine::Result<void> read = Reader::Read(
      file,
      [&](const Reader::ParseString& str, const auto&, const auto&, const auto&,
          const auto&) -> engine::Result<void> {
        engine::Result<std::string> key = str(keyColumn);
        if (!key) return key.error();
        engine::Result<std::string> value = str(valueColumn);
        if (!value) return value.error();
        std::string folded = std::move(key).value();
        FoldInPlace(folded);
        rows.emplace_back(std::move(folded), std::move(value).value());
        return engine::ok();
      },
      _resource, columns);
  if (!read) return read;

  // Each key is added in the order of its first row and takes the text of its last row; a key
  // that an earlier file added ends the load there, keeping the keys added before it.
  const uint32_t serial = ++_fileSerial;
  // Take rows x, y, x, z where y came from an earlier file: x is added and y sets repeated to 1.
  // The second x still counts, so x takes the text of the third row, while z is not added. The
  // error then names row 2.
  _localizeDic.reserve(_localizeDic.size() + rows.size());
  // Points into the table while further rows are being inserted, so the table must be of a kind
  // that keeps its entries in place as it grows.
  std::vector<LocalizeEntry*> added;
  added.reserve(rows.size());
  std::optional<size_t> repeated;
  for (size_t i = 0; i < rows.size(); ++i) {
    const uint32_t row = static_cast<uint32_t>(i);
    if (repeated) {
      // Past the failure only later rows of keys already added count.
      auto it = _localizeDic.find(std::string_view(rows[i].first));
      // The serial tells a key repeated within this file, where the last row wins, from one that
      // an earlier file owns and that must keep its text.
      if (it != _localizeDic.end() && it->second.file == serial) it->second.row = row;
      continue;
    }
    auto [it, isNew] = _localizeDic.try_emplace(rows[i].first);
    if (isNew) {
      it->second.file = serial;
      it->second.row = row;
      added.push_back(&it->second);
    } else if (it->second.file == serial) {
      it->second.row = row;
    } else {
      repeated = i;
    }
  }
  // Compiled after all rows are settled, so a key listed several times is compiled once, from its
  // last text. The commands copy what they need, as rows ends with this call.
  for (LocalizeEntry* entry : added) InitCmdList(entry->cmds, rows[entry->row].second);
  if (repeated) {
    return engine::Error(1, file + " row " + std::to_string(*repeated + 1) +
                                ": key already added by an earlier file");
  }
  return engine::ok();
}

void LocalizeManager::LoadFont(bool _send_event) {
  LoadFont_Impl();
  if (_send_event) OnChangeEvent.raise();
}

void LocalizeManager::LoadFont_Impl() {
  const LocalizeFileData* entry = nullptr;
  if (auto it = _fontListDic.find(CLanguageType::LanguageTypeToCountryCode(_selectedLocaleType));
      it != _fontListDic.end()) {
    entry = &it->second;
  }
  // Without a row for the language the fonts already held stay in place.
  if (!entry) return;
  // The slots must be filled in ascending order, because an empty name copies its neighbour: the
  // names A, empty, empty, B, empty give the fonts A, A, A, B, B. An empty first name leaves slot
  // 0 without a font.
  for (size_t i = 0; i < _arrFont.size(); ++i) {
    std::string name = entry->fileName[i];
    if (name.empty()) {
      // An empty name shares the font of the slot before it.
      _arrFont[i] = i > 0 ? _arrFont[i - 1] : engine::Ref<engine::ui::Font>();
      continue;
    }
    // "Name.ttf" names the resource "Name".
    std::vector<std::string> pieces = engine::split(name, '.', true);
    if (pieces.size() >= 2) name = pieces[0];
    _arrFont[i] = engine::Resources::load<engine::ui::Font>(std::string(kFontFolder) + name);
  }
}

// The array keeps its own reference to the font; the caller gets a plain pointer, which may be
// null for a slot without a font and should be asked for again after a language change.
engine::ui::Font* LocalizeManager::GetFont(FontSymbol symbolType) const {
  const int32_t i = engine::to_underlying(symbolType);
  if (i < 0 || static_cast<size_t>(i) >= _arrFont.size()) return nullptr;
  return _arrFont[static_cast<size_t>(i)].get();
}

// ---- Lookup ------------------------------------------------------------------------------------

const LocalizeCmdList* LocalizeManager::Find(std::string_view _key) const {
  if (_key.empty()) return nullptr;
  // Folds into a buffer kept by the manager to spare an allocation per lookup. The const lookups
  // therefore still write shared state and must not run on two threads at once.
  FoldInto(_keyScratch, _key);
  auto it = _localizeDic.find(std::string_view(_keyScratch));
  return it == _localizeDic.end() ? nullptr : &it->second.cmds;
}

std::string LocalizeManager::GetLocalizeStr(std::string_view _key,
                                            std::span<const std::string> _arg) {
  // Three outcomes: the formatted text, the empty text while no language is loaded, or the key as
  // the caller wrote it, which makes a missing entry visible on screen.
  if (const LocalizeCmdList* list = Find(_key)) return ParseCommand(list, _arg);
  if (_selectedLocaleType == LocaleLanguageType::Unknown) return {};
  NoteMissedKey(_key);
  return std::string(_key);
}

void LocalizeManager::NoteMissedKey(std::string_view _key) {
  // Each missed key is noted once, and the set stops growing at kMissedKeysKept, so keys built at
  // run time cannot fill memory.
  if (_key.empty() || _missedKeys.size() >= kMissedKeysKept || _missedKeys.contains(_key)) return;
  _missedKeys.emplace(_key);
}

void LocalizeManager::ApplyLocalizeToTarget(engine::ui::Text* _target, std::string_view _key,
                                            std::span<const std::string> _arg) {
  if (!_target) return;
  // Follows the same fallbacks as GetLocalizeStr but writes to the label, which also lets label
  // commands such as outline take effect.
  if (const LocalizeCmdList* list = Find(_key)) {
    ApplyCommand(*_target, list, _arg);
    return;
  }
  if (_selectedLocaleType != LocaleLanguageType::Unknown) NoteMissedKey(_key);
  _target->set_text(_selectedLocaleType == LocaleLanguageType::Unknown ? std::string()
                                                                       : std::string(_key));
}

const LocalizeCmdList* LocalizeManager::GetCmdList(std::string_view _key) const {
  return Find(_key);
}

bool LocalizeManager::IsExistKey(std::string_view _key) const {
  // The comparison is exact and the keys from files are stored folded, so the caller passes the
  // key in lower case.
  return _localizeDic.find(_key) != _localizeDic.end();
}

// ---- Compiling ---------------------------------------------------------------------------------

engine::Result<void> LocalizeManager::InitLocalizeCmd(std::string _key, std::string_view _value) {
  // Adds a single key outside a file load. The key is stored as given and must already be in lower
  // case for Find to reach it; an existing key keeps its text. It takes the current serial and so
  // counts as part of the file read last.
  auto [it, added] = _localizeDic.try_emplace(std::move(_key));
  if (!added) return engine::Error(1, "key already added by an earlier file");
  it->second.file = _fileSerial;
  InitCmdList(it->second.cmds, _value);
  return engine::ok();
}

// Cuts the text at its marks into alternating text and command pieces: "A", then the command 1
// between marks, then "B" becomes text, param, text.
void LocalizeManager::InitCmdList(LocalizeCmdList& _list, std::string_view _src) {
  size_t open = _src.find(OPEN_PARAM);
  if (open == std::string_view::npos ||
      _src.find(CLOSE_PARAM, open + OPEN_PARAM.size()) == std::string_view::npos) {
    // An empty value also gets its text command, so a key whose text is empty is still found and
    // differs from a missing key.
    _list.push_back(MakeCmd_Text(std::string(_src)));
    return;
  }
  std::string_view rest = _src;
  for (;;) {
    // Skipped when a command starts the rest, so neighbouring commands have no empty text between
    // them.
    if (open > 0) _list.push_back(MakeCmd_Text(std::string(rest.substr(0, open))));
    const size_t close = rest.find(CLOSE_PARAM, open + OPEN_PARAM.size());
    std::unique_ptr<LocalizeCmd> cmd;
    InitCmd(rest.substr(open, close + CLOSE_PARAM.size() - open), cmd);
    _list.push_back(std::move(cmd));
    // From here on positions count from the start of the new rest, so open has to be searched
    // again.
    rest = rest.substr(close + CLOSE_PARAM.size());
    open = rest.find(OPEN_PARAM);
    if (open == std::string_view::npos) {
      if (!rest.empty()) _list.push_back(MakeCmd_Text(std::string(rest)));
      return;
    }
    if (rest.find(CLOSE_PARAM, open + OPEN_PARAM.size()) == std::string_view::npos) {
      // An unclosed command stays plain text, brackets included.
      _list.push_back(MakeCmd_Text(std::string(rest)));
      return;
    }
  }
}

void LocalizeManager::InitCmd(std::string_view _cmd, std::unique_ptr<LocalizeCmd>& _result) {
  std::string body(_cmd);
  // Removes every mark in the piece, so an opening mark repeated inside a command disappears
  // instead of becoming part of its name.
  RemoveAll(body, OPEN_PARAM);
  RemoveAll(body, CLOSE_PARAM);
  const std::vector<std::string> pieces = engine::split(body, ':');
  std::optional<std::string_view> data;
  // Anything after a second colon is ignored: "key:a:b" has the data "a".
  if (pieces.size() >= 2) data = pieces[1];
  InitCmd(pieces[0], data, _result);
}

void LocalizeManager::InitCmd(std::string_view _cmd, std::optional<std::string_view> _data,
                              std::unique_ptr<LocalizeCmd>& _result) {
  const std::string name = engine::to_lower_ascii(_cmd);
  // Numbers are tried before names: "2" becomes the caller's second parameter. "0" and "-1" are no
  // parameters and end as "errorCmd(0)" and "errorCmd(-1)".
  if (const std::optional<int32_t> number = engine::parse_int32(name); number && *number > 0) {
    _result = MakeCmd_Param(*number);
    return;
  }
  // A command written without data takes the empty data: "key" then finds no text, "kr" and
  // "rank" print their error marker.
  const std::string_view data = _data.value_or(std::string_view());
  if (name == "key") {
    _result = MakeCmd_Key(std::string(data));
  } else if (name == "kr") {
    InitCmd_kr(data, _result);
  } else if (name == "enter") {
    _result = MakeCmd_Enter();
  } else if (name == "outline") {
    _result = MakeCmd_Outline(data);
  } else if (name == "rank") {
    InitCmd_Rank(data, _result);
  } else {
    // An unknown name becomes visible text instead of stopping the load, so one mistyped entry
    // does not cost the others of its file.
    _result = MakeCmd_Text("errorCmd(" + name + ")");
  }
}

// Data "는/은" gives "는" after a syllable that ends in a vowel and "은" after one with a final
// consonant. Further pieces are ignored.
void LocalizeManager::InitCmd_kr(std::string_view _data, std::unique_ptr<LocalizeCmd>& _result) {
  std::vector<std::string> pieces = engine::split(_data, '/');
  if (pieces.size() < 2) {
    _result = MakeCmd_Text("error(" + std::string(_data) + ")");
    return;
  }
  _result = MakeCmd_kr(std::move(pieces[0]), std::move(pieces[1]));
}

// With "st/nd/rd/th" an output ending in 2 gets "nd" and one ending in 7 gets "th", the last word.
// Numbers past the list all take that last word, so 21 gets "th" as well.
void LocalizeManager::InitCmd_Rank(std::string_view _data, std::unique_ptr<LocalizeCmd>& _result) {
  std::vector<std::string> pieces = engine::split(_data, '/');
  if (pieces.size() < 2) {
    _result = MakeCmd_Text("error(" + std::string(_data) + ")");
    return;
  }
  _result = MakeCmd_Rank(std::move(pieces));
}

std::unique_ptr<LocalizeCmd> LocalizeManager::MakeCmd_Text(std::string _text) {
  return std::make_unique<LocalizeCmd_Text>(std::move(_text));
}
std::unique_ptr<LocalizeCmd> LocalizeManager::MakeCmd_Param(int32_t _param_id) {
  return std::make_unique<LocalizeCmd_Param>(_param_id);
}
std::unique_ptr<LocalizeCmd> LocalizeManager::MakeCmd_Key(std::string _key) {
  // The command holds a reference to this manager, so a compiled list must not outlive it.
  return std::make_unique<LocalizeCmd_Key>(*this, std::move(_key));
}
std::unique_ptr<LocalizeCmd> LocalizeManager::MakeCmd_kr(std::string _param1, std::string _param2) {
  return std::make_unique<LocalizeCmd_Kr>(std::move(_param1), std::move(_param2));
}
std::unique_ptr<LocalizeCmd> LocalizeManager::MakeCmd_Enter() {
  return std::make_unique<LocalizeCmd_Enter>();
}
std::unique_ptr<LocalizeCmd> LocalizeManager::MakeCmd_Outline(std::string_view _color) {
  // The colour is parsed once, at compile time; a value that does not parse is kept as no colour.
  return std::make_unique<LocalizeCmd_Outline>(engine::parse_html_color(_color));
}
std::unique_ptr<LocalizeCmd> LocalizeManager::MakeCmd_Rank(std::vector<std::string> _params) {
  return std::make_unique<LocalizeCmd_Rank>(std::move(_params));
}

// ---- Formatting --------------------------------------------------------------------------------

std::string LocalizeManager::ParseCommand(const LocalizeCmdList* _cmd_list,
                                          std::span<const std::string> _arg) {
  if (!_cmd_list || _cmd_list->empty()) return {};
  // A plain text within the depth limit is its own output: no builder needed.
  if (_cmd_list->size() == 1 && _stack_exception_count < STACK_EXCEPTION_MAX_COUNT &&
      _cmd_list->front()->cmdType == LocalizeCmdType::text) {
    // The cast relies on LocalizeCmd_Text being the one class that passes the type text to its
    // base.
    return static_cast<const LocalizeCmd_Text&>(*_cmd_list->front()).text;
  }
  return FormatList(*_cmd_list, _arg, nullptr);
}

void LocalizeManager::ApplyCommand(engine::ui::Text& _target, const LocalizeCmdList* _cmd_list,
                                   std::span<const std::string> _arg) {
  if (!_cmd_list || _cmd_list->empty()) {
    _target.set_text(std::string());
    return;
  }
  // The label receives its text after all commands have run, so a label command still sees the
  // previous text.
  _target.set_text(FormatList(*_cmd_list, _arg, &_target));
}

std::string LocalizeManager::FormatList(const LocalizeCmdList& _cmd_list,
                                        std::span<const std::string> _arg,
                                        engine::ui::Text* _target) {
  // Depth 1 uses the shared builder; a nested text (a key command) gets a builder of its own.
  std::string nested;
  // A key command runs while the outer text is half built in _tempSB. Writing the nested text
  // there would mix the two, and clearing it at the end would erase what the outer level had
  // written.
  std::string* sb = &_tempSB;
  if (_stack_exception_count > 0) {
    nested.reserve(128);
    sb = &nested;
  }
  const int32_t depth = _stack_exception_count + 1;
  // Raised before the commands run, so a key command that comes back through GetLocalizeStr finds
  // itself one level deeper.
  _stack_exception_count = depth;
  // A lookup starts with the whole budget of key commands.
  if (depth == 1) _nested_format_count = 0;
  for (const std::unique_ptr<LocalizeCmd>& cmd : _cmd_list) {
    // Past the limit each command prints its marker instead of running, so a key that refers to
    // itself ends here.
    if (depth > STACK_EXCEPTION_MAX_COUNT) {
      *sb += OverflowMarker(cmd->cmdType);
      continue;
    }
    cmd->Execute_AppendString(*sb, _arg);
    // A nested text is formatted without a target, so an outline command inside it does not reach
    // the label.
    if (_target) cmd->Execute_ComponentExtend(*_target);
  }
  // Copied and not moved, so the shared builder keeps its storage for the next lookup.
  std::string result = *sb;
  sb->clear();
  --_stack_exception_count;
  return result;
}

// Bounds the total number of key commands in one lookup, which the depth limit alone does not: if
// each text named ten others, three levels would already ask for 1000 texts. The count restarts
// when a lookup formats at depth 1.
bool LocalizeManager::TakeNestedFormat() {
  if (_nested_format_count >= NESTED_FORMAT_MAX_COUNT) return false;
  ++_nested_format_count;
  return true;
}

std::string LocalizeManager::OverflowMarker(LocalizeCmdType _type) {
  return "overflow(" + engine::enum_name(_type) + ")";
}

// ---- Word filter and name rules ----------------------------------------------------------------

// The masking groups and the word list the name rules read hold the same words.
void LocalizeManager::InitFiltter(const std::vector<std::string>& _data) {
  // The loader passes _filtterDB itself, so the copy is skipped then.
  if (&_data != &_filtterDB) _filtterDB = _data;
  _filtterGroups.clear();
  // An empty word would match everywhere without moving on: it is never a match.
  for (const std::string& word : _filtterDB) AddSlangWord(_filtterGroups, word);
}

// Adds to both stores: the groups serve the masking and the list serves the name rules, so a word
// in just one would be masked but accepted in names, or the reverse.
void LocalizeManager::AddFilter(const std::string& slang) {
  AddSlangWord(_filtterGroups, slang);
  _filtterDB.push_back(slang);
}

std::string LocalizeManager::AddAstar(int32_t length) { return SlangFinder::AddAstar(length); }

std::string LocalizeManager::GetLocalizeExceptStr(std::string_view inputString) {
  if (inputString.empty()) return {};
  std::u16string text;
  std::u16string out;
  return MaskSlangWords(_filtterGroups, inputString, text, out);
}

bool LocalizeManager::HasExceptStringIn(std::string_view input) const {
  if (_filtterDB.empty() || input.empty()) return false;
  // Converted once, outside the loop over the words. The search is a plain, case-sensitive
  // substring test: the word "cat" is found in "concat".
  const std::u16string text = engine::to_utf16(input);
  for (const std::string& word : _filtterDB) {
    // An empty word would be found in every name and refuse them all: it is never a match.
    if (word.empty()) continue;
    if (text.find(engine::to_utf16(word)) != std::u16string::npos) return true;
  }
  return false;
}

// True means the name is refused, either because it breaks the nickname pattern or because it
// contains a listed word. The cheaper order holds too: the word list is not searched once the
// pattern has failed.
bool LocalizeManager::IsLocalizeExceptStr(std::string_view inputString) const {
  return !RegularExpression::CheckNickNAme(inputString) || HasExceptStringIn(inputString);
}

// The same rule with the guild name pattern; true again means refused.
bool LocalizeManager::IsLocalizeExceptStrGuild(std::string_view inputString) const {
  return !RegularExpression::CheckGuildName(inputString) || HasExceptStringIn(inputString);
}
