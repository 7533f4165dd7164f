#include "tables/TableGroup.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "tables/CSVTableReader.h"

namespace TableData {

namespace {

size_t DefaultLoadThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores < 2 ? 1 : std::min<size_t>(4, cores);
}

std::atomic<size_t>& LoadThreads() {
  static std::atomic<size_t> threads{DefaultLoadThreads()};
  return threads;
}

// One table of a parallel load: its text fetched ahead, then its load's outcome.
struct TableTask {
  CSVTableReader::Prefetched prefetched;
  std::optional<engine::Result<void>> result;  // set once the load has run
  std::exception_ptr thrown;
};

// The parallel load. The calling thread asks the source for the texts in list order, at most a
// window of tables ahead of the parsing, and takes the outcomes in list order; the workers run
// the loads, each on its prefetched text. The first failure in list order stops the fetching and
// every load not yet started.
class ParallelLoad {
 public:
  ParallelLoad(std::span<const detail::TableLoad> loads, void* group, size_t threads)
      : loads_(loads), group_(group), tasks_(loads.size()), window_(2 * threads) {
    workers_.reserve(threads);
    for (size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
  }

  ~ParallelLoad() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_workers_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  // Runs the loads; the first failing one in list order ends it.
  engine::Result<void> Run(std::span<const std::string_view> files) {
    size_t fetched = 0;
    for (size_t next = 0; next < tasks_.size(); ++next) {
      // The outcomes so far, in order: a failure ends the load before the next text is asked for.
      {
        std::unique_lock lock(mutex_);
        for (;;) {
          while (committed_ < next && tasks_[committed_].result) {
            if (Failed(committed_)) return Outcome(committed_, lock);
            ++committed_;
          }
          if (fetched - finished_ < window_) break;
          task_done_.wait(lock);
        }
      }
      CSVTableReader::Prefetch(files[next], tasks_[next].prefetched);
      {
        std::lock_guard lock(mutex_);
        fetched_ = ++fetched;
      }
      wake_workers_.notify_one();
    }
    std::unique_lock lock(mutex_);
    for (; committed_ < tasks_.size(); ++committed_) {
      task_done_.wait(lock, [&] { return tasks_[committed_].result.has_value(); });
      if (Failed(committed_)) return Outcome(committed_, lock);
    }
    return engine::ok();
  }

 private:
  bool Failed(size_t i) const { return tasks_[i].thrown || !tasks_[i].result->ok(); }

  // The failure of task i as the sequential load gives it: its trace kept, its exception thrown.
  engine::Result<void> Outcome(size_t i, std::unique_lock<std::mutex>& lock) {
    stop_ = true;
    lock.unlock();
    wake_workers_.notify_all();
    TableTask& task = tasks_[i];
    if (task.thrown) std::rethrow_exception(task.thrown);
    if (!task.prefetched.trace.empty()) CSVTableReader::KeepTrace(task.prefetched.trace);
    return *task.result;
  }

  void Work() {
    for (;;) {
      size_t i = 0;
      {
        std::unique_lock lock(mutex_);
        wake_workers_.wait(lock, [&] { return stop_ || started_ < fetched_; });
        if (stop_) return;
        i = started_++;
      }
      TableTask& task = tasks_[i];
      engine::Result<void> result = engine::ok();
      std::exception_ptr thrown;
      CSVTableReader::SetPrefetched(&task.prefetched);
      try {
        result = loads_[i](group_);
      } catch (...) {
        thrown = std::current_exception();
      }
      CSVTableReader::SetPrefetched(nullptr);
      task.prefetched.text.reset();  // the rows hold what they need
      {
        std::lock_guard lock(mutex_);
        task.result = std::move(result);
        task.thrown = thrown;
        ++finished_;
      }
      task_done_.notify_all();
    }
  }

  std::span<const detail::TableLoad> loads_;
  void* group_;
  std::vector<TableTask> tasks_;
  const size_t window_;
  std::mutex mutex_;
  std::condition_variable wake_workers_;
  std::condition_variable task_done_;
  size_t fetched_ = 0;    // tasks whose text is fetched
  size_t started_ = 0;    // tasks a worker took
  size_t finished_ = 0;   // tasks whose load has run
  size_t committed_ = 0;  // tasks whose outcome was taken, in order
  bool stop_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace

void SetTableLoadThreads(size_t threads) { LoadThreads() = threads; }
size_t TableLoadThreads() { return LoadThreads(); }

namespace detail {

engine::Result<void> CreateTables(std::span<const TableLoad> loads,
                                  std::span<const std::string_view> files, void* group) {
  const size_t threads = std::min(TableLoadThreads(), loads.size());
  if (threads > 1 && CSVTableReader::Source().IsBuiltinBalance()) {
    ParallelLoad load(loads, group, threads);
    return load.Run(files);
  }
  for (TableLoad load : loads) {
    if (engine::Result<void> loaded = load(group); !loaded.ok()) return loaded;
  }
  return engine::ok();
}

}  // namespace detail

// Each loader's reading code is in its content group's source; this only calls them in order.
ZK_TABLE_GROUP_CREATE(TableGroup, ZK_TABLE_LIST)

}  // namespace TableData
