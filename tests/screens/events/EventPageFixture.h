#pragma once
// What the event screens' tests share: the window manager with the common popups against the
// loopback game server, the player logged in on 1 March 2024 at noon, an event table built by the
// test (events, presets, page rows, attendance rows) and the event manager's running list holding
// the events given; a page class "TestEventPage" counting its window hooks; and the common UI
// bundle with the pooled reward slot the pages' reward previews take.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../guild/GuildScreenFixture.h"
#include "content/events/EventManager.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "core/TimeManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "engine/io/paths.h"
#include "engine/ui/driver.h"
#include "model/DefineObjectPool.h"
#include "screens/events/EventEntity.h"
#include "screens/events/EventPopupBase.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/registry/Event.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

namespace eventscreentest {

// A page with a banner title, text and remaining time and two decorated elements "Deco" and
// "Other"; it counts its leaves and deletes in `Log`.
class TestEventPage : public EventPopupBase {
 public:
  static inline std::vector<std::string> Log;
  void InitEventPopup(const TableData::TableData_Event& eventData) override {
    Log.push_back("init " + std::to_string(eventData.EventID));
    EventPopupBase::InitEventPopup(eventData);
  }

 protected:
  void OnLeave() override { Log.push_back("leave"); }
  void OnDelete() override { Log.push_back("delete"); }
};

inline void BuildTestEventPage(engine::SceneObject& root) {
  auto* page = root.add_component<TestEventPage>();
  page->m_bannerTitleText = PopupTemplates::Label(root, "Title", {0, 300}, {400, 60});
  page->m_bannerInfoText = PopupTemplates::Label(root, "Info", {0, 240}, {400, 60});
  page->m_leftTimeText = PopupTemplates::Label(root, "Time", {0, 180}, {400, 60});
  for (const char* name : {"Deco", "Other"}) {
    engine::SceneObject* obj = PopupTemplates::Child(root, name, {0, 0}, {100, 100});
    auto* entity = obj->add_component<EventEntity>();
    engine::SceneObject* image = PopupTemplates::Child(*obj, "Image", {10, 20}, {50, 50});
    entity->m_image = image->add_component<engine::ui::Image>();
    entity->m_text = PopupTemplates::Label(*obj, "Text", {-5, 5}, {80, 30});
  }
}

// Ships the common UI bundle holding the pooled reward slot in the shipped folder and starts the
// object pools on it.
inline engine::Result<void> ShipPooledRewardSlot(const engine::Paths& paths) {
  const std::string slot(DefineObjectPool::ITEM_TABLE_BOX);
  engine::Result<void> packed = engine::pack_bundle(
      paths.shipped / "AssetBundle" /
          AssetBundleManager::GetBundleName(DefineObjectPool::GENERIC_UI_POOL, {"prefab"}),
      {{slot, "template", "prefab", slot}});
  if (!packed.ok()) return packed;
  ObjectPoolManager::Instance()->assetBundleTypeList = {DefineObjectPool::GENERIC_UI_POOL};
  ObjectPoolManager::Instance()->Init();
  return {};
}

class EventScreenTest : public guildscreentest::GuildScreenTest {
 protected:
  void SetUp() override {
    GuildScreenTest::SetUp();
    ServicePopups::Register();
    EventParentPopup::Register();
    engine::TemplateRegistry::add("UI/Popup/TestEventPage", BuildTestEventPage);
    // A template without page class.
    engine::TemplateRegistry::add("UI/Popup/NoPage", [](engine::SceneObject&) {});
    TestEventPage::Log.clear();
    group = registrytest::MakeMinimalGroup();
  }
  void TearDown() override {
    EventManager::Instance()->m_eventDataList.clear();
    EventManager::Hooks() = {};
    GuildScreenTest::TearDown();
  }
  // An event row (EventID 100 + type id) with preset `preset` (0 for none).
  TableData::TableData_Event& Event(const char* kind, int32_t typeId, int32_t preset,
                                    const char* end = "") {
    auto row = registrytest::AddRow(group->EventTable);
    row->EventID = 100 + typeId, row->TypeEventID = typeId, row->EventType = kind;
    row->EventPreset = preset, row->EventEndDate = end, row->EventListShow = true;
    row->CategoryType = "Normal";
    return *row;
  }
  // A preset whose page rows have the id of the preset.
  TableData::TableData_Eventpreset& Preset(int32_t index) {
    auto row = registrytest::AddRow(group->EventPresetTable);
    row->index = index, row->EventPageID = index;
    row->EventBannerTitleText = "title_" + std::to_string(index);
    row->EventBannerInfoText = "info_" + std::to_string(index);
    return *row;
  }
  TableData::TableData_Eventpage& Page(int32_t pageId, const char* templateName,
                                       const char* entity = "", const char* pos = "") {
    auto row = registrytest::AddRow(group->EventPageTable);
    row->index = static_cast<int32_t>(group->EventPageTable->List.size());
    row->EventPageID = pageId, row->EventPagePrefab = templateName;
    row->EventEntityName = entity, row->EventPageFormPos = pos;
    return *row;
  }
  // The tables built, the player logged in, every event of the table running.
  void Start() {
    const engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
    LogIn();
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 1, 12, 0, 0));
    EventManager& events = *EventManager::Instance();
    events.m_eventDataList.clear();
    for (const auto& row : TableManager::Event::FindAll()) events.m_eventDataList.push_back(row);
  }
  static const TableData::TableData_Event& Running(int32_t typeId) {
    for (const auto& row : EventManager::Instance()->m_eventDataList) {
      if (row->TypeEventID == typeId) return *row;
    }
    ADD_FAILURE() << "no running event " << typeId;
    return *EventManager::Instance()->m_eventDataList.front();
  }
  template <class W>
  static W* Shown() {
    W* w = GuiManager::Instance()->Find<W>();
    return w && engine::ui::driver::visible(&w->object()) ? w : nullptr;
  }
  static std::string Text(const engine::Ref<LocalizeString>& label) {
    return label ? label->Key() : "(none)";
  }

  Shared<TableData::TableGroup> group;
};

}  // namespace eventscreentest
