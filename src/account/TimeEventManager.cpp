#include "account/TimeEventManager.h"

#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/DailyChangeHooks.h"
#include "core/TimeManager.h"
#include "model/DefineAccount.h"

bool TimeEventManager::InitInstance() {
  m_dailyCoroutine = start(CoDailyUpdate(), "CoDailyUpdate");
  return true;
}

void TimeEventManager::ReleaseInstance() {
  if (m_dailyCoroutine) stop_sequence(m_dailyCoroutine);
  m_dailyCoroutine = {};
  OnDailyChange.clear();
}

engine::Sequence TimeEventManager::CoDailyUpdate() {
  for (;;) {
    // Whole seconds, so the wait may end up to a second before 00:00; the second wait below
    // carries the hooks past it.
    co_await engine::real_seconds(
        static_cast<float>(TimeManager::Instance()->GetLeftSecByNextDay(0)));
    AccountManager::Instance()->UpdateFastIdleCount(
        DefineAccount::MAX_FASTIDLE +
        AccountEnvironment::Value(AccountEnvironment::GetFastIdleAddCount, int32_t{0}));
    co_await engine::real_seconds(1.0f);
    DailyChangeHooks::RunAll();
    OnDailyChange.raise();
  }
}
