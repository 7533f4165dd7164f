/*
 * Sends the artifact requests and applies each reply to the owned list and the hero roster. A
 * reply handler captures only ids and the callback, and looks its records up when the reply
 * arrives, because list and roster may have changed since the request. To change a hero it clones
 * the record, sets the clone's artifact and passes the clone to HeroManager. The callback comes
 * last, after the write-back and the guild war report, and receives a null hero when no record was
 * changed.
 */
#include "content/items/ArtifactManager.h"

#include <utility>

#include "account/Helper_UserStatus.h"
#include "content/ContentRequests.h"
#include "content/heroes/HeroManager.h"
#include "net/protocol/EquipRecords.h"
#include "net/protocol/HeroCallRecords.h"

namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call

const engine::Secret& ArtifactManager::UserToken() const { return Account().UserToken(); }

void ArtifactManager::SetArtifactList(const ArtifactList& list) {
  // A null list becomes an empty one, so from here on IncreaseArtifact appends instead of
  // adopting. A given list is shared with the caller, not copied.
  liArtifactData = list ? list : MakeSharedList<Shared<D::SArtifact>>();
}

Shared<D::SArtifact> ArtifactManager::FindArtifactToID(int32_t artifactid) const {
  if (!liArtifactData) return nullptr;
  // Null entries are skipped. The result is the stored record itself, so writing to it changes the
  // owned artifact.
  for (const auto& a : *liArtifactData) {
    if (a && a->artifactid == artifactid) return a;
  }
  return nullptr;
}

void ArtifactManager::IncreaseArtifact(const ArtifactList& list) {
  if (!list) return;
  if (!liArtifactData) {
    // The adopted list stays the caller's object too, and its ids are not checked for repeats
    // here.
    liArtifactData = list;
    return;
  }
  for (const auto& a : *list) {
    // The search covers records appended earlier in this loop, so an id repeated in the incoming
    // list is added once: with 4 owned, incoming 4, 7, 7 adds a single 7.
    if (a && FindArtifactToID(a->artifactid) == nullptr) liArtifactData->push_back(a);
  }
}

void ArtifactManager::Send_ArtifactReinforce(int32_t artifactid, HeroCallback callback) {
  Net().Send_ArtifactReinforce(true, Proto::ReqEquipArtifactReinforce(UserToken(), artifactid),
                               [this, artifactid, callback = std::move(callback)](
                                   Shared<Proto::ResEquipArtifactReinforce> res) {
                                 // 1.
                                 ApplyAssets(*res);
                                 // 2.
                                 Shared<D::SArtifact> owned = FindArtifactToID(artifactid);
                                 // The reply's assets are already applied at this point. The
                                 // callback still runs, so a reply for an artifact that is not in
                                 // the list also reaches the caller.
                                 if (!owned) {
                                   Call(callback, Shared<D::SHero>());
                                   return;
                                 }
                                 // The level is taken from the reply rather than counted up
                                 // locally.
                                 owned->level = res->artifactlv;
                                 // 3.
                                 HeroManager& heroes = *HeroManager::Instance();
                                 Shared<D::SHero> wearer = heroes.FindEquipArtifactHero(artifactid);
                                 // Stays null when nobody wears the artifact; then there is no
                                 // hero to write back and no power to report.
                                 Shared<D::SHero> changed;
                                 if (wearer) {
                                   changed = wearer->Clone();
                                   // Pointing the clone at the owned record keeps hero and list on
                                   // one object, whichever artifact object the clone carried.
                                   changed->artifact = owned;
                                   heroes.OverWriteGradebyHero(changed, false);
                                   Helper_UserStatus::SendGuildWarUpdateMyCP(changed->heroid);
                                 }
                                 // 4.
                                 Call(callback, changed);
                               });
}

void ArtifactManager::Send_ArtifactEquip(int32_t heroid, int32_t artifactid,
                                         HeroCallback callback) {
  Net().Send_ArtifactEquip(true, Proto::ReqHeroArtifactEquip(UserToken(), heroid, artifactid),
                           [this, heroid, artifactid,
                            callback = std::move(callback)](Shared<Proto::ResHeroArtifactEquip>) {
                             // 1. A hero no longer held is skipped.
                             HeroManager& heroes = *HeroManager::Instance();
                             Shared<D::SHero> changed;
                             // Both the artifact and the hero must be found before anything is
                             // written. If either is missing, changed stays null and the callback
                             // receives that.
                             if (Shared<D::SArtifact> owned = FindArtifactToID(artifactid)) {
                               if (Shared<D::SHero> hero = heroes.FindHerobyHeroID(heroid)) {
                                 changed = hero->Clone();
                                 changed->artifact = owned;
                                 heroes.OverWriteGradebyHero(changed, false);
                               }
                             }
                             // 2, 3.
                             Helper_UserStatus::SendGuildWarUpdateMyCP(heroid);
                             Call(callback, changed);
                           });
}

void ArtifactManager::Send_ArtifactSwap(int32_t heroid, int32_t destheroid, HeroCallback callback) {
  Net().Send_ArtifactSwap(
      true, Proto::ReqHeroArtifactSwap(UserToken(), heroid, destheroid),
      [heroid, destheroid, callback = std::move(callback)](Shared<Proto::ResHeroArtifactSwap>) {
        HeroManager& heroes = *HeroManager::Instance();
        Shared<D::SHero> hero = heroes.FindHerobyHeroID(heroid);
        Shared<D::SHero> dest = heroes.FindHerobyHeroID(destheroid);
        // Only the hero of heroid is handed back; the caller finds the other changed hero in the
        // roster.
        Shared<D::SHero> changed;
        // 1-3. Both heroes are written back as new records, so that the total power, the arena
        // deck power and the book grade follow the change of each.
        if (hero && dest) {
          changed = hero->Clone();
          Shared<D::SHero> destChanged = dest->Clone();
          // The order matters: destChanged takes the first hero's artifact before the next line
          // overwrites it. The original dest is untouched, so it still supplies the second one and
          // no temporary is needed. With artifacts 10 and 20 the heroes end with 20 and 10; if one
          // side has none, the artifact simply moves.
          destChanged->artifact = changed->artifact;
          changed->artifact = dest->artifact;
          heroes.OverWriteGradebyHero(changed, false);
          heroes.OverWriteGradebyHero(destChanged, false);
        }
        // 4, 5.
        Helper_UserStatus::SendGuildWarUpdateMyCP(heroid);
        Helper_UserStatus::SendGuildWarUpdateMyCP(destheroid);
        Call(callback, changed);
      });
}

void ArtifactManager::Send_ArtifactUnEquip(int32_t heroid, HeroCallback callback) {
  Net().Send_ArtifactUnEquip(
      true, Proto::ReqHeroArtifactUnequip(UserToken(), heroid),
      [heroid, callback = std::move(callback)](Shared<Proto::ResHeroArtifactUnequip>) {
        // 1.
        HeroManager& heroes = *HeroManager::Instance();
        Shared<D::SHero> changed;
        if (Shared<D::SHero> hero = heroes.FindHerobyHeroID(heroid)) {
          changed = hero->Clone();
          // Only the clone lets go of the artifact; the record stays in liArtifactData and can be
          // equipped again.
          changed->artifact = nullptr;
          heroes.OverWriteGradebyHero(changed, false);
        }
        // 2, 3.
        Helper_UserStatus::SendGuildWarUpdateMyCP(heroid);
        Call(callback, changed);
      });
}
