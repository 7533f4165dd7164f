#pragma once
// The automatic dispatch of one kind of bounty quest: every offered quest the automatic pick can
// fill completely, the most stars first, each with the heroes it chose and ticked; the player
// unticks the quests not to send and dispatches the ticked ones in one request. The chosen heroes
// are held in BountyManager's busy list while the popup is open, so the pick of a later quest
// never takes them again; closing without dispatching frees them all, dispatching frees those of
// the unticked quests, and a failed dispatch frees the rest.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/bounty/BountyManager.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "screens/bounty/BountyDispatchPopup.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

// One filled quest: its title, stars, the chosen heroes over the quest's faction icons, the
// reward, the required grade with the count of heroes reaching it, and the tick.
class BountyAutoQuestEntity : public engine::Component {
 public:
  using BountyType = DefineBounty::BOUNTY_TYPE;
  using BountyData = DefineBounty::BountyData;
  using SBountyHero = ZKShare::Define::SBountyHero;

  // Raised by a tick with the quest and whether it is ticked now.
  static inline engine::Signal<Shared<BountyData>, bool> OnChangeCheck;

  engine::Ref<LocalizeString> m_questName;
  std::vector<engine::Ref<AtlasImage>> m_stars;
  std::vector<engine::Ref<HeroSlotBounty>> m_heroSlots;
  std::vector<engine::Ref<HeroPropertySlotBounty>> m_heroPropertySlots;
  engine::Ref<engine::SceneObject> m_checkIcon;
  engine::Ref<AtlasImage> m_questGradeImage;
  engine::Ref<LocalizeString> m_questNeedRequireCount;
  engine::Ref<ItemTableRewardSlot> m_itemTableRewardSlot;
  Shared<BountyData> m_bountyData;
  std::vector<Shared<SBountyHero>> m_selectHeros;
  bool m_isCheck = false;
  BountyType m_bountyType = BountyType::NULL_;

  // Shown ticked when the heroes fill every slot of the quest.
  void InitEntity(Shared<BountyData> bountyData, BountyType bountyType,
                  std::vector<Shared<SBountyHero>> selectHeros);
  // The tick as the popup keeps it (a row bound again shows the player's choice).
  void SetCheck(bool check);
  void OnClickCheck();

  // The grade count label: "{0}/{1}", the count in green once it reaches the need.
  static std::string RequireCountText(int32_t count, int32_t need);

 private:
  bool IsFilled() const {
    return m_bountyData && m_selectHeros.size() >= m_bountyData->factions.size();
  }
  void SetHeroSlot();
  void SetHeroPropertySlot();
  void SetRewardSlot();
  void SetQuestName();
  void SetQuestGrade();
  void SetRequireCount();
  void UpdateCheckIcon();
};

class ScrollContent_BountyAutoQuestEntity : public ScrollContent<BountyAutoQuestEntity> {};

class BountyAutoDispatchPopup : public PopupBase {
 public:
  using BountyType = DefineBounty::BOUNTY_TYPE;
  using BountyData = DefineBounty::BountyData;
  using SBountyHero = ZKShare::Define::SBountyHero;

  engine::Ref<ScrollContent_BountyAutoQuestEntity> m_scrollContent;
  engine::Ref<LocalizeString> m_emptyText;
  BountyType m_bountyType = BountyType::NULL_;
  std::vector<Shared<BountyData>> m_showBountyList;
  std::vector<Shared<BountyData>> m_autoBountyList;
  std::map<Shared<BountyData>, std::vector<Shared<SBountyHero>>> m_bountySelectHeroData;

  // Fills the offered quests of the kind and shows them.
  void InitPopup(BountyType bountyType);
  // Closing without dispatching frees the heroes of every listed quest.
  void OnExit() override;
  void HandleScrollContent(int32_t index, BountyAutoQuestEntity* bountyAutoQuestEntity);
  void HandleOnChagneAutoSelect(Shared<BountyData> bountyData, bool enable);
  void OnClickDispatch();
  void OnClickExit();

  using HeroMap = std::map<Shared<BountyData>, std::vector<Shared<SBountyHero>>>;
  struct Filled {
    std::vector<Shared<BountyData>> quests;
    HeroMap heroes;
  };
  // Sorts the manager's quests of the kind by stars (more first, equal ones keep their order) and
  // runs the automatic pick on each offered quest in that order: the quests it fills completely,
  // with their own heroes in pick order followed by a team quest's support hero, each reserved as
  // busy so the later quests do not take them.
  static Filled FillQuests(BountyType bountyType);
  // Frees the reservations of these quests' heroes.
  static void ReleaseHeroes(const HeroMap& heroes, const std::vector<Shared<BountyData>>& quests);

  // The dispatch's texts of these quests: each id followed by ";", and the quests' hero groups
  // joined by "," (a hero of another player as "player.hero").
  static std::string DispatchIdText(const std::vector<Shared<BountyData>>& quests);
  std::string DispatchHeroText(const std::vector<Shared<BountyData>>& quests) const;

  static void Register();

 protected:
  void OnLeave() override { RemoveEvent(); }

 private:
  void BindEvent();
  void RemoveEvent();
  void ClearData();
  void SetBountyData();
  void SetScrollContent();
  bool IsTicked(const Shared<BountyData>& quest) const;
};
