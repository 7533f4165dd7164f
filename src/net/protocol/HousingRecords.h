#pragma once
// The records of the housing calls: entering the housing, opening floors, placing and removing
// furniture and heroes, clearing waste, likes between players, visits and the visitor history,
// and saved layouts with their thumbnails. Replies that change the furniture on the floors carry
// `housingeffects` and `housinggroup`, which replace the player's furniture effects and the
// housing group text of the stat bonus.
//
// The placement texts of Housing/Update and Housing/UpdateDeck and the thumbnail of Housing/Save
// are built by the functions below the records.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/datetime.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- Entering and opening floors ----------------------------------------------------------------

// Housing/Enter: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqHousingEnter(F, W)
struct ReqHousingEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingEnter, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHousingEnter)
  ReqHousingEnter() = default;
  explicit ReqHousingEnter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Housing/Enter: the rewards granted on entering (absent when there are none), the likes received
// today and in total.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHousingEnter(F, W) \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr) \
  F(int32_t, todaylikerecv, 0) F(int64_t, acclikerecv, 0)
// clang-format on
struct ResHousingEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHousingEnter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHousingEnter)
};

// Housing/OpenStart: the floor whose opening starts.
#define ZK_FIELDS_ServerProtocol_ReqHousingOpenStart(F, W) F(int32_t, floor, 0)
struct ReqHousingOpenStart : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingOpenStart, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingOpenStart)
  ReqHousingOpenStart() = default;
  ReqHousingOpenStart(engine::Secret _token, int32_t _floor)
      : IRequestCommon{std::move(_token)}, floor(_floor) {}
};

// Housing/OpenStart: when the floor's opening completes.
#define ZK_FIELDS_ServerProtocol_ResHousingOpenStart(F, W) F(engine::DateTime, housingfloortime, {})
struct ResHousingOpenStart : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHousingOpenStart, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResHousingOpenStart)
};

// Housing/OpenEnd: the floor whose opening has run out.
#define ZK_FIELDS_ServerProtocol_ReqHousingOpenEnd(F, W) F(int32_t, floor, 0)
struct ReqHousingOpenEnd : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingOpenEnd, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingOpenEnd)
  ReqHousingOpenEnd() = default;
  ReqHousingOpenEnd(engine::Secret _token, int32_t _floor)
      : IRequestCommon{std::move(_token)}, floor(_floor) {}
};

// Housing/OpenEnd: the highest open floor, the waste to clear on the new floor and the opening
// time.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHousingOpenEnd(F, W)                        \
  F(int32_t, housingopenfloor, 0)                                               \
  F(SharedList<Shared<ZKShare::Define::SHousingWaste>>, housingwastes, nullptr) \
  F(engine::DateTime, housingfloortime, {})
// clang-format on
struct ResHousingOpenEnd : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHousingOpenEnd, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHousingOpenEnd)
};

// Housing/FastOpen: the floor to open at once, for a price.
#define ZK_FIELDS_ServerProtocol_ReqHousingFastOpen(F, W) F(int32_t, floor, 0)
struct ReqHousingFastOpen : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingFastOpen, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingFastOpen)
  ReqHousingFastOpen() = default;
  ReqHousingFastOpen(engine::Secret _token, int32_t _floor)
      : IRequestCommon{std::move(_token)}, floor(_floor) {}
};

// Housing/FastOpen: as OpenEnd, with the currencies and items the opening cost.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHousingFastOpen(F, W)                       \
  F(int32_t, housingopenfloor, 0)                                               \
  F(SharedList<Shared<ZKShare::Define::SHousingWaste>>, housingwastes, nullptr) \
  F(engine::DateTime, housingfloortime, {})
// clang-format on
struct ResHousingFastOpen : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHousingFastOpen, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResHousingFastOpen)
};

// ---- Furniture and heroes on the floors ---------------------------------------------------------

// Housing/Update: the floor edited, the objects placed or moved (BuildHousingSetObjs) and the
// objects taken off the floor (BuildHousingUnsetObjIds).
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqHousingUpdate(F, W) \
  F(int32_t, floor, 0) F(std::string, setobjs, "") F(std::string, unsetobjids, "")
