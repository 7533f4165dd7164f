#pragma once
// The player's house: the records the game server sends (furniture pieces, waste piles, heroes
// on floors, open floors, the floor opening under way, purchase counts, effects, like counts),
// which object list the housing view shows (the own house, a visited one or a saved layout's
// preview), the waste pieces of the shown floor and the storage groups the screens list, every
// own-house request with its reply applied in order, and the floor, hero, count, timing, price,
// effect and furniture shop questions of the screens and of the contents the effects raise.
// Saved layouts, visits and likes, and the state the housing view's parts share (edit flags,
// the selected piece, grid spaces and occupancy, layer parents) live here too; the view reaches
// the manager through the parts of HousingHooks.h it implements.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "content/housing/DefineHousing.h"
#include "content/housing/HousingHooks.h"
#include "content/housing/HousingObjSet.h"
#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/signal.h"
#include "model/define/ContentRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/ServerEnums.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/HousingTables.h"

namespace ServerProtocol {
struct ResAccountFirst;
struct ResHousingSave;
struct ResHousingSaveList;
struct ResHousingVisit;
}  // namespace ServerProtocol
namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

class HousingManager : public Singleton::Data::SingletonData<HousingManager> {
 public:
  using ContentEffectType = ZKShare::Define::ContentEffectType;
  using HousingObj = ZKShare::Define::SHousingObj;
  using HousingObjRef = Shared<HousingObj>;
  using HousingObjList = std::vector<HousingObjRef>;
  using ObjCallback = std::function<void(HousingObjRef)>;

  // ---- Records ----
  SharedList<HousingObjRef> m_housingObjs = MakeSharedList<HousingObjRef>();
  SharedList<Shared<ZKShare::Define::SHousingWaste>> m_housingWastes =
      MakeSharedList<Shared<ZKShare::Define::SHousingWaste>>();
  SharedList<Shared<ZKShare::Define::SHousingHero>> m_housingHeroes =
      MakeSharedList<Shared<ZKShare::Define::SHousingHero>>();
  int32_t m_housingOpenFloor = 0;
  // The start of the floor opening under way; the minimum date-time when none.
  engine::DateTime m_floorOpenTime = engine::DateTime::min_value();
  // The floor shown; 0 before the house was first entered.
  int32_t m_floor = 0;
  DefineHousing::HOUSING_TYPE m_housingType = DefineHousing::HOUSING_TYPE::LOAD;
  // The object list of a previewed saved layout and the last visit's reply.
  SharedList<HousingObjRef> m_loadData = MakeSharedList<HousingObjRef>();
  Shared<ServerProtocol::ResHousingVisit> m_visitData;
  std::vector<HousingObjSet> m_housingObjectSetList;

  // Likes: sent and received today, received in all, the visited player's total and whether a
  // new like waits.
  int32_t m_todayLikeSend = 0;
  int32_t m_todayLikeRecv = 0;
  int64_t m_accLikeRecv = 0;
  int64_t m_visitLikeCount = 0;
  bool m_newlike = false;

  // ---- Effects ----
  SharedList<Shared<ZKShare::Define::SHousingEffect>> m_housingEffect =
      MakeSharedList<Shared<ZKShare::Define::SHousingEffect>>();
  std::vector<HousingEffectIngame> m_housingIngameEffect;

  // ---- Furniture shop ----
  std::vector<int32_t> m_furnitureShopGroupList;
  std::map<int32_t, std::pair<engine::DateTime, engine::DateTime>> m_furnitureShopTimeDic;
  SharedList<Shared<ZKShare::Define::SHousingGoods>> m_purchaseDataList =
      MakeSharedList<Shared<ZKShare::Define::SHousingGoods>>();
  int32_t m_gachaGroupId = 0;
  engine::DateTime m_gachaEndTime = engine::DateTime::min_value();

