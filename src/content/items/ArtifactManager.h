#pragma once
// The artifacts the player owns and the four artifact requests of the hero screens: reinforce,
// equip, swap and unequip. Every change is a request; a successful reply writes the new state
// into the owned list and into the hero roster's records, then calls back with the changed hero.
// The owned records are the objects the heroes' records hold, so a level change is seen by every
// hero record holding the artifact.

#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"

class ArtifactManager : public Singleton::Data::SingletonData<ArtifactManager> {
 public:
  using ArtifactList = SharedList<Shared<ZKShare::Define::SArtifact>>;
  using HeroCallback = std::function<void(Shared<ZKShare::Define::SHero>)>;

  // The owned artifacts in arrival order; none until the first list is set.
  ArtifactList liArtifactData;

  // Replaces the owned list (an empty one without a list).
  void SetArtifactList(const ArtifactList& list);
  const ArtifactList& GetArtifactList() const { return liArtifactData; }
  // The first owned record of the id, or none.
  Shared<ZKShare::Define::SArtifact> FindArtifactToID(int32_t artifactid) const;
  // Adopts the list when none is owned; otherwise appends the records whose id is not owned (an
  // owned record keeps its level).
  void IncreaseArtifact(const ArtifactList& list);

  void Send_ArtifactReinforce(int32_t artifactid, HeroCallback callback);
  void Send_ArtifactEquip(int32_t heroid, int32_t artifactid, HeroCallback callback);
  void Send_ArtifactSwap(int32_t heroid, int32_t destheroid, HeroCallback callback);
  void Send_ArtifactUnEquip(int32_t heroid, HeroCallback callback);

  const engine::Secret& UserToken() const;

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
