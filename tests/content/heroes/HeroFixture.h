#pragma once
// The hero managers' fixture: a few hero types of known factions, a roster built from short
// descriptions, the account's power formulas replaced by stand-ins whose numbers can be read
// back (base power = level x 1000 + grade x 10, a piece = its level x 100, + 1 with its faction
// bonus; a hero's full power = level x 7 + grade), and a trace of what the roster changes: the
// total power with the owned-piece count at each change, and the red dots.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "account/Helper_UserStatus.h"
#include "account/RecordingAccountUi.h"
#include "account/StatusEnvironment.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroManager.h"
#include "content/items/EquipManager.h"
#include "core/Singleton.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/UnitTables.h"

namespace herotest {

namespace D = ZKShare::Define;
using Trace = std::vector<std::string>;

// The hero types: (table id, faction). Type 901 has a faction outside 1 to 6.
inline constexpr std::pair<int32_t, int32_t> kTypes[] = {{101, 1}, {102, 2}, {103, 1},
                                                         {104, 4}, {105, 6}, {901, 9}};

struct HeroFields {
  int32_t heroid = 0;
  int32_t tableid = 101;
  int32_t level = 1;
  int32_t grade = 1;
  int32_t levelsync = 0;
  int32_t factionid = 0;
};

inline Shared<D::SHero> MakeHero(const HeroFields& s) {
  auto hero = std::make_shared<D::SHero>();
  hero->heroid = s.heroid;
  hero->tableid = s.tableid;
  hero->level = s.level;
  hero->grade = s.grade;
  hero->levelsync = s.levelsync;
  hero->factionid = s.factionid;
  return hero;
}

inline Shared<D::SEquip> MakePiece(int32_t equipid, int32_t tableid, int32_t lv,
                                   int32_t bonusid = 0) {
  auto piece = std::make_shared<D::SEquip>(tableid);
  piece->equipid = equipid;
  piece->lv = lv;
  piece->bonusid = bonusid;
  return piece;
}

// The hero ids of a list, in order.
inline std::vector<int32_t> Ids(const SharedList<Shared<D::SHero>>& list) {
  std::vector<int32_t> out;
  if (list) {
    for (const auto& h : *list) out.push_back(h ? h->heroid : -1);
  }
  return out;
}
inline std::vector<int32_t> Ids(const std::vector<Shared<D::SHero>>& list) {
  std::vector<int32_t> out;
  for (const auto& h : list) out.push_back(h ? h->heroid : -1);
  return out;
}

// On a plain test, or on the network client's fixture for the requests.
template <class Base>
class HeroTestOn : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    group = registrytest::MakeMinimalGroup();
    for (auto [id, faction] : kTypes) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = id;
      row->ID = id;
      row->UnitType = "HERO";
      row->FactionID = faction;
      row->EquipmentType = "STR";
      row->Enable = true;
    }
    auto monster = registrytest::AddRow(group->UnitBaseTable);
    monster->Index = monster->ID = 5001;
    monster->UnitType = "MONSTER";
    monster->FactionID = 1;
    // Pieces: weapons 11 and 12, a helmet 13.
    for (auto [index, slot] : {std::pair{11, "WEAPON"}, {12, "WEAPON"}, {13, "HELMET"}}) {
      auto row = registrytest::AddRow(group->EquipmentTable);
      row->Index = index;
      row->Grade = index;
      row->EquipSlot = slot;
      row->ClassType = "STR";
      row->Type = "HEAVYWEAPON";
    }
    Config("Hero.Grade.Overlap", "SS");  // grade 8

    namespace env = StatusEnvironment;
    env::BasePower = [](int32_t, int32_t level, int32_t grade, int32_t) {
      return int64_t{level} * 1000 + grade * 10;
    };
    env::EquipmentPower = [](int32_t, int32_t lv, bool match) {
      return int64_t{lv} * 100 + (match ? 1 : 0);
    };
    env::TotalPowerHero = [](const Shared<D::SHero>& h, const D::SStatBonus&, int32_t) {
      return h ? int64_t{h->level} * 7 + h->grade : int64_t{0};
    };
    env::HeroList = [] { return HeroManager::Instance()->GetHeroList(); };
    HeroHooks::RefreshRedDot = [this](HeroHooks::RedDot dot) {
      trace.push_back("dot " + engine::enum_name(dot));
    };
    power_ = Helper_UserStatus::OnUpdateHelperUserStatus.add([this] {
      trace.push_back("power " + std::to_string(Helper_UserStatus::GetTotalPower()) + " owned " +
                      std::to_string(EquipManager::Instance()->m_liEquipList->size()));
    });
    accountUi = std::make_shared<RecordingAccountUi>();
    AccountManager::SetUi(accountUi);
  }

  void TearDown() override {
    Helper_UserStatus::OnUpdateHelperUserStatus.remove(power_);
    AccountManager::SetUi(nullptr);
    namespace env = StatusEnvironment;
    env::BasePower = nullptr;
    env::EquipmentPower = nullptr;
    env::TotalPowerHero = nullptr;
    env::HeroList = nullptr;
    env::ReadySmartEquip = nullptr;
    HeroHooks::RefreshRedDot = nullptr;
    HeroHooks::IsNewHeroPopupShown = nullptr;
    Helper_UserStatus::Reset();
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    Singleton::Data::SingletonData<>::CollectReleased();
    Base::TearDown();
  }

  void Config(std::string name, std::string value) {
    auto row = registrytest::AddRow(group->ConfigTable);
    row->Name = std::move(name);
    row->Value = std::move(value);
  }
  void InitOk() {
    engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }

  HeroManager& heroes() { return *HeroManager::Instance(); }
  EquipManager& equipment() { return *EquipManager::Instance(); }

  // The roster of these heroes, in the order given, sorted by SetHeroList.
  SharedList<Shared<D::SHero>> Roster(std::initializer_list<HeroFields> fields) {
    auto list = MakeSharedList<Shared<D::SHero>>();
    for (const HeroFields& s : fields) list->push_back(MakeHero(s));
    heroes().SetHeroList(list);
    return list;
  }
  // The book of these (table id, best grade) entries.
  void Book(std::initializer_list<std::pair<int32_t, int32_t>> entries) {
    auto list = MakeSharedList<Shared<D::SBook>>();
    for (auto [tableid, grade] : entries) {
      auto book = std::make_shared<D::SBook>();
      book->tableid = tableid;
      book->maxgrade = grade;
      list->push_back(book);
    }
    heroes().SetBookList(list);
  }

  Shared<TableData::TableGroup> group;
  Trace trace;
  std::shared_ptr<RecordingAccountUi> accountUi;

 private:
  engine::Connection power_;
};

using HeroTest = HeroTestOn<::testing::Test>;

}  // namespace herotest
