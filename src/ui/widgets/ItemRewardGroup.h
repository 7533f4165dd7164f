#pragma once
// A reward bag of the game server shown as a recycled list of reward boxes in one fixed order:
// pass points, currencies, user experience, VIP points, skins, heroes (high grade first, like
// heroes merged), equipment (like pieces grouped, high grade first), items (high quality first),
// artifacts, frames and furniture. ItemReward is one box's content, ItemRewardBox the slot that
// shows it, ItemRewardGroup the list over them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "model/define/SProperty.h"
#include "tables/Helper_Equipment.h"
#include "ui/widgets/ItemBoxBase.h"
#include "ui/widgets/ScrollContent.h"

// clang-format off
#define ZK_ENUM_ItemRewardBoxType(X)                                                             \
  X(None, 0)                                                                                     \
  X(Gold, 1) X(Cash, 2) X(HeroExp, 3) X(UserExp, 4) X(Dismiss, 5) X(Fship, 6) X(Crystal, 7)      \
      X(Item, 8) X(Equip, 9) X(Hero, 10) X(Skin, 11) X(HeroCard, 12) X(VipPoint, 13)             \
          X(MazeCoin, 14) X(RoyalExp, 15) X(BattleExp, 16) X(GuildCoin, 17) X(ArenaCoin, 18)     \
              X(WorldCoin, 19) X(DungeonCoin, 20) X(Artifact, 21) X(DungeonKey, 22) X(Frame, 23) \
                  X(PveCoin1, 24) X(PveCoin2, 25) X(HousingObj, 26) X(End, 27)
// clang-format on
ENGINE_ENUM(ItemRewardBoxType, int32_t, ZK_ENUM_ItemRewardBoxType)

// One box's content, copied by value. Only the part of its kind is meaningful.
struct ItemReward {
  ItemRewardBoxType RewardType = ItemRewardBoxType::None;
  ZKShare::Define::SItem ItemInfo;
  EquipSetItem EquipSetInfo{nullptr, nullptr, 0, 0};
  ZKShare::Define::SLittleHero HeroInfo;
  ZKShare::Define::SSkin SkinInfo;
  ZKShare::Define::SArtifact Artifact;
  ZKShare::Define::SFrame Frame;
  ZKShare::Define::SMiniHousingObj Housing;
  int64_t Amount = 0;

  ItemReward() = default;
  ItemReward(ItemRewardBoxType type, int64_t amount) : RewardType(type), Amount(amount) {}
  ItemReward(ItemRewardBoxType type, const ZKShare::Define::SItem& item)
      : RewardType(type), ItemInfo(item), Amount(item.count) {}
  ItemReward(ItemRewardBoxType type, const EquipSetItem& set)
      : RewardType(type), EquipSetInfo(set), Amount(set.Amount) {}
  ItemReward(ItemRewardBoxType type, const ZKShare::Define::SLittleHero& hero)
      : RewardType(type), HeroInfo(hero), Amount(1) {}
  ItemReward(ItemRewardBoxType type, const ZKShare::Define::SSkin& skin)
      : RewardType(type), SkinInfo(skin), Amount(1) {}
  ItemReward(ItemRewardBoxType type, const ZKShare::Define::SArtifact& artifact)
      : RewardType(type), Artifact(artifact), Amount(1) {}
  ItemReward(ItemRewardBoxType type, const ZKShare::Define::SFrame& frame)
      : RewardType(type), Frame(frame), Amount(1) {}
  ItemReward(ItemRewardBoxType type, const ZKShare::Define::SMiniHousingObj& housing)
      : RewardType(type), Housing(housing), Amount(1) {}
};

class ItemRewardBox : public ItemBoxBase {
 public:
  ItemRewardBoxType m_eRewardType = ItemRewardBoxType::None;
  const TableData::TableData_Item* m_ItemInfo = nullptr;
  const TableData::TableData_Equipment* m_EquipTableInfo = nullptr;
  ZKShare::Define::SEquip m_EquipInfo;
  const TableData::TableData_Unitbase* m_BaseInfo = nullptr;
  int32_t m_unitGrade = 0;
  const TableData::TableData_Skinbasic* m_SkinInfo = nullptr;
  const TableData::TableData_Equipment* m_ArtifactTableInfo = nullptr;
  ZKShare::Define::SArtifact m_ArtifactInfo;
  ZKShare::Define::SFrame m_FrameInfo;
  const TableData::TableData_Furniture* m_HousingInfo = nullptr;

  // Fills by the kind. A frame whose type names no decoration kind logs "ProfileSkinType Error "
  // and its text and leaves the box reset.
  void InitItemBox(const ItemReward& _reward);
  void OnClick() override;
};

class ScrollContent_ItemReward : public ScrollContent<ItemRewardBox> {};

// Sizes a reward list's view (the list's own object without one): one row high below 6 entries,
// two from 6; vertical, centred, its rows centred below 6 and left-aligned from 6.
template <class T>
void SetRewardScrollLimit(ScrollContent<T>& list, int32_t count) {
  engine::ui::ScrollRect* view = list.scrollRect.get();
  auto& rect = engine::ui::rect_of(view ? view->object() : list.object());
  rect.size_delta.y = list.GetItemHeight() * (count < 6 ? 1.0f : 2.0f);
  using Base = ScrollContent<>;
  list.SetScrollSettings(Base::ScrollType::Vertical, Base::AlignType::Center,
                         count < 6 ? Base::AlignType::Center : Base::AlignType::Left);
}

class ItemRewardGroup : public engine::Component {
 public:
  engine::Ref<ScrollContent_ItemReward> m_cScrollContentItemReward;
  std::vector<ItemReward> m_liRewardBoxList;
  Shared<const ZKShare::Define::SProperty> m_PropertyInfo;
  bool m_bFadeActive = false;
  int32_t m_nViewLimit = 0;  // 0: no limit
  std::vector<ItemRewardBoxType> m_arrIgnoreType;
  bool m_bDeactiveClick = false;  // set on the template

  // The boxes of a bag (none for an absent one), then the list refreshed.
  void InitRewardGroup(Shared<const ZKShare::Define::SProperty> _property, bool _onFade = false,
                       int32_t _viewLimit = 0, std::vector<ItemRewardBoxType> _ignoreType = {});
  // The same, and one dungeon key after the bag's boxes.
  void InitRewardGroup_DungeonKey(Shared<const ZKShare::Define::SProperty> _property,
                                  bool _onFade = false, int32_t _viewLimit = 0,
                                  std::vector<ItemRewardBoxType> _ignoreType = {});
  int32_t Count() const { return static_cast<int32_t>(m_liRewardBoxList.size()); }
  void SetScrollLimit();
  bool IsIgnoreType(ItemRewardBoxType _type) const;
  void HandlerItemReward(int32_t _index, ItemRewardBox* _instance);

  // The boxes of a bag in display order, under the limit (0: none) and without the ignored
  // kinds. The bag is read only: its lists are sorted as copies.
  static std::vector<ItemReward> BuildRewardBoxes(
      const ZKShare::Define::SProperty& _property, int32_t _viewLimit,
      const std::vector<ItemRewardBoxType>& _ignoreType);
  // Whether VIP points are shown: the configuration value "VipShow" is 1.
  static bool ShowVip();

 protected:
  void on_enable() override;

 private:
  // Stores the four and replaces the boxes with the bag's.
  void Fill(Shared<const ZKShare::Define::SProperty> property, bool onFade, int32_t viewLimit,
            std::vector<ItemRewardBoxType> ignoreType);
  void Refresh();
};
