/*
 * Chooses the sale window of a limited package from its PackageTime rows and tests such windows
 * against a given time. A window travels as four texts: LimitedPackageSaleWindow formats them from
 * dates, and IsPackageOnSale and PackageSaleEnd parse them back through ReadFrameEnd. The rest
 * maps package texts to a draw type and a reset check.
 */
#include "tables/rows/CashShopTables.h"

#include <cstdio>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "tables/TableLoaderImpl.h"
#include "tables/rows/CellText.h"

namespace TableData {

namespace {

std::string FormatDate(engine::DateTime t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year(), t.month(), t.day());
  return buf;
}

std::string FormatTime(engine::DateTime t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour(), t.minute(), t.second());
  return buf;
}

PackageSaleWindow WindowTexts(engine::DateTime start, engine::DateTime end) {
  return {FormatDate(start), FormatTime(start), FormatDate(end), FormatTime(end)};
}

struct Window {
  engine::DateTime start;
  engine::DateTime end;
};

// Both ends must read; one bad date drops the whole window and logs its TimeKey.
std::optional<Window> ReadWindow(const TableData_Packagetime& row) {
  auto start = DateOr(row.StartDate, engine::DateTime::min_value());
  auto end = DateOr(row.EndDate, NoEndDate());
  if (!start || !end) {
    engine::log::warning("PackageTime window of " + row.TimeKey + " does not read as dates");
    return std::nullopt;
  }
  return Window{*start, *end};
}

// A calendar date plus a time of day, as a package's frame writes its window ends.
std::optional<engine::DateTime> ReadFrameEnd(std::string_view date, std::string_view time,
                                             engine::DateTime empty) {
  // A blank date yields the caller's fallback at once, and the time text is then ignored.
  if (engine::trim(date).empty()) return empty;
  auto day = engine::DateTime::parse(date);
  if (!day) return std::nullopt;
  engine::DateTime at = day->date();
  if (!engine::trim(time).empty()) {
    // The time is parsed behind a dummy date, and only its time of day is added to the real day.
    auto clock = engine::DateTime::parse("0001-01-01 " + std::string(engine::trim(time)));
    if (!clock) return std::nullopt;
    at = at + clock->time_of_day();
  }
  return at;
}

}  // namespace

// The first row with a nonzero RepeatDay decides alone, even when a plain row before it covers
// now. Plain rows count only when no row repeats.
PackageSaleWindow LimitedPackageSaleWindow(
    const std::vector<Shared<const TableData_Packagetime>>& rows, engine::DateTime now) {
  const TableData_Packagetime* repeating = nullptr;
  bool any = false;
  for (const auto& row : rows) {
    if (!row) continue;
    any = true;
    if (row->RepeatDay != 0) {
      repeating = row.get();
      break;
    }
  }
  if (!any) return {};

  if (repeating) {
    auto window = ReadWindow(*repeating);
    if (!window) return kLimitedPlaceholderWindow;
    // Both ends move by RepeatDay until the window's end reaches now. With days 1 to 3 and
    // RepeatDay 7, day 9 fails the first check and falls in days 8 to 10; day 5 lies before that
    // start and gets the placeholder. The check limit bounds the search for a window long past.
    for (int32_t check = 0; check < kRepeatingWindowChecks; ++check) {
      if (now <= window->end) {
        if (now < window->start) return kLimitedPlaceholderWindow;
        return WindowTexts(window->start, window->end);
      }
      window->start = window->start.add_days(repeating->RepeatDay);
      window->end = window->end.add_days(repeating->RepeatDay);
    }
    return kLimitedPlaceholderWindow;
  }

  // The first row in list order whose window holds now wins, both ends included; a row with
  // unreadable dates is passed over.
  for (const auto& row : rows) {
    if (!row) continue;
    auto window = ReadWindow(*row);
    if (window && window->start <= now && now <= window->end) {
      return WindowTexts(window->start, window->end);
    }
  }
  return kLimitedPlaceholderWindow;
}

bool IsPackageOnSale(const PackageSaleWindow& window, engine::DateTime now) {
  auto start = ReadFrameEnd(window.StartDate, window.StartTime, engine::DateTime::min_value());
  auto end = ReadFrameEnd(window.EndDate, window.EndTime, NoEndDate());
  if (!start || !end) {
    engine::log::warning("package sale window " + window.StartDate + " " + window.StartTime +
                         " - " + window.EndDate + " " + window.EndTime + " does not read");
    return false;
  }
  return *start <= now && now <= *end;
}

// Empty when the end texts do not parse; a blank end date gives NoEndDate instead.
std::optional<engine::DateTime> PackageSaleEnd(const PackageSaleWindow& window) {
  return ReadFrameEnd(window.EndDate, window.EndTime, NoEndDate());
}

DefineCashShop::CashShopDrawType PackageDrawType(std::string_view packageArrangement) {
  using DefineCashShop::CashShopDrawType;
  if (packageArrangement.empty() || packageArrangement[0] < '0' || packageArrangement[0] > '9') {
    return CashShopDrawType::Null;
  }
  // Only the part after the leading digit is put in upper case, so "1abc" is looked up as
  // "Draw1ABC"; a name the enum lacks gives Null.
  const std::string name = "Draw" + std::string(1, packageArrangement[0]) +
                           engine::to_upper_ascii(packageArrangement.substr(1));
  const CashShopDrawType* type = engine::enum_table<CashShopDrawType>().find(name);
  return type ? *type : CashShopDrawType::Null;
}

// Case is ignored but the whole text must match: "Fade" passes, "fade " with a trailing space does
// not.
bool IsFadeResetType(std::string_view resetType) {
  return engine::to_upper_ascii(resetType) == "FADE";
}

// The loaders of this group's tables.
ZK_TABLES_CashShop(ZK_TABLE_DEFINE)

}  // namespace TableData
