#pragma once
// The runtime object of the artifact a unit wears, made by artifact id. It gives its owner a start
// buff, runs its cool-down every step and, by kind, reacts to its owner's events or looks at its
// surroundings; all numbers come from the artifact row of its id and table level.

#include <cstdint>

#include "battle/ColliderData.h"
#include "battle/skills/SkillFXTrigger.h"
#include "engine/core/object.h"

class CharacterBase;
class InGameController;
namespace TableData {
struct TableData_Artifact;
}

class ArtifactBase {
 public:
  virtual ~ArtifactBase() = default;

  int32_t ArtifactID = 0;
  // The table level in use (see TableLevel), not the worn one.
  int32_t ArtifactLV = 0;
  CharacterBase* m_Owner = nullptr;
  SkillFXTrigger m_SkillFXTrigger;
  const TableData::TableData_Artifact* m_tArtifactData = nullptr;
  Battle::ColliderData m_SightCollider{};
  float m_fCooltime = 0.0f;
  float m_fCurCooltime = 0.0f;
  int32_t m_nBuffID = 0;
  int32_t m_nStartBuffID = 0;
  bool m_bUpdateStart = true;

  // The table level of a worn level: 2 to 4 use level 2, 5 uses 5, every other level 0.
  static int32_t TableLevel(int32_t wornLevel);

  void Init(CharacterBase* owner, int32_t artifactID, int32_t artifactLV);
  // One battle step: the kind's step, then the cool-down.
  void Update();
  void RemoveInit();
  // Counts the cool-down down by one step; true only on the step that reaches 0.
  bool CheckCooltime();
  void StartArtifactWithCooltime();
  void SetCooltime(float cooltime, float startCooltime);
  void SetUpdateStart(bool updateStart) { m_bUpdateStart = updateStart; }
  void StartSkillFX();
  bool IsPlayer() const;

  virtual void InitChild() {}
  virtual void RemoveInitChild() {}
  virtual void UpdateChild() {}
  virtual void StartArtifactChildWithCooltime() {}

 protected:
  // A row value or 0 without a row.
  float Param1() const;
};

class Artifact_KasimShield : public ArtifactBase {
 public:
  int32_t m_nBuffID_Def = 0;
  int32_t m_nBuffID_Provoke = 0;
  int32_t m_nCurrentBuffCount = 0;
  void InitChild() override;
  void RemoveInitChild() override;
  void UpdateChild() override;
  void StartArtifactChildWithCooltime() override;
};

class Artifact_KasimWing : public ArtifactBase {
 public:
  float m_fHealPercentage = 0.0f;
  bool m_bHitCritical = false;
  void InitChild() override;
  void RemoveInitChild() override;
  void HandleHitWithCritical(bool critical);
  void HandleHitDamage(CharacterBase* attacker, float damage);
};

class Artifact_KasimNecklace : public ArtifactBase {
 public:
  float m_fPostHP = 0.0f;
  void InitChild() override;
  void RemoveInitChild() override;
  void HandleLifeStealBefore(float amount);
  void HandleLifeStealAfter(float amount);
};

class Artifact_KasimEarring : public ArtifactBase {
 public:
  void InitChild() override;
  void RemoveInitChild() override;
  void HandleCritical();
};

class Artifact_KasimGlass : public ArtifactBase {
 public:
  bool m_bCollision = false;
  bool m_bCheckFirst = false;
  void RemoveInitChild() override;
  void UpdateChild() override;
};

class Artifact_KasimCrown : public ArtifactBase {
 public:
  // The controller outlives a unit dropped without its removal: the handler is withdrawn.
  ~Artifact_KasimCrown() override { RemoveInitChild(); }
  void InitChild() override;
  void RemoveInitChild() override;
  void HandleGameStart();

 private:
  engine::Ref<InGameController> m_Controller;
  bool m_bSubscribed = false;
};

class Artifact_KasimHeart : public ArtifactBase {
 public:
  float m_fAddMP = 0.0f;
  void InitChild() override;
  void RemoveInitChild() override;
  void HandlePerSecond();
  void HandleDeath();
};
