#pragma once
// The upgrade screen of a hero's artifact: the artifact large with its skeletal animation, the
// next effect a level unlocks, the stars and stat lines before and after
// (ArtifactUpgradeStatusGroup), the cost of the next level (ArtifactMaterial) and, after a
// successful upgrade, the result panel with the old and the new artifact (ArtifactUpgradeResult).
// One level per request up to level 5; the client does not check the cost, a shortfall only shows
// in red. While the upgrade animation plays, upgrade and back do nothing; back with the result
// panel shown hides only the panel, and the screen is refilled at the new level.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/shared.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "model/define/HeroRecords.h"
#include "screens/heroes/ui/ArtifactStatusEntity.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/EquipmentTables.h"
#include "ui/popups/PopupBase.h"

class AtlasImage;
class ItemInfoSlot;
class LocalizeString;
class ParticleBase;
class UnlockComponent;
namespace engine::anim {
struct EventData;
class UiSkeleton;
}  // namespace engine::anim
namespace engine::ui {
class Button;
}  // namespace engine::ui

// One cost entry: its icon and "owned/needed", the owned number red while short.
class ArtifactMaterial : public engine::Component {
 public:
  static constexpr const char* kShort = "#D34316";
  static constexpr const char* kEnough = "#FFECA9";

  engine::Ref<AtlasImage> m_MaterialIcon;
  engine::Ref<LocalizeString> m_Amount;

  void InitializeEntity(const Rewards& reward);
  const Rewards& RewardInfo() const { return rewardInfo; }

  // "<b><color=C>owned</color></b>/needed", both shortened; C red while owned < needed.
  static std::string AmountText(int64_t owned, int64_t needed);

 private:
  Rewards rewardInfo;
};

// The stars of the level and of the next level, and a stat line per listed stat with the value
// at the level and one level higher.
class ArtifactUpgradeStatusGroup : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> m_liBefStar, m_liAftStar;

  void InitializeGroup(const ZKShare::Define::SArtifact& artifact,
                       const TableData::TableData_Equipment* equipment, const std::string& color);
  // The earlier lines back to the pool.
  void Release();

  const std::vector<engine::Ref<ArtifactStatusEntity>>& StatusLines() const {
    return liStatusEntity;
  }

 protected:
  void on_destroy() override { Release(); }

 private:
  ZKShare::Define::SArtifact artifactInfo;
  const TableData::TableData_Equipment* equipmentData = nullptr;
  std::vector<engine::Ref<ArtifactStatusEntity>> liStatusEntity;
};

// The result of one upgrade: the artifact one level below beside the new one, the stat lines of
// the old level against the new, and the effect the new level gives.
class ArtifactUpgradeResult : public engine::Component {
 public:
  engine::Ref<ItemInfoSlot> m_BefArtifact, m_AftArtifact;
  engine::Ref<ArtifactUpgradeStatusGroup> m_StatusGroup;
  engine::Ref<LocalizeString> m_EffectDesc;
  std::function<void()> OnExitCallback;

  void InitializeResult(const Shared<ZKShare::Define::SHero>& hero, std::function<void()> exit);
  // Hides the panel and calls the exit callback.
  void OnClick_Exit();
};

class HeroArtifactPopup : public PopupBase {
 public:
  using SHero = ZKShare::Define::SHero;
  static constexpr int32_t kMaxLevel = 5;
  static constexpr const char* kStatColor = "#7F6143";
  static constexpr const char* kResultColor = "#FFFFFF";
  static constexpr const char* kEnhanceInfo = "ui_localize_artifact_enhance_info";
  static constexpr const char* kBone = "body";

  // The hero record after a successful upgrade.
  static inline engine::Signal<const SHero&> OnUpgradeEvent;

  engine::Ref<engine::SceneObject> m_ArtifactParent;
  engine::Ref<ArtifactUpgradeResult> m_ArtifactUpgradeParent;
  engine::Ref<engine::anim::UiSkeleton> m_ArtifactSkel;
  engine::Ref<ParticleBase> m_ArtifactEf01, m_ArtifactEf02;
  engine::Ref<AtlasImage> m_ArtifactIcon;
  engine::Ref<LocalizeString> m_ArtifactName, m_EffectTitle, m_EffectDesc;
  engine::Ref<engine::ui::Button> m_UpgradeButton;
  engine::Ref<UnlockComponent> m_UpgradeUnlock;  // the upgrade button's content lock
  engine::Ref<ArtifactUpgradeStatusGroup> m_UpgradeStatusGroup;
  engine::Ref<engine::SceneObject> m_MaxUpgradeDesc;
  engine::Ref<engine::SceneObject> m_MaterialParent;
  engine::Ref<engine::SceneObject> m_Arrow;
  std::vector<engine::Ref<ArtifactMaterial>> m_liArtifactMaterial;

  void InitializePopup(const Shared<SHero>& hero);
  void OnClick_Upgrade();
  void OnUpgradeCallback(const Shared<SHero>& hero);
  void SetArtifactSkel(const std::string& anim, bool loop);
  void OnCompleteResult();
  void OnExit() override;

  bool IsAnimationPlaying() const { return bAnimationPlaying; }
  const RewardList& NeedRewards() const { return liNeedRewards; }

  static void Register();

 protected:
  void OnLeave() override;

 private:
  void BindSkeleton();
  void UnbindSkeleton();
  void HandleSkeletonEvent(const engine::anim::EventData& e);
  engine::Sequence CoAnimationUpdate();

  Shared<SHero> heroInfo;
  ZKShare::Define::SArtifact artifactInfo;
  const TableData::TableData_Equipment* equipData = nullptr;
  const TableData::TableData_Artifact* maxArtifactData = nullptr;
  RewardList liNeedRewards;
  bool bAnimationPlaying = false;
  std::optional<engine::Vec3> m_iconRest;  // the icon's local position under its parent
  engine::SequenceSlot m_animation;
  engine::Connection m_eventConnection, m_completeConnection;
};
