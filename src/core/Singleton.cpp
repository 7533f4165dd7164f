#include "core/Singleton.h"

#include <exception>
#include <typeinfo>

#include "engine/base/log.h"

namespace Singleton {
namespace {

// One manager's failing release must not stop the others, or the restart would leave the
// release flag set and every later Instance failing. A failure of any kind is logged: one that
// is no std::exception would otherwise leave the release, and at shutdown the program, with no
// word of what failed.
template <class Fn>
void guarded(const char* what, const std::type_info& type, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    engine::log::error(std::string(what) + " of " + engine::demangled_type_name(type) +
                       " failed: " + e.what());
  } catch (...) {
    engine::log::error(std::string(what) + " of " + engine::demangled_type_name(type) +
                       " failed with an exception of an unknown type");
  }
}

}  // namespace

namespace Component {

void SingletonComponent<>::PushSingleton(SingletonComponent<>* obj) {
  if (!obj) return;
  InitInstanceDontDestroyParent();
  obj->object().set_parent(DontDestroyParent.get(), true);
  singletonList.emplace_back(obj);
  obj->AwakeSingleton();
}

bool SingletonComponent<>::InitSingletons() {
  const size_t count = singletonList.size();
  for (size_t i = 0; i < count; ++i) {
    SingletonComponent<>* member = singletonList[i].get();
    if (member && !member->Initialize()) return false;
  }
  return true;
}

void SingletonComponent<>::ReleaseSingletons() {
  if (_isProcessing_Release) return;
  _isProcessing_Release = true;
  // Three passes, each over every member before the next: stop, deactivate, release.
  for (size_t i = singletonList.size(); i-- > 0;) {
    if (SingletonComponent<>* m = singletonList[i].get()) m->stop_all_sequences();
  }
  for (size_t i = singletonList.size(); i-- > 0;) {
    SingletonComponent<>* m = singletonList[i].get();
    if (m && m->object().active_in_hierarchy()) m->object().set_active(false);
  }
  for (size_t i = singletonList.size(); i-- > 0;) {
    if (SingletonComponent<>* m = singletonList[i].get()) {
      guarded("ReleaseSingleton", typeid(*m), [m] { m->ReleaseSingleton(); });
    }
  }
  singletonList.clear();
  RenewDontDestroyParent();
  _isProcessing_Release = false;
}

void SingletonComponent<>::InitInstanceDontDestroyParent() {
  if (DontDestroyParent.present()) return;
  engine::SceneObject* root = engine::create_object(kRootName);
  engine::mark_persistent(root);
  DontDestroyParent = root;
}

void SingletonComponent<>::RenewDontDestroyParent() {
  engine::SceneObject* old = DontDestroyParent.get();
  if (!old) return;
  engine::destroy(old);  // with every object still under it, at the end of the frame
  DontDestroyParent.reset();
  InitInstanceDontDestroyParent();
}

}  // namespace Component

namespace Data {

void SingletonData<>::PushSingleton(SingletonData<>* obj) {
  if (!obj) return;
  singletonList.push_back(obj);
  obj->initInstanceError.clear();
  obj->Initialize();
}

bool SingletonData<>::InitSingletons() {
  const size_t count = singletonList.size();
  for (size_t i = 0; i < count; ++i) {
    SingletonData<>* member = singletonList[i];
    if (member && !member->Initialize()) return false;
  }
  return true;
}

void SingletonData<>::ReleaseSingletons() {
  const size_t count = singletonList.size();
  for (size_t i = 0; i < count; ++i) {
    if (SingletonData<>* m = singletonList[i]) {
      guarded("ReleaseSingleton", typeid(*m), [m] { m->ReleaseSingleton(); });
    }
  }
  singletonList.clear();
}

void SingletonData<>::CollectReleased() {
  std::vector<std::unique_ptr<SingletonData<>>> dead;
  dead.swap(released_);
  dead.clear();
}

}  // namespace Data
}  // namespace Singleton
