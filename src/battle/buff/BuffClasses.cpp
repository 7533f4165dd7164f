// The class map of the buff kinds.

#include "battle/buff/BuffClasses.h"

namespace BuffClasses {

// Turns a buff kind into a new object of the class that carries its behaviour, handed back as a
// pointer to Buff_Base. Each call allocates a fresh object with no other owner, so two buffs of
// one kind share no instance. The result is never null, because the default branch also creates
// one. The kind only selects the class: it is not passed to the constructor, so the new object has
// not been told here which kind it was made for.
std::shared_ptr<Buff_Base> Make(Battle::BuffEffectType type) {
  using T = Battle::BuffEffectType;
  // The labels are constants, so their order has no effect on the result, and listing a kind twice
  // does not compile. Every class named here must convert to Buff_Base and be constructible
  // without arguments, or its return statement fails to compile.
  switch (type) {
    case T::STAT: return std::make_shared<Buff_Stat>();
    case T::CHARM: return std::make_shared<Buff_Charm>();
    case T::SLEEP: return std::make_shared<Buff_Sleep>();
    case T::HORROR: return std::make_shared<Buff_Horror>();
    // The kinds ending in _P2 or _P3 have classes of their own beside the plain kind. HORROR gives
    // Buff_Horror while HORROR_P2 gives Buff_Horror_P2, so a change to one mapping leaves the
    // other as it is.
    case T::HORROR_P2: return std::make_shared<Buff_Horror_P2>();
    case T::LAUNCH: return std::make_shared<Buff_Launch>();
    case T::LAUNCH_KNOCKBACK: return std::make_shared<Buff_Launch_Knockback>();
    case T::FALL: return std::make_shared<Buff_Fall>();
    case T::STUN: return std::make_shared<Buff_Stun>();
    case T::FREEZE: return std::make_shared<Buff_Freeze>();
    case T::BLIND: return std::make_shared<Buff_Blind>();
    case T::SILENCE: return std::make_shared<Buff_Silence>();
    case T::DARKNESS: return std::make_shared<Buff_Darkness>();
    case T::PROVOKE: return std::make_shared<Buff_Provoke>();
    case T::PROVOKE_TARGET: return std::make_shared<Buff_Provoke_Target>();
    // Four kinds share one class. As the constructor gets no kind, the four objects are identical
    // when they leave here, and any difference between, say, NOSKILL and NOSKILL_ULT has to come
    // from data the buff is given later.
    case T::NOSKILL: case T::NOSKILL_ENABLE_ATK: case T::NOSKILL_ULT: case T::NOSKILL_PASSIVE:
      return std::make_shared<Buff_NoSkill>();
    case T::NOEQUIP: return std::make_shared<Buff_NoEquip>();
    case T::NOLESSHP: return std::make_shared<Buff_NoLessHP>();
    case T::INVISIBLE: return std::make_shared<Buff_Invisible>();
    case T::INVINCIBLE: return std::make_shared<Buff_Invincible>();
    case T::INVINCIBLE_COLOR: return std::make_shared<Buff_Invincible_Color>();
    case T::IMMUNE_CC: return std::make_shared<Buff_Immune_CC>();
    case T::IMMUNE_KNOCKBACK: return std::make_shared<Buff_Immune_Knockback>();
    case T::CHANGE_BUFF: return std::make_shared<Buff_ChangeBuff>();
    // The shield kinds are mapped one by one, with no shared fallback among them. A further shield
    // kind without its own line would not become a Buff_Shield; it would reach the default and be
    // a plain Buff_Base.
    case T::SHIELD: return std::make_shared<Buff_Shield>();
    case T::SHIELD_SLIME: return std::make_shared<Buff_Shield_Slime>();
    case T::SHIELD_BABA: return std::make_shared<Buff_Shield_Baba>();
    case T::SHIELD_BABA_SIG: return std::make_shared<Buff_Shield_BABA_SIG>();
    case T::SHIELD_RDRAGON_SIG: return std::make_shared<Buff_Shield_RDRAGON_SIG>();
    case T::SHIELD_FIANCE_SIG: return std::make_shared<Buff_Shield_FIANCE_SIG>();
    case T::SHIELD_AMOUNT_PARAM0: return std::make_shared<Buff_Shield_Amount_Param0>();
    // The class names in this group are not spelled alike: AddBuff, Addbuff and underscores vary
    // from line to line. Search by the enum value rather than by a class name derived from it.
    case T::ADDBUFF_LESSHP: return std::make_shared<Buff_AddBuff_LessHP>();
    case T::ADDBUFF_HIT: return std::make_shared<Buff_Addbuff_Hit>();
    case T::ADDBUFF_ATTACK: return std::make_shared<Buff_AddbuffAttack>();
    case T::ADDBUFF_CRITICAL: return std::make_shared<Buff_AddbuffCritical>();
    case T::ADDBUFF_DODGE: return std::make_shared<Buff_Addbuff_Dodge>();
    case T::ADDBUFF_RENEW_P2: return std::make_shared<Buff_AddBuff_Renew_P2>();
    case T::ADDMP: return std::make_shared<Buff_AddMP>();
    case T::MULT_HIT_DAMAGE: return std::make_shared<Buff_MultHitDamage>();
    case T::MULT_HIT_DAMAGE_ATTACKTYPE: return std::make_shared<Buff_MultHitDamage_AttackType>();
    case T::RELEASE_DAMAGE_MAGIC: return std::make_shared<Buff_ReleaseDamage_Magic>();
    case T::RELEASE_BUFF: return std::make_shared<Buff_ReleaseBuff>();
    case T::RELEASE_BUFF_P2: return std::make_shared<Buff_ReleaseBuff_P2>();
    case T::RELEASE_BUFF_CASTER: return std::make_shared<Buff_ReleaseBuff_Caster>();
    case T::RELEASE_BUFF_REMOVED: return std::make_shared<Buff_ReleaseBuff_Removed>();
    case T::RELEASE_BUFF_REMOVED_P2: return std::make_shared<Buff_ReleaseBuff_Removed_P2>();
    case T::RELEASE_ADDMP: return std::make_shared<Buff_Release_AddMP>();
    case T::RELEASE_ADDMP_P2: return std::make_shared<Buff_Release_AddMP_P2>();
    case T::RELEASE_DEATH: return std::make_shared<Buff_ReleaseDeath>();
    case T::RESTORE_HP: return std::make_shared<Buff_Restore_HP>();
    case T::RESTORE_HP_P2: return std::make_shared<Buff_Restore_HP_P2>();
    case T::RESTORE_MP: return std::make_shared<Buff_Restore_MP>();
    case T::RESTORE_HP_MP: return std::make_shared<Buff_Restore_HP_MP>();
    // Class names do not always follow the kind: ICE_FROST gives Buff_Frost, and ICE_FREEZE gives
    // Buff_Freeze_Ice, which is not the Buff_Freeze of FREEZE. WATER_FREEZE further down has a
    // third class.
    case T::ICE_FROST: return std::make_shared<Buff_Frost>();
    case T::ICE_FREEZE: return std::make_shared<Buff_Freeze_Ice>();
    case T::REDHOOD_MARK: return std::make_shared<Buff_Redhood>();
    case T::REDHOOD_BLOOD: return std::make_shared<Buff_Redhood_Blood>();
    case T::FLOWER_PROVOKE_TARGET: return std::make_shared<Buff_Flower_Provoke_Target>();
    case T::RENEW_KILL: return std::make_shared<Buff_Renew_Kill>();
    case T::MULT_DAMAGE_CRITICAL: return std::make_shared<Buff_MultDamageCritical>();
    case T::MULT_DAMAGE_BLOOD: return std::make_shared<Buff_MultDamageBlood>();
    case T::MULT_MPPAY: return std::make_shared<Buff_MultMPPay>();
    case T::MULT_COOLTIME: return std::make_shared<Buff_MultCooltime>();
    case T::MULT_COOLTIME_P3: return std::make_shared<Buff_MultCooltime_P3>();
    case T::DOT_DAMAGE: return std::make_shared<Buff_DOT_Damage>();
    case T::DOT_DAMAGE_PERHP: return std::make_shared<Buff_DOT_Damage_PerHP>();
    case T::DOT_DAMAGE_PERHP_P2: return std::make_shared<Buff_DOT_Damage_PerHP_P2>();
    case T::DOT_MP: return std::make_shared<Buff_DOT_MP>();
    case T::DOT_MP_P3: return std::make_shared<Buff_DOT_MP_P3>();
    case T::BLOOD: return std::make_shared<Buff_Blood>();
    case T::BLOOD_PERHP: return std::make_shared<Buff_Blood_PerHP>();
    case T::BURN: return std::make_shared<Buff_Burn>();
    case T::STACK_ADD: return std::make_shared<Buff_Stack_Add>();
    case T::STACK_CHANGE: return std::make_shared<Buff_Stack_Change>();
    case T::REFLECTION: return std::make_shared<Buff_Reflection>();
    case T::SACRIFICE: return std::make_shared<Buff_Sacrifice>();
    case T::IGNORE_DAMAGE_PERHP: return std::make_shared<Buff_IgnoreDamagePerHP>();
    case T::AVOID_MAGICAL: return std::make_shared<Buff_AvoidMagical>();
    case T::BOSS_STACK_GUILD: return std::make_shared<Buff_Boss_Stack_Guild>();
    case T::PIRATE_MARK: return std::make_shared<Buff_Pirate>();
    // The four card kinds share one class in the same way as the NOSKILL kinds, so a SPADE and a
    // HEART object start out identical.
    case T::SPADE: case T::HEART: case T::CLOVER: case T::DIAMOND:
      return std::make_shared<Buff_Gambler_Card>();
    case T::BABA_DOTHEAL: return std::make_shared<Buff_Baba_DOT_Heal>();
    case T::LADYDEATH_DEBUFF: return std::make_shared<Buff_Ladydeath_Debuff>();
    // Kinds with a unit's name in front are matched exactly, never by their ending:
    // LADYDEATH_HORROR and REDHEAD_HORROR each name their own class and do not pass through the
    // HORROR line. Changing which class HORROR creates therefore leaves both as they are.
    case T::LADYDEATH_HORROR: return std::make_shared<Buff_LADYDEATH_Horror>();
    case T::DARKELF_BLOOD: return std::make_shared<Buff_Darkelf_Blood>();
    case T::DARKELF_MARK: return std::make_shared<Buff_Darkelf_Mark>();
    case T::DARKELF_BIND: return std::make_shared<Buff_Darkelf_Bind>();
    case T::COOK_DOTHEAL: return std::make_shared<Buff_Cook_DotHeal>();
    case T::COOK_FOOD: return std::make_shared<Buff_Cook_Food>();
    // Reflection is spread over four kinds with four classes: REFLECTION, these two and
    // EVILPET_REFLECTION. A change meant for all of them has to consider each class.
    case T::FIANCE_REFLECTION: return std::make_shared<Buff_Fiance_Reflection>();
    case T::FIANCE_SIG_REFLECTION: return std::make_shared<Buff_Fiance_SIG_Reflection>();
    case T::RABBIT_CRITICAL: return std::make_shared<Buff_Rabbit_Critical>();
    case T::RABBIT_SIG_INVISIBLE: return std::make_shared<Buff_RABBIT_SIG_Invisible>();
    case T::SWORDCAT_DODGE: return std::make_shared<Buff_Swordcat_Dodge>();
    case T::FLOWER_SEED: return std::make_shared<Buff_Flower_Seed>();
    case T::MIDDLE_MULT_HIT_DAMAGE: return std::make_shared<Buff_Middle_MultHitDamage>();
    case T::BDRAGON_DOT_MP: return std::make_shared<Buff_BDragon_DOT_MP>();
    case T::QUEEN_MARK: return std::make_shared<Buff_QUEEN_Mark>();
    case T::QUEEN_BUFF_NOLIMIT_KILLS: return std::make_shared<Buff_QUEEN_NoLimit_Kills>();
    case T::QUEEN_SLOW: return std::make_shared<Buff_QUEEN_Slow>();
    case T::REDHEAD_HORROR: return std::make_shared<Buff_REDHEAD_Horror>();
    case T::ASS_MARK: return std::make_shared<Buff_ASS_Mark>();
    case T::RDRAGON_MARK: return std::make_shared<Buff_RDRAGON_Mark>();
    case T::AKIMBO_CRITICAL: return std::make_shared<Buff_AKIMBO_Critical>();
    case T::AKIMBO_MAGNUM: return std::make_shared<Buff_AKIMBO_Magnum>();
    case T::AKIMBO_MAGAZINE: return std::make_shared<Buff_AKIMBO_Magazine>();
    case T::GDRAGON_RAGE: return std::make_shared<Buff_GDRAGON_Rage>();
    case T::MIKO_DEFDOWN: return std::make_shared<Buff_MIKO_Defdown>();
    // MIKO_SLEEP is a kind apart from SLEEP, as GAMBLER_CHARM is from CHARM. Code that compares
    // the kind with SLEEP alone does not match it.
    case T::MIKO_SLEEP: return std::make_shared<Buff_MIKO_Sleep>();
    case T::SUGAR_POWDER: return std::make_shared<Buff_SUGAR_Powder>();
    case T::SUGAR_DOTHEAL: return std::make_shared<Buff_SUGAR_DOT_Heal>();
    case T::WATER_BLOOD_MULT: return std::make_shared<Buff_WATER_Blood_Mult>();
    case T::WATER_FREEZE: return std::make_shared<Buff_WATER_Freeze>();
    case T::CLERIC_RETREAT: return std::make_shared<Buff_Cleric_Retreat>();
    case T::PARU_DOTHEAL: return std::make_shared<Buff_PARU_DotHeal>();
    case T::PARU_DEFENSE_MISS: return std::make_shared<Buff_PARU_Defense_Miss>();
    case T::PARU_DEFENSE_CC: return std::make_shared<Buff_PARU_Defense_CC>();
    case T::EVILPET_REFLECTION: return std::make_shared<Buff_EVILPET_Reflection>();
    case T::EVILPET_DELAY: return std::make_shared<Buff_EVILPET_Delay>();
    case T::GAMBLER_CHARM: return std::make_shared<Buff_GAMBLER_Charm>();
    case T::BULLYGIRL_SHIELD: return std::make_shared<Buff_BULLYGIRL_Shield>();
    case T::MIDNIGHT_MARK: return std::make_shared<Buff_MIDNIGHT_Mark>();
    // Kinds without a line above, and values outside the enum, end here as a plain Buff_Base, with
    // no error or log. Buff_Base must therefore stay a class that can be instantiated; a pure
    // virtual method in it would break this line. The default also keeps compilers from giving
    // their usual warning about an unhandled enum value, so a new kind that needs its own
    // behaviour must be added above by hand.
    default: return std::make_shared<Buff_Base>();
  }
}

}  // namespace BuffClasses