// clang-format on
struct ReqHousingUpdate : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingUpdate, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHousingUpdate)
  ReqHousingUpdate() = default;
  ReqHousingUpdate(engine::Secret _token, int32_t _floor, std::string _setobjs,
                   std::string _unsetobjids)
      : IRequestCommon{std::move(_token)},
        floor(_floor),
        setobjs(std::move(_setobjs)),
        unsetobjids(std::move(_unsetobjids)) {}
};

// Housing/Update: the floor's objects after the change, and the new furniture effects.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHousingUpdate(F, W)                           \
  F(SharedList<Shared<ZKShare::Define::SHousingObj>>, housingobjs, nullptr)       \
  F(SharedList<Shared<ZKShare::Define::SHousingEffect>>, housingeffects, nullptr) \
  F(std::string, housinggroup, "")
// clang-format on
struct ResHousingUpdate : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHousingUpdate, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHousingUpdate)
};

// Housing/UpdateDeck: the heroes placed (BuildHousingSetHeroes) and the heroes taken off
// (BuildHousingUnsetUnitIds).
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqHousingUpdateDeck(F, W) \
  F(std::string, setheroes, "") F(std::string, unsetunitids, "")
// clang-format on
struct ReqHousingUpdateDeck : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingUpdateDeck, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingUpdateDeck)
  ReqHousingUpdateDeck() = default;
  ReqHousingUpdateDeck(engine::Secret _token, std::string _setheroes, std::string _unsetunitids)
      : IRequestCommon{std::move(_token)},
        setheroes(std::move(_setheroes)),
        unsetunitids(std::move(_unsetunitids)) {}
};

// Housing/UpdateDeck: every hero placed in the housing after the change.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHousingUpdateDeck(F, W) \
  F(SharedList<Shared<ZKShare::Define::SHousingHero>>, housingheroes, nullptr)
// clang-format on
struct ResHousingUpdateDeck : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHousingUpdateDeck, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHousingUpdateDeck)
};

// ---- Clearing waste -----------------------------------------------------------------------------

// Housing/ClearStart: the floor and the waste whose clearing starts.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqHousingClearStart(F, W) \
  F(int32_t, floor, 0) F(int32_t, wasteid, 0)
// clang-format on
struct ReqHousingClearStart : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingClearStart, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingClearStart)
  ReqHousingClearStart() = default;
  ReqHousingClearStart(engine::Secret _token, int32_t _floor, int32_t _wasteid)
      : IRequestCommon{std::move(_token)}, floor(_floor), wasteid(_wasteid) {}
};

// Housing/ClearStart: the waste of the floor with the clearing under way.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHousingClearStart(F, W) \
  F(SharedList<Shared<ZKShare::Define::SHousingWaste>>, housingwastes, nullptr)
// clang-format on
struct ResHousingClearStart : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHousingClearStart, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResHousingClearStart)
};

// Housing/ClearEnd: the floor and the waste cleared; `fast` finishes the clearing at once.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqHousingClearEnd(F, W) \
  F(int32_t, floor, 0) F(int32_t, wasteid, 0) F(bool, fast, false)
// clang-format on
struct ReqHousingClearEnd : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingClearEnd, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingClearEnd)
  ReqHousingClearEnd() = default;
  ReqHousingClearEnd(engine::Secret _token, int32_t _floor, int32_t _wasteid, bool _fast)
      : IRequestCommon{std::move(_token)}, floor(_floor), wasteid(_wasteid), fast(_fast) {}
};

// Housing/ClearEnd: the waste left on the floor.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHousingClearEnd(F, W) \
  F(SharedList<Shared<ZKShare::Define::SHousingWaste>>, housingwastes, nullptr)
// clang-format on
struct ResHousingClearEnd : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHousingClearEnd, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResHousingClearEnd)
};

// ---- Likes --------------------------------------------------------------------------------------

// Housing/SendPoint: the player whose housing gets a like.
#define ZK_FIELDS_ServerProtocol_ReqHousingSendPoint(F, W) F(int64_t, toplayerid, 0)
struct ReqHousingSendPoint : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingSendPoint, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingSendPoint)
  ReqHousingSendPoint() = default;
  ReqHousingSendPoint(engine::Secret _token, int64_t _toplayerid)
      : IRequestCommon{std::move(_token)}, toplayerid(_toplayerid) {}
};

