#pragma once
// The package rows that change some of the package widget's steps:
//   CashShopPackageItemGrowth        one step of the growth pass: its mission's score against the
//                                    target, and a claim usable once the pass was bought and the
//                                    mission is cleared (Growth/Take);
//   CashShopPackageItemSkin          a skin package with its preview button;
//   CashShopPackageItemSubScription  a subscription card: what it gives at once, every day and in
//                                    total over the subscription, and the days left.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/content/events/TriggerData.h"
#include "model/define/ContentRecords.h"
#include "screens/shop/CashShopPackageItem.h"

class CashShopPackageItemGrowth : public CashShopPackageItem {
 public:
  static constexpr const char* kBelowTarget = "(<color=#bd4211>{0}</color>/{1})";
  static constexpr const char* kReached = "(<color=#24A23B>{0}</color>/{1})";

  engine::Ref<engine::ui::Button> m_button;
  engine::Ref<LocalizeString> m_scoreText;
  std::optional<DefineEvent::TriggerData> m_triggerData;
  Shared<ZKShare::Define::SGrowthRow> m_growthRow;
  int32_t m_destScore = 0;

  // Drawn only when the step has its mission; else the row keeps what it showed.
  void InitializePackageItem(const DefineCashShop::CashShopPackageData& shopPackage,
                             TabType tabType, DrawType drawType) override;
  void SetDesc(const std::string& desc) override;
  void SetBackGroundWidth() override;
  void SetSoldOut() override;
  // Claims the step.
  void OnClickPurchase() override;

  // The mission's description: the trigger row's description key with the target.
  static std::string MissionDesc(const DefineEvent::TriggerData& trigger);

 private:
  void SetData(const DefineCashShop::CashShopPackageData& shopPackage);
  void SetScore();
  void UpdateButton();
  bool IsReceived() const { return m_growthRow && m_growthRow->recved; }
  bool IsClear() const;
};

class CashShopPackageItemSkin : public CashShopPackageItem {
 public:
  static constexpr const char* kNotOwned = "ui_localize_not_get_hero";

  engine::Ref<engine::ui::Button> m_buyButton;

  void SetDesc(const std::string& desc) override;
  void SetEnableBuyButton(bool enable);
  // Previews the first skin product on the hero screen; nothing without one.
  void OnClickLookSkin();
};

class CashShopPackageItemSubScription : public CashShopPackageItem {
 public:
  std::vector<engine::Ref<AtlasImage>> m_directRewardImages;
  std::vector<engine::Ref<LocalizeString>> m_directRewardTexts;
  std::vector<engine::Ref<AtlasImage>> m_dailyRewardImages;
  std::vector<engine::Ref<LocalizeString>> m_dailyRewardTexts;
  std::vector<engine::Ref<AtlasImage>> m_accumulateRewardImages;
  std::vector<engine::Ref<LocalizeString>> m_accumulateRewardTexts;
  engine::Ref<engine::SceneObject> m_soldOutDisableObject;
  engine::Ref<engine::SceneObject> m_vipObject;
  engine::Ref<LocalizeString> m_subscriptLeftTimeText;
  std::vector<int64_t> m_accCurrencys;

  void InitializePackageItem(const DefineCashShop::CashShopPackageData& shopPackage,
                             TabType tabType, DrawType drawType) override;
  void SetPrice() override;
  void SetPrice2() override;
  void SetSoldOut() override;

 private:
  void SetDirectReward();
  void SetDailyReward();
  void SetAccReward();
  void SetLeftTimeText();
  std::string CardPrice() const;
};

namespace CashShopPackageVariantTemplates {
// The rows "UI/Slot/CashShopPackageItemGrowth", "UI/Slot/CashShopPackageItemSkin" and the card
// "UI/Slot/CashShopPackageItemSubScription" (three slots of each reward line).
void Register();
}  // namespace CashShopPackageVariantTemplates
