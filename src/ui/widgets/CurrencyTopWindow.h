#pragma once
// The currency bar that content popups put at their top: one pooled entry per amount shown (a
// currency, an item, a dungeon item, or a custom sprite with its own text), each with its
// description tooltip. While active the bar follows the account's and the inventory's changes;
// an entry built with amount -1 shows the current holding, any other keeps its amount.
//
// A rebuild gives back only the entries this bar took, so two open bars never share an entry; a
// destroyed bar's entries go with it (the pool drops them).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "model/define/ServerEnums.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/tooltips/TooltipKinds.h"

struct TopCurrencyInfo {
  ZKShare::Define::Wealth wealth = ZKShare::Define::Wealth::CURRENCY;
  ZKShare::Define::Currency currency = ZKShare::Define::Currency::GOLD;
  int32_t id = 0;
  int64_t amount = -1;                    // -1: the player's current holding
  AtlasType atlasType = AtlasType::NONE;  // any other value: a custom entry
  std::string iconName, customValue, tooltip;

  TopCurrencyInfo() = default;
  TopCurrencyInfo(ZKShare::Define::Wealth w, ZKShare::Define::Currency c)
      : wealth(w), currency(c) {}
  TopCurrencyInfo(ZKShare::Define::Wealth w, int32_t _id) : wealth(w), id(_id) {}
  TopCurrencyInfo(ZKShare::Define::Wealth w, ZKShare::Define::Currency c, int64_t _amount)
      : wealth(w), currency(c), amount(_amount) {}
  TopCurrencyInfo(ZKShare::Define::Wealth w, int32_t _id, int64_t _amount)
      : wealth(w), id(_id), amount(_amount) {}
  TopCurrencyInfo(AtlasType atlas, std::string icon, std::string value, std::string tip)
      : wealth(ZKShare::Define::Wealth::ITEM),
        amount(0),
        atlasType(atlas),
        iconName(std::move(icon)),
        customValue(std::move(value)),
        tooltip(std::move(tip)) {}
};

class CurrencyTopEntity : public engine::Component {
 public:
  static constexpr const char* kTemplate = "CurrencyTopEntity";

  engine::Ref<AtlasImage> m_Icon;
  engine::Ref<LocalizeString> m_Amount;
  engine::Ref<TooltipData_Desc> m_TooltipDesc;
  TopCurrencyInfo m_currencyInfo;

  void InitializeEntity(TopCurrencyInfo info);
  void SetEntity();
  void SetCurrency();
  void SetItem(const std::string& customvalue);
  void SetDungeonItem();

  // The tooltip key of an item entry.
  static std::string ItemTooltip(int32_t id);
  // Registers the entry's template under kTemplate.
  static void Register();

 private:
  void SetTooltip(const std::string& key);
};

class CurrencyTopWindow : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_Parent;  // the entries hang here
  std::vector<engine::Ref<CurrencyTopEntity>> m_liCurrencyEntity;
  int32_t nStartCount = 0, nEndCount = 0;

  // Rebuilds the bar with one entry per record, in order.
  void InitalizeInfo(const std::vector<TopCurrencyInfo>& viewInfos);
  void HandlerChangeInfo();

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void ReturnEntities();
  engine::Connection m_userInfo, m_itemValue;
};