  // ---- Saved layouts ----
  Shared<ServerProtocol::ResHousingSaveList> m_saveData;
  bool m_loadSaveData = false;
  // Some piece of the preview could not be placed on the grid, and which.
  bool m_loadFailed = false;
  std::vector<int32_t> m_loadFailedList;

  // ---- Visits and likes ----
  DefineHousing::VISIT_TYPE m_visitType = DefineHousing::VISIT_TYPE::IN_HOUSE;
  SharedList<Shared<ZKShare::Define::SVisitor>> m_historyList =
      MakeSharedList<Shared<ZKShare::Define::SVisitor>>();

  // ---- Edit state and grid occupancy ----
  int32_t m_state = 0;
  HousingSelectedPiece* m_editSelectObject = nullptr;
  DefineHousing::SELECT_TYPE m_editSelectType = DefineHousing::SELECT_TYPE::NULL_;
  // The shop row of the piece picked for buying; -1 when the last pick was no purchase.
  int32_t m_buyItemIndex = -1;
  std::map<int32_t, std::vector<HousingGridSpace*>> m_spaceDic;
  std::map<int32_t, std::set<DefineHousing::Point>> m_spacePointDic;
  // The occupied cells of each layer, each with the number of holders (pieces whose cells
  // overlap, a stair tile): a cell is free again only when its last holder leaves.
  std::map<int32_t, std::map<DefineHousing::Point, int32_t>> m_blockSpaceDic;
  std::map<int32_t, std::multiset<DefineHousing::Point>> m_objectCenterDic;
  std::map<int32_t, engine::SceneObject*> m_layerDic;
  engine::SceneObject* m_camera = nullptr;
  engine::ui::RectTransform* m_cameraRect = nullptr;
  // The bubbles following room objects, each a pooled object of the housing interface's pool.
  std::vector<engine::Ref<engine::SceneObject>> m_housingNotifyList;

  // Raised after the shown floor changed.
  static inline engine::Signal<> OnFloorChange;
  // Raised after a floor's opening started or ended: the floor buttons redraw
  // (HousingFloorButton::OnRefresh is a reference to it).
  static inline engine::Signal<> OnFloorOpenRefresh;

  // ---- Life cycle and first data ----
  void InitData();
  void SetData(const ServerProtocol::ResAccountFirst& response);
  void UpdateDailyChange();

  // ---- Own-house requests ----
  void Send_Enter(std::function<void()> callBack);
  void Send_OpenStart(int32_t floor, std::function<void()> callBack);
  // `failCallBack` (optional) hears of a failed or refused request before the error filter does.
  void Send_OpenEnd(int32_t floor, std::function<void()> callBack,
                    std::function<void(int32_t)> failCallBack = nullptr);
  void Send_FastOpen(int32_t floor, std::function<void()> callBack,
                     std::function<void(int32_t)> failCallBack = nullptr);
  // failCallBack, when given, runs on a failure before the code reaches the error filter.
  void Send_Update(std::string sets, std::string unsets, std::function<void()> callBack,
                   std::function<void(int32_t)> failCallBack = nullptr);
  // failCallBack, when given, runs on a failure before the code reaches the error filter.
  void Send_UpdateHero(std::string set, std::string unset, std::function<void()> callBack,
                       std::function<void(int32_t)> failCallBack = nullptr);
  void Send_HousingCleanStart(int32_t floor, int32_t wasteid, std::function<void()> callBack);
  void Send_HousingCleanEnd(int32_t floor, int32_t wasteid, bool fast,
                            std::function<void()> callBack);
  void Send_HousingUpgradeStart(int32_t objId, std::string feedings, ObjCallback callBack);
  // The pieces an accepted upgrade consumed leave the own pieces, and storage is regrouped
  // (FurnitureUpgrade.cpp). A refused upgrade keeps them.
  void RemoveFedPieces(const std::vector<int32_t>& housingObjIds);
  void Send_HousingUpgradeComplete(int32_t objId, bool fast, std::function<void()> callBack);
  void Send_HousingObjectLock(int32_t housingObjId, bool locking, std::function<void()> callBack);
  void Send_Purchase(int32_t index, ObjCallback callBack);
  void Send_BuyAndCollocate(int32_t index, int32_t layer, DefineHousing::Point centerPoint,
                            bool isReverse, int32_t unsetId, ObjCallback callBack);
  // A floor tile or wallpaper replacing the one in use on the shown floor.
  void Send_BuyAndCollocate_Pattern(int32_t index, std::string_view furnitureType,
                                    ObjCallback callBack);
  void Send_Sell(int32_t objId, std::function<void()> callBack);
  // The listed pieces leave the own pieces when the reply arrives, so a refused request keeps
  // them.
  void Send_Dismiss(const HousingObjList& dissmissList, std::function<void()> callBack);
  void Send_HousingDismiss(const std::vector<int32_t>& housingObjIds,
                           std::function<void()> callback);
  void Send_HousingBuy(
      int32_t groupId, ZKShare::Define::HousingGachaPriceType priceType,
      std::function<void(SharedList<Shared<ZKShare::Define::SMiniHousingObj>>)> callBack);

