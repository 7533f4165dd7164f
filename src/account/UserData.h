#pragma once
// The logged-in player's state as values: the user data and the profile. The account manager
// hands out copies, so a reader that wants a later value reads again. The currencies are one
// shared record (the account's own, not copied), and lists and records the login reply did not
// carry stay absent.

#include <cstdint>
#include <string>

#include "engine/base/datetime.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "model/define/ContentRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/ServerEnums.h"

struct UserData {
  engine::Secret token;  // every game-server request carries it; never logged
  std::string chatip;
  engine::DateTime now;  // the server time of the last gate or login reply
  std::string nickname;
  int32_t level = 0;
  int64_t exp = 0;
  std::string campaign;   // normal mode "chapter-stage"
  std::string hcampaign;  // hard mode
  int32_t campaignchapter = 0;
  int32_t hcampaignchapter = 0;
  SharedList<int32_t> towerFloors;  // the main tower, then the four faction towers
  bool admin = false;
  int64_t guildid = 0;
  std::string guildname;
  Shared<ZKShare::Define::SCurrency> currency;
  engine::DateTime lastidle;
  int32_t heroslot = 0;
  bool newmail = false;
  int32_t fastidleCount = 0;
  int64_t playerid = 0;
  std::string language;  // a LanguageCode name as the server sent it
  int64_t tutorial = 0;
  int32_t vipPoint = 0;
  bool olduser = false;
  Shared<ZKShare::Define::SPlayer> basic;
  SharedList<Shared<ZKShare::Define::SPass>> passs;
  bool nickfree = false;
};

struct SProfile {
  SProfile() = default;
  SProfile(std::string _profileids, ZKShare::Define::LanguageCode _language,
           ZKShare::Define::Gender _gender, std::string _message)
      : profileids(std::move(_profileids)),
        gender(_gender),
        message(std::move(_message)),
        language(_language) {}

  // Puts the default frame in place of a frame that may no longer be shown, with a toast.
  void CheckProfileExpire();

  std::string profileids;  // icon;frame;background
  ZKShare::Define::Gender gender = ZKShare::Define::Gender::NONE;
  std::string message;
  ZKShare::Define::LanguageCode language = ZKShare::Define::LanguageCode::KR;
};