// Housing/SendPoint: the player liked and the likes sent today.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHousingSendPoint(F, W) \
  F(int64_t, toplayerid, 0) F(int32_t, todaylikesend, 0)
// clang-format on
struct ResHousingSendPoint : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHousingSendPoint, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResHousingSendPoint)
};

// Housing/TakePoint: the player whose like is taken and the day of the like.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqHousingTakePoint(F, W) \
  F(int64_t, fromplayerid, 0) F(int64_t, dayid, 0)
// clang-format on
struct ReqHousingTakePoint : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingTakePoint, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingTakePoint)
  ReqHousingTakePoint() = default;
  ReqHousingTakePoint(engine::Secret _token, int64_t _fromplayerid, int64_t _dayid)
      : IRequestCommon{std::move(_token)}, fromplayerid(_fromplayerid), dayid(_dayid) {}
};

// Housing/TakePoint: the player whose like was taken and the likes received today.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHousingTakePoint(F, W) \
  F(int64_t, fromplayerid, 0) F(int32_t, todaylikerecv, 0)
// clang-format on
struct ResHousingTakePoint : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHousingTakePoint, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResHousingTakePoint)
};

// Housing/AllPoint: takes every waiting like; no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqHousingAllPoint(F, W)
struct ReqHousingAllPoint : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingAllPoint, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingAllPoint)
  ReqHousingAllPoint() = default;
  explicit ReqHousingAllPoint(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Housing/AllPoint: the visitors whose likes were taken and the likes received today (none when
// the reply leaves them out).
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHousingAllPoint(F, W)             \
  F(SharedList<Shared<ZKShare::Define::SVisitor>>, visitors, nullptr) \
  F(std::optional<int32_t>, todaylikerecv, std::nullopt)
// clang-format on
struct ResHousingAllPoint : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHousingAllPoint, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResHousingAllPoint)
};

// ---- Visits -------------------------------------------------------------------------------------

// Housing/Visit: the player visited and the floor to show.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqHousingVisit(F, W) \
  F(int64_t, toplayerid, 0) F(int32_t, floor, 0)
// clang-format on
struct ReqHousingVisit : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingVisit, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHousingVisit)
  ReqHousingVisit() = default;
  ReqHousingVisit(engine::Secret _token, int64_t _toplayerid, int32_t _floor)
      : IRequestCommon{std::move(_token)}, toplayerid(_toplayerid), floor(_floor) {}
};

// Housing/Visit: the visited player, the floor shown, the visited player's highest open floor,
// the furniture of the floor, the visited player's heroes placed in the housing and the likes it
// has received in total.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHousingVisit(F, W)                          \
  F(Shared<ZKShare::Define::SVisitor>, toplayer, nullptr)                       \
  F(int32_t, curfloor, 0) F(int32_t, openfloor, 0)                              \
      F(SharedList<Shared<ZKShare::Define::SHousingObj>>, housingobjs, nullptr) \
          F(SharedList<Shared<ZKShare::Define::SCoreHero>>, heroes, nullptr)    \
              F(int64_t, acclikerecv, 0)
// clang-format on
struct ResHousingVisit : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHousingVisit, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHousingVisit)
};

// Housing/History: the recent visitors; no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqHousingHistory(F, W)
struct ReqHousingHistory : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingHistory, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingHistory)
  ReqHousingHistory() = default;
  explicit ReqHousingHistory(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Housing/History: the recent visitors.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHousingHistory(F, W) \
  F(SharedList<Shared<ZKShare::Define::SVisitor>>, visitors, nullptr)
// clang-format on
struct ResHousingHistory : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHousingHistory, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHousingHistory)
};

// ---- Saved layouts ------------------------------------------------------------------------------

// Housing/SaveList: the saved layouts; no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqHousingSaveList(F, W)
struct ReqHousingSaveList : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingSaveList, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingSaveList)
  ReqHousingSaveList() = default;
  explicit ReqHousingSaveList(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Housing/SaveList: every saved layout.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHousingSaveList(F, W) \
  F(SharedList<Shared<ZKShare::Define::SHousingSave>>, housingsaves, nullptr)
// clang-format on
struct ResHousingSaveList : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHousingSaveList, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHousingSaveList)
};

