#pragma once
// Text keys of action and error codes, derived once from the codes' enumeration names: an action
// "<group>_<name>" ("Common_QuitGame"), an error "<group>_err__<name>"
// ("Account_err__not_enough_gold"). Each group numbers its codes in a block of 100.

#include <cstdint>
#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/base/enum.h"

namespace CodeMask {
inline constexpr int32_t mask_interval = 100;
}  // namespace CodeMask

namespace ActionCode {
#define ZK_ENUM_ActionCode_Common(X) X(QuitGame, 0) X(QuitGameForce, 1) X(RestartGameForce, 2)
ENGINE_ENUM(Common, int32_t, ZK_ENUM_ActionCode_Common)
#define ZK_ENUM_ActionCode_Login(X) X(ForceLogout, 100) X(AlreadyLogin, 101)
ENGINE_ENUM(Login, int32_t, ZK_ENUM_ActionCode_Login)
#define ZK_ENUM_ActionCode_Account(X) X(Expand_Unit_inven, 200)
ENGINE_ENUM(Account, int32_t, ZK_ENUM_ActionCode_Account)
}  // namespace ActionCode

namespace ErrorEnum {
#define ZK_ENUM_ErrorEnum_Common(X) X(wating_from_server_respone, 0) X(invalid_network_state, 1)
ENGINE_ENUM(Common, int32_t, ZK_ENUM_ErrorEnum_Common)
#define ZK_ENUM_ErrorEnum_Login(X) X(invalid_account_block_data, 100)
ENGINE_ENUM(Login, int32_t, ZK_ENUM_ErrorEnum_Login)
#define ZK_ENUM_ErrorEnum_Account(X) X(not_enough_gold, 200)
ENGINE_ENUM(Account, int32_t, ZK_ENUM_ErrorEnum_Account)
}  // namespace ErrorEnum

class LocalizeKeyManager : public Singleton::Component::SingletonComponent<LocalizeKeyManager> {
 public:
  // The key of an action (error) code; "" for a number without one.
  std::string FindActionKey(int32_t action) const;
  std::string FindErrorKey(int32_t code) const;

 protected:
  void AwakeInstance() override;
  bool InitInstance() override { return true; }
  void ReleaseInstance() override;

 private:
  std::map<int32_t, std::string> actionDic;
  std::map<int32_t, std::string> codeDic;
};
