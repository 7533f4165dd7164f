#pragma once
// Hero skins: alternative looks of a hero type, bought once and then worn on every owned hero of
// that type. A skin is a unit row whose OriginUnitID names its type; a skin id is that row's ID.
// The manager holds the owned and the worn skins (at most one worn per type) and sends the buy,
// wear and take-off requests; after each success it raises OnRefreshSkinEvent.

#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/UnitTables.h"

class HeroSkinManager : public Singleton::Data::SingletonData<HeroSkinManager> {
 public:
  using SkinList = SharedList<Shared<ZKShare::Define::SSkin>>;

  // Raised after every successful buy, wear or take-off.
  static inline engine::Signal<> OnRefreshSkinEvent;

  SkinList liUseSkin = MakeSharedList<Shared<ZKShare::Define::SSkin>>();    // owned
  SkinList liEquipSkin = MakeSharedList<Shared<ZKShare::Define::SSkin>>();  // worn

  // ---- Requests (loading indicator shown; a failure changes nothing and calls nothing) ----
  // The reply's wallet and items reach the account, the skin becomes owned, then the callback.
  void Send_BuySkin(int32_t skinid, std::function<void()> callback);
  // Nothing at all (no request, no callback) when the skin is already worn. On success every
  // owned hero of the type wears the skin, `beforeid` leaves the worn list and the skin enters it.
  void Send_EquipSkin(int32_t unitid, int32_t beforeid, int32_t skinid,
                      std::function<void()> callback);
  // On success every owned hero of the type wears its own look and the skin leaves the worn list.
  void Send_UnEquipSkin(int32_t unitid, int32_t skinid, std::function<void()> callback);

  // The login's owned and worn skins (a missing list is an empty one).
  void SetEquipSkinUnit(const SkinList& use, const SkinList& equip);
  // Appends the skins not owned yet; nothing for a missing list.
  void IncreaseSkin(const SkinList& list);
  const SkinList& GetSkinList() const { return liUseSkin; }
  // Whether the hero type has a skin: more than its own unit row.
  static bool IsExistUnitSkin(int32_t unitID);
  bool IsUseSkin(int32_t id) const;
  bool IsEquipSkin(int32_t id) const;

  // ---- The skin room's rules ----
  // The button a look shows: wear for the type's own row and owned skins, buy for the others.
  struct SkinButton {
    enum class Kind : int32_t { Wear, Buy };
    Kind kind = Kind::Wear;
    bool enabled = false;
    const char* key = "";
    bool operator==(const SkinButton&) const = default;
  };
  static constexpr const char* kApplying = "ui_localize_applying";
  static constexpr const char* kWear = "ui_localize_Wear";
  static constexpr const char* kPurchase = "ui_localize_skin_purchase";
  static constexpr const char* kBuyImpossible = "ui_localize_buy_impossible";
  // For a look and the skin the hero wears (0 for none): the own row is worn while no skin is, an
  // owned skin while it is the worn one; a skin not owned can be bought when its skin row names
  // a shop package or a price.
  SkinButton ButtonOf(const TableData::TableData_Unitbase& row, int32_t wornSkin) const;
  // The row shown at `index` of `count` rows: below 0 the last row, past the end modulo count.
  static int32_t WrapIndex(int32_t index, int32_t count);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override { OnRefreshSkinEvent.clear(); }
};