  // ---- Object lists and floors ----
  // The furniture the housing view shows: the preview's in LOAD, the visited house's in VISIT,
  // else the own pieces.
  const HousingObjList& GetHousingObjectList() const;
  // The own pieces, placed and stored, with the shown floor's waste, whatever the view shows.
  const HousingObjList& GetOwnHousingObjectList() const { return *m_housingObjs; }
  HousingObjRef FindHousingObj(int32_t id) const;
  bool IsNormalMode() const { return m_housingType == DefineHousing::HOUSING_TYPE::NORMAL; }
  int32_t GetFloor() const { return m_floor; }
  int32_t GetOpenFloor() const { return m_housingOpenFloor; }
  int32_t GetNextOpenFloor() const { return m_housingOpenFloor + 1; }
  bool IsOpenFloor(int32_t floor) const;
  // (an opening is under way, its start).
  std::pair<bool, engine::DateTime> GetFloorOpenData() const;
  void ChangeFloor(int32_t floor);
  void ChangeFloorNotChecked(int32_t floor);

  // ---- Waste ----
  const SharedList<Shared<ZKShare::Define::SHousingWaste>>& GetWasteList() const {
    return m_housingWastes;
  }
  Shared<ZKShare::Define::SHousingWaste> FindWaste(int32_t floor, int32_t id) const;
  HousingObjRef CreateWasteData(const ZKShare::Define::SHousingWaste& waste,
                                int32_t trashIndex) const;
  // The waste pieces of the shown floor rebuilt from the piles.
  void UpdateWaste();

  // ---- Heroes ----
  std::vector<HousingHeroExpand> GetHousingHeroListExpand() const;
  Shared<ZKShare::Define::SHousingHero> FindHousingHero(int32_t tableId) const;
  int32_t GetFloorHeroCount() const;
  int32_t GetFloorWorkCount() const;
  // A hero of the shown floor is free to clear another pile.
  bool IsWorkFloor() const { return GetFloorWorkCount() < GetFloorHeroCount(); }
  void Send_HousingHeroAdd(int32_t tableId, std::function<void()> callBack);
  void Send_HousingHeroRemove(int32_t tableId, std::function<void()> callBack);

  // ---- Storage ----
  const std::vector<HousingObjSet>& GetHousingObjectSetList() const {
    return m_housingObjectSetList;
  }
  void UpdateObjectSetList();
  void IncreaseHousingObject(const SharedList<Shared<ZKShare::Define::SMiniHousingObj>>& list);
  void IncreaseHousingObject(const HousingObjList& list);