// Housing/Save (sent as a form): the layout slot (counted from 1), the floor saved and its
// thumbnail (BuildHousingThumb).
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqHousingSave(F, W) \
  F(int32_t, slot, 0) F(int32_t, floor, 0) F(std::string, thumb, "")
// clang-format on
struct ReqHousingSave : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingSave, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHousingSave)
  ReqHousingSave() = default;
  ReqHousingSave(engine::Secret _token, int32_t _slot, int32_t _floor, std::string _thumb)
      : IRequestCommon{std::move(_token)}, slot(_slot), floor(_floor), thumb(std::move(_thumb)) {}
};

// Housing/Save: every saved layout, the new one included.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResHousingSave(F, W) \
  F(SharedList<Shared<ZKShare::Define::SHousingSave>>, housingsaves, nullptr)
// clang-format on
struct ResHousingSave : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHousingSave, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResHousingSave)
};

// Housing/SaveName: the layout slot and its new name. The name is typed by the player, so the
// constructor turns the characters that could split a query into their full-width forms.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqHousingSaveName(F, W) \
  F(int32_t, slot, 0) F(std::string, name, "")
// clang-format on
struct ReqHousingSaveName : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingSaveName, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingSaveName)
  ReqHousingSaveName() = default;
  ReqHousingSaveName(engine::Secret _token, int32_t _slot, std::string_view _name);
};

// Housing/SaveName: only the result.
#define ZK_FIELDS_ServerProtocol_ResHousingSaveName(F, W)
struct ResHousingSaveName : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHousingSaveName, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHousingSaveName)
};

// Housing/Delete: the layout slot to empty.
#define ZK_FIELDS_ServerProtocol_ReqHousingDelete(F, W) F(int32_t, slot, 0)
struct ReqHousingDelete : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingDelete, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHousingDelete)
  ReqHousingDelete() = default;
  ReqHousingDelete(engine::Secret _token, int32_t _slot)
      : IRequestCommon{std::move(_token)}, slot(_slot) {}
};

// Housing/Delete: only the result.
#define ZK_FIELDS_ServerProtocol_ResHousingDelete(F, W)
struct ResHousingDelete : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHousingDelete, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHousingDelete)
};

// ---- Request texts ------------------------------------------------------------------------------

// An object placed or moved on the floor being edited: its housing object id, layer, cell and
// rotation, values of the housing grid.
struct HousingObjPlacement {
  int32_t housingobjid = 0;
  int32_t layer = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t rot = 0;
};

// `setobjs` of Housing/Update: per object "id,layer,x,y,rot", the entries joined by ";"
// (placing object 31 on layer 1 at cell (4, 7) without rotation: "31,1,4,7,0"); empty for none.
std::string BuildHousingSetObjs(std::span<const HousingObjPlacement> placements);

// `unsetobjids` of Housing/Update: a single object's id alone ("31"), several ids each followed
// by ";" ("31;32;"), the empty text (left out of the address) when nothing is taken off.
std::string BuildHousingUnsetObjIds(std::span<const int32_t> housingobjids);

// A hero to place in the housing: its unit table id and the floor.
struct HousingHeroPlacement {
  int32_t tableid = 0;
  int32_t floor = 0;
};

// `setheroes` of Housing/UpdateDeck: per hero "tableid,floor", the entries joined by ";".
std::string BuildHousingSetHeroes(std::span<const HousingHeroPlacement> heroes);

// `unsetunitids` of Housing/UpdateDeck: the unit table id of each hero taken off, each followed
// by ";" ("1001;1002;").
std::string BuildHousingUnsetUnitIds(std::span<const int32_t> tableids);

// The longest thumbnail text the server takes is one character short of this.
inline constexpr size_t kHousingThumbLimit = 30000;

// `thumb` of Housing/Save: the Base64 text of the floor's square JPEG image; none when that text
// would be kHousingThumbLimit characters or longer, which the calling screen does not send (it
// tells the player instead).
std::optional<std::string> BuildHousingThumb(std::span<const uint8_t> jpeg);

}  // namespace ServerProtocol
