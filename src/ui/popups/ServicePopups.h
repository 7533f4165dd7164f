#pragma once
// The small popups of texts and links: the store review request, the help popup of a content
// with its help, story and role pages, the plain title-and-description popup, the community links
// and the credits. Each opens on the front layer and closes through OnExit.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "model/ContentType.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

// Asks the player for a store review. The back key does nothing; "later" and "review" each call
// back once. The review runs the store's in-app review flow (the phone's review service) and
// opens the store page when there is none, when the request fails or when the dialogue fails.
class ReviewRequestPopup : public PopupBase {
 public:
  std::function<void()> onExitCallback;

  // Keeps the callback and resets the stored review counter.
  void InitializePopup(std::function<void()> cb);
  void OnClick_Later();
  void OnClick_Review();
  void OnExit() override {}
  bool Reviewing() const { return m_review.running(); }

 private:
  engine::Sequence CoReview();
  void Finish();
  engine::SequenceSlot m_review;
};

// The page numbers of CommonStoryPopup.
enum class StoryType : int32_t { HELP = 0, STORY = 1, ROLE = 2 };

// A content's help: up to three pages (help, story, role) behind toggles, the first opened as
// the help row's Priority names it.
class CommonStoryPopup : public PopupBase {
 public:
  using Args = std::optional<std::vector<std::string>>;

  engine::Ref<LocalizeString> m_cTitle;
  engine::Ref<LocalizeString> m_cLocalizeString;
  engine::Ref<engine::ui::Toggle> m_HelpToggle, m_StoryToggle, m_RoleToggle;
  std::string m_strHelpKey, m_strStoryKey, m_strRoleKey;
  bool m_isPlayingSound = false;
  std::map<int32_t, std::vector<std::string>> liArgs;

  void Init(const TableData::TableData_Contenthelp& contentHelp, Args helpargs, Args storyargs,
            Args roleargs);
  // The popup on the Front layer with the content's help row, without arguments; nothing for a
  // content without a help row.
  static void OpenContentHelp(ContentType content);
  void OnClick_Help() { ShowPage(StoryType::HELP); }
  void OnClick_Story() { ShowPage(StoryType::STORY); }
  void OnClick_Role() { ShowPage(StoryType::ROLE); }
  void OnExit() override;

 protected:
  void OnEnter() override;

 private:
  void ShowPage(StoryType type);
  void Bind(engine::ui::Toggle* toggle, StoryType type);
};

class StoryDescPopup : public PopupBase {
 public:
  engine::Ref<LocalizeString> m_title;
  engine::Ref<LocalizeString> m_desc;
  void InitPopup(std::string desc, std::string title);
};

// A button of one community: the icon "<name in lower case>_64x" of the default atlas and the
// title "ui_localize_community_<name>"; a click opens the community's address from the gate and,
// when it opened, reports the visit for the quests of visiting the community.
class CommunityButtonEntity : public engine::Component {
 public:
  // The place name a community visit is reported under.
  static constexpr const char* kVisitSiteName = "Community";
  // Reports a visit of an outside place to the quests (the quest manager installs it).
  static inline engine::Hook<void(const std::string& siteName)> ReportVisitSite{
      "CommunityButtonEntity::ReportVisitSite"};

  engine::Ref<AtlasImage> m_Icon;
  engine::Ref<LocalizeString> m_Title;
  std::string m_strType;

  void InitializeEntity(std::string strType);
  void OnClick();
};

// The community links of the gate, one button per entry with an address.
class CommunityPopup : public PopupBase {
 public:
  engine::Ref<engine::ui::RectTransform> m_ParentRect;
  engine::Ref<engine::ui::RectTransform> m_CommunityParentRect;
  std::vector<engine::Ref<CommunityButtonEntity>> m_liCommunityEntity;
  float m_fHeightOffest = 140.0f;

  void InitializePopup();
  void OnExit() override;
};

class CreditPopup : public PopupBase {
 public:
  void OnExit() override;
};

namespace ServicePopups {
// Registers the popups' templates and window classes.
void Register();
}  // namespace ServicePopups