  // ---- Counts ----
  int32_t GetFloorPlaceAllFurnitureCount() const;
  int32_t GetPlaceEffectFurnitureCount() const;
  int32_t GetPlaceEffectFurnitureCount(int32_t tableId) const;
  std::vector<int32_t> GetPlaceEffectFurnitureList() const;
  int32_t GetLimitEffectFurnitureMaxCount() const;

  // ---- Timing and costs (table durations are minutes; integer arithmetic truncates) ----
  static int32_t GetUpgradeTime(int32_t lv);
  engine::DateTime ConvertEndTime(const HousingObj& obj,
                                  const TableData::TableData_Furniture* table) const;
  engine::TimeSpan GetUpgradeTimeByNextLv(const HousingObj& obj,
                                          const TableData::TableData_Furniture& table) const;
  int32_t GetWasteClearTime(bool effectable) const;
  int32_t GetFastFurnitureUpgradeAmount(int32_t start, int32_t end, engine::DateTime endTime) const;
  int32_t GetFastWasteAmount(int32_t floor, engine::DateTime endTime) const;
  static int32_t GetFurnitureExp(int32_t tableId, int32_t lv, int32_t exp);
  static float GetDismissAdd(int32_t tableId, int32_t lv);
  // Whether a housing dismiss row has exactly this furniture grade text.
  static bool IsDismissTarget(std::string_view furnitureGrade);
  static std::string GetFurnitureIcon(std::string_view imagekey, bool isBig);

  // ---- Effects ----
  void SetHousingEffect(SharedList<Shared<ZKShare::Define::SHousingEffect>> list);
  // Hands the stat part to the account and replaces the totals; an absent part keeps the old.
  void UpdateHousingEffect(
      const std::string& housingGroup,
      const SharedList<Shared<ZKShare::Define::SHousingEffect>>& housingEffect);
  const SharedList<Shared<ZKShare::Define::SHousingEffect>>& GetEffectList() const {
    return m_housingEffect;
  }
  static int32_t GetEffect_MaxValue(ContentEffectType type);
  // The type's total capped at its maximum (0 without effect-type row), truncated.
  int32_t GetEffect_Value(ContentEffectType type) const;
  // The capped total rounded to the nearest integer, halves to even.
  int32_t GetEffect_ValueInt(ContentEffectType type) const;
  // GetEffect_Value / 100.
  float GetEffect_ValuePercent(ContentEffectType type) const;
  static const TableData::TableData_Furnitureeffecttype* GetEffect_MaxTableData(
      ContentEffectType type);
  static const TableData::TableData_Furnitureeffecttype* GetEffect_MaxTableData(
      const std::string& effectType);
  static const TableData::TableData_Furnitureeffecttype* GetEffect_MaxTableData(
      int32_t lv, const std::string& effectLevelType);
  // The level-type row a piece of stored level lv shows: that of level lv + 1.
  static const TableData::TableData_Furnitureleveltypelist* FindFurnitureLevelType(
      int32_t lv, const std::string& effectLevelType);
  static bool IsMaxLevelFurniture(int32_t tableId, int32_t lv);
  static int32_t GetMaxLevelFurniture(int32_t tableId);
  static std::string GetFurnitureEffectLocalize(int32_t lv, const std::string& effectLevelType);
  static float EffectValueConvetByShowType(std::string_view statType, float value);
  static float EffectValueConvetByEffectId(int32_t heroEffectId, float value);
  // The hero stat effects of the own placed pieces, summed per (type, hero).
  const std::vector<HousingEffectIngame>& GetIngameEffectList();

