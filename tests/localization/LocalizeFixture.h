#pragma once
// A world for the localization tests: temporary built-in resources written by the test, the CSV
// bank for the server's tables, an in-memory settings store and the manager's services installed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "account/AccountManager.h"
#include "core/Localize.h"
#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/io/settings.h"
#include "localization/LocalizeManager.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/DefineManager.h"
#include "net/protocol/AccountRecords.h"
#include "support/SingletonWorld.h"
#include "support/TempPaths.h"
#include "tables/CSVBank.h"
#include "tables/CSVBankTableSource.h"
#include "tables/CSVTableReader.h"
#include "tables/ResourceTableSource.h"

namespace loctest {

// Built-in texts from the resources folder, built-in balance tables from its "BalanceData/"
// folder, server tables from the CSV bank.
using ResourceTableSource = TableData::ResourceTableSource;

// The font list of the fixtures: English and Korean, Korean without a number font.
inline constexpr const char* kFontList =
    "Language,Font_Default,Font_Number,Font_Influence,Font_Chat,Font_Bold\n"
    "EN,EnRegular.ttf,EnNumber.ttf,EnInfluence,EnChat.ttf,EnRegular.ttf\n"
    "KR,KrRegular.ttf,,KrInfluence.ttf,KrChat.ttf,Kr-Bold.ttf\n";

class LocalizeWorld : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    temp_.emplace();
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    DefineManager::CsvMode = DefineManager::CSV_MODE::CSV_SERVER;
    source_ = std::make_shared<ResourceTableSource>();
    TableData::CSVTableReader::SetSource(source_);
    CSVBank::Map = {};
    LocalizeManager::InstallServices();
  }

  void TearDown() override {
    SingletonWorld::TearDown();
    Localize::SetLookup(nullptr);
    Localize::SetApplyToTarget(nullptr);
    Localize::SetFontLookup(nullptr);
    Localize::SetEnglishCheck(nullptr);
    Localize::OnChangeEvent.clear();
    DataStorage::Environment::ChangeLocale = nullptr;
    TableData::CSVTableReader::SetSource(nullptr);
    TableData::CSVTableReader::SetPath(std::nullopt);
    CSVBank::Map = {};
    DefineManager::CsvMode = DefineManager::CSV_MODE::CSV_SERVER;
    temp_.reset();
  }

  // Writes a built-in resource file (path below the resources folder, with its extension).
  void Resource(const std::string& path, const std::string& text) {
    const std::filesystem::path file = temp_->paths().resources / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // Puts a server table into the bank as the unpacked archive does (line 2 is never data).
  void Bank(const std::string& file, const std::string& text) {
    auto rows = CSVBank::ReadRows(text);
    ASSERT_TRUE(rows) << rows.error().message;
    CSVBank::Map.insert_or_assign(file, std::move(rows).value());
  }

  // The standard resources: the font list, its fonts and the common table.
  void StandardResources() {
    Resource("LOCALIZE/LocalizeList.csv", kFontList);
    for (const char* font : {"EnRegular", "EnNumber", "EnInfluence", "EnChat", "KrRegular",
                             "KrInfluence", "KrChat", "Kr-Bold"}) {
      Resource(std::string("Localize/") + font + ".ttf", std::string(font) + " Sans\n");
    }
    Resource("Localize/LangCommon.csv",
             "key,KR,EN\nstring,string,string\n"
             "ui_common_ok,확인,OK\nUI_Common_Title,제목,Title\n");
  }

  static void StoreLanguage(LocaleLanguageType type) {
    DataStorage::Option_Game::SaveLanguage(type, true);
  }

  // The account's language as the login reply gives it.
  static void AccountLanguage(const std::string& code) {
    ServerProtocol::ResAccountLogin_Normal reply;
    reply.language = code;
    AccountManager::Instance()->SetUserDataInfo(reply);
  }

  LocalizeManager& Manager() { return *LocalizeManager::Instance(); }

  std::optional<testsupport::TempPaths> temp_;
  std::shared_ptr<ResourceTableSource> source_;
};

}  // namespace loctest