  // ---- Furniture shop ----
  void UpdateShopData();
  const std::vector<int32_t>& GetSellGroupList() const { return m_furnitureShopGroupList; }
  std::vector<const TableData::TableData_Furnitureshoplist*> GetSellList(bool isUpdate);
  std::pair<engine::DateTime, engine::DateTime> GetShopTime(int32_t groudId) const;
  int32_t GetGachaId() const { return m_gachaGroupId; }
  engine::DateTime GetLeftGachaGroupExpireDay() const { return m_gachaEndTime; }
  int32_t GetPurchaseCount(int32_t index) const;
  int32_t GetLeftPurchaseCount(int32_t index) const;
  void AddPuchaseCount(int32_t index);
  DefineHousing::PURCHASE_STATE CheckLimitPurchase(int32_t index) const;
  // (sale kind as written, discount percent, the amount to pay: the discounted amount on a sale,
  // else the full one; price).
  struct ShopPrice {
    std::string kind;
    int32_t percent = 0;
    int64_t discounted = 0;
    Rewards price;
  };
  static ShopPrice GetShopPrice(int32_t index);
  // Whether the furniture summon's ten-draw is affordable, with draw items or else currency.
  static bool IsPossiblePriceCount();
  static std::string GetFurnitureShopIconKey(std::string_view imagekey, bool isBig);

  // ---- Saved layouts ----
  using SaveListCallback = std::function<void(Shared<ServerProtocol::ResHousingSaveList>)>;
  // With a stored list the callback runs at once with it, and again with the reply.
  void Send_SaveList(SaveListCallback callBack);
  // failCallBack, when given, runs on a failure before the code reaches the error filter.
  void Send_Save(int32_t slot, std::string thumb,
                 std::function<void(Shared<ServerProtocol::ResHousingSave>)> callBack,
                 std::function<void(int32_t)> failCallBack = nullptr);
  void Send_SaveName(int32_t slot, std::string name, std::function<void()> callBack);
  void Send_Delete(int32_t slot, std::function<void()> callBack);
  // The preview of a saved slot on the shown floor.
  void JoinLoadMode(int32_t slot);
  bool IsLoadMode() const { return m_housingType == DefineHousing::HOUSING_TYPE::LOAD; }
  void ExitLoadMode() { m_housingType = DefineHousing::HOUSING_TYPE::NORMAL; }
  // The floor view could not place this piece.
  void DeploymentFailedLoad(int32_t id);
  // The Housing/Update texts that turn the shown floor into the slot's arrangement, and whether
  // some saved piece is left out.
  struct LoadUpdateData {
    bool failed = false;
    std::string sets;
    std::string unsets;
  };
  LoadUpdateData GetLoadUpdateData(int32_t slot) const;

  // ---- Visits and likes ----
  // Another player's house; -1 asks for a random one; the own id does nothing at all. The granted
  // visit shows the reply's floor (the first when it names none); a refused one changes nothing.
  void Send_Visit(int64_t playerId, int32_t floor, DefineHousing::VISIT_TYPE visitType,
                  std::function<void()> callBack);
  // Another floor of the house visited; nothing outside a visit.
  void Send_Visit(int32_t floor, std::function<void()> callBack);
  void Send_SendPoint(int64_t playerId, std::function<void()> callBack);
  // At the day's limit of likes taken a toast shows and nothing is sent.
  void Send_TakePoint(int64_t friendId, int64_t dayId, std::function<void()> callBack);
  void Send_TakePointAll(std::function<void()> callBack);
  void Send_History(std::function<void()> callBack);
  const Shared<ServerProtocol::ResHousingVisit>& GetVisit() const { return m_visitData; }
  DefineHousing::VISIT_TYPE GetVisitType() const { return m_visitType; }
  bool IsVisit() const { return m_housingType == DefineHousing::HOUSING_TYPE::VISIT; }
  void ExitVisit();
  // Leaving a visit from the housing view: back to the own house inside it, or the housing popup
  // closed when the visit began elsewhere or the housing is locked.
  void ExitVisitPopup();
  int64_t GetTotalLikeCount() const { return m_accLikeRecv; }
  int64_t GetVisitTotalLikeCount() const { return m_visitLikeCount; }
  void SetVisitTotalLikeCount(int64_t count) { m_visitLikeCount = count; }
  int32_t GetTodayLikeRecvCount() const { return m_todayLikeRecv; }
  // "LikeYouFPMax": the day's limit of likes taken and given.
  static int32_t GetLikeDailyLimit();
  bool IsTakeDailyLike() const { return m_todayLikeRecv < GetLikeDailyLimit(); }
  int32_t GetLeftSendLikeCount() const { return GetLikeDailyLimit() - m_todayLikeSend; }
  const SharedList<Shared<ZKShare::Define::SVisitor>>& GetHistoryList() const {
    return m_historyList;
  }
  void SetLikeReddot(bool enable) { m_newlike = enable; }
  // A like waits and can still be taken today; the flag drops when the limit is reached.
  bool IsShowLikeReddot();

  // ---- Edit state ----
  using StateList = std::initializer_list<DefineHousing::HOUSING_STATE>;
  void ChangeState(bool callChange, StateList states);
  void AddState(bool callChange, StateList states);
  // Drops (and cancels) the selection first when OBJECT_SELECT is listed.
  void RemoveState(bool callChange, StateList states);
  static void CallChangeState(DefineHousing::HOUSING_STATE type, int32_t value);
  bool IsState(DefineHousing::HOUSING_STATE state) const {
    return (m_state & static_cast<int32_t>(state)) != 0;
  }
  bool IsStates(StateList states) const { return CheckState(m_state, states); }
  // Every listed flag has a bit in value (true for none; a listed NONE has none).
  static bool CheckState(int32_t value, StateList states);
  static int32_t ConvertStateToValue(StateList states);
  static int32_t ConvertSweepToValue(std::initializer_list<DefineHousing::SWEEP> sweeps);
  void ExitEditMode();

  // ---- Selection ----
  void SetEditSelectObject(HousingSelectedPiece* selectObject,
                           DefineHousing::SELECT_TYPE selectType, bool isCancelOld);
  HousingSelectedPiece* GetEditSelectObject() const { return m_editSelectObject; }
  DefineHousing::SELECT_TYPE GetSelectType() const { return m_editSelectType; }
  void HandleOnClickFurniture(DefineHousing::SELECT_TYPE selectType, int32_t id);
  int32_t GetCurrSelectItemIndex() const { return m_buyItemIndex; }

  // ---- Sweep ----
  static void SweepEvent(std::initializer_list<DefineHousing::SWEEP> sweeps);
  static bool IsSweepTarget(int32_t sweep, int32_t check) { return (sweep & check) != 0; }

  // ---- Grid occupancy ----
  void SetSpaceList(int32_t layer, std::vector<HousingGridSpace*> list);
  // The layer's spaces; an empty list for a layer never registered.
  const std::vector<HousingGridSpace*>& GetSpaceList(int32_t layer) const;
  HousingGridSpace* FindSpace(int32_t layer, DefineHousing::Point point) const;
  // One more holder of the cell; RemoveBlock takes one away.
  void AddBlock(int32_t layer, DefineHousing::Point point);
  void RemoveBlock(int32_t layer, DefineHousing::Point point);
  bool IsBlock(int32_t layer, DefineHousing::Point point) const;
  // False while the layer has no occupied list; else true outside the grid or on an occupied
  // point.
  bool IsBlock_Empty(int32_t layer, DefineHousing::Point point) const;
  void AddPlaceObject(int32_t layer, DefineHousing::Point centerPoint);
  void RemovePlaceObject(int32_t layer, DefineHousing::Point centerPoint);
  bool BePlaceObject(int32_t layer, DefineHousing::Point centerPoint) const;
  // Every footprint point moved by offset has a free space of the layer. The walls' x = 0 column
  // is the room's corner, one place for both walls: there a wall point needs the other wall's
  // point free too.
  bool CheckPlaceObject(int32_t layer, const std::vector<DefineHousing::Point>& pointList,
                        DefineHousing::Point offset) const;
  void ClearFloorData();
  // A layer keeps the first parent given.
  void SetLayer(int32_t layer, engine::SceneObject* parent);
  engine::SceneObject* FindLayer(int32_t layer) const;
  // The camera object and its rectangle transform (none when the camera is none).
  void SetCamera(engine::SceneObject* go);
  engine::SceneObject* GetCamera() const { return m_camera; }
  engine::ui::RectTransform* GetCameraRect() const { return m_cameraRect; }
  // New empty spaces, centres, layers and occupancy, no camera and no bubbles.
  void ReleaseData();

  // ---- Bubbles and pooled room objects ----
  // The bubble template of that name from the housing interface's pool, under the front-most
  // layer's parent at scale 1, active and listed; its component T (none when the pool hands out
  // nothing or the object has no T; the object is listed all the same).
  template <class T>
  T* CreateNotify(std::string_view name) {
    engine::SceneObject* obj = TakeNotifyObject(name);
    return obj ? obj->get_component<T>() : nullptr;
  }
  const std::vector<engine::Ref<engine::SceneObject>>& GetNotifyList() const {
    return m_housingNotifyList;
  }
  // The first listed bubble of type T (a bubble of the screens, which names its target through
  // GetFollowTarget) that follows `follow`: the scene object itself, or the object of a
  // component; none otherwise.
  template <class T, class T2>
  T* FindFollowNotify(const T2* follow) const {
    if (!follow) return nullptr;
    const engine::SceneObject* target = nullptr;
    if constexpr (std::is_base_of_v<engine::Component, T2>) {
      target = &follow->object();
    } else {
      target = follow;
    }
    for (const auto& ref : m_housingNotifyList) {
      engine::SceneObject* obj = ref.get();
      T* notify = obj ? obj->get_component<T>() : nullptr;
      if (notify && notify->GetFollowTarget() == target) return notify;
    }
    return nullptr;
  }
  // Off the list and back to the pool; a bubble not listed stays where it is.
  void RemoveNotify(engine::SceneObject* notify);
  // Every listed bubble back to the pool, then an empty list.
  void ClearNotifys();
  // A room object of that template from the housing interface's pool ("Base1x1" when the name
  // is empty or blank), as its component T.
  template <class T>
  T* GetPoolObjectBase(std::string_view path) {
    engine::SceneObject* obj = TakePoolObject(path);
    return obj ? obj->get_component<T>() : nullptr;
  }
  static std::string_view PoolObjectName(std::string_view path);
  static DefineHousing::LAYER ConvertLayer(std::string_view type);
  static bool LayerIsWall(int32_t layer);
  static DefineHousing::Point ConvertPoint(DefineHousing::Point point, DefineHousing::ARROW arrow) {
    return DefineHousing::ConvertPoint(point, arrow);
  }
  // The object centres of the shown floor over all layers less the floor's waste piles.
  int32_t GetFloorFurnitureCount() const;

  static inline engine::Signal<int32_t> OnSort;
  static inline engine::Signal<int32_t> OnChangeState;
  static inline engine::Signal<int32_t> OnSweepEvent;
  static inline engine::Signal<> OnSweepEventEnd;
  static inline engine::Signal<> OnCharacterRefresh;
  static inline engine::Signal<DefineHousing::SELECT_TYPE, int32_t> OnClickFurniture;

 protected:
  bool InitInstance() override;
  void ReleaseInstance() override;

 private:
  // The own piece with the reply piece's id takes its level, experience, location and work.
  HousingObjRef CopyOntoOwn(const HousingObjRef& reply);
  void RemoveOwn(const std::vector<int32_t>& ids);
  // The waste pieces of the shown floor, appended.
  void AppendFloorWaste(HousingObjList& out) const;
  engine::SceneObject* TakeNotifyObject(std::string_view name);
  static engine::SceneObject* TakePoolObject(std::string_view path);
};
