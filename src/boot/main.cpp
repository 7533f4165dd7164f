// The client's main job: start the frame loop, open the first scene (which creates the singleton
// root through its game manager), run it for a number of frames and quit cleanly.
//
//   zkclient [--frames N] [--services FILE]
//
// The phone's and the publisher's services are the local stand-ins (engine/services/
// local_services.h); FILE, a JSON object of their settings, chooses their answers.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "boot/ClientServices.h"
#include "boot/Scenes.h"
#include "core/Singleton.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/io/crypto.h"
#include "engine/services/local_services.h"
#include "model/DefineScene.h"

namespace {

int parse_frames(int argc, char** argv) {
  int frames = 30;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      char* end = nullptr;
      long v = std::strtol(argv[++i], &end, 10);
      if (end && *end == '\0' && v > 0 && v <= 1000000) frames = static_cast<int>(v);
      else std::fprintf(stderr, "zkclient: ignoring bad --frames value\n");
    }
  }
  return frames;
}

engine::services::LocalServicesSettings parse_services(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--services") != 0) continue;
    auto loaded = engine::services::LocalServices::load_settings(argv[i + 1]);
    if (loaded.ok()) return loaded.value();
    std::fprintf(stderr, "zkclient: ignoring the services file: %s\n",
                 loaded.error().message.c_str());
  }
  return {};
}

// Quits the world, then releases and frees the data managers. The registries log a failing
// release hook and go on with the others; anything that still gets through is logged here, so
// that the program never ends on an escaped exception without a word in the debug log. Answers
// whether the shutdown went through.
bool ShutDown(engine::World& world) {
  using Singleton::Data::SingletonData;
  try {
    world.quit();
    SingletonData<>::ReleaseSingletons();
    SingletonData<>::CollectReleased();
    return true;
  } catch (const std::exception& e) {
    engine::log::error(std::string("zkclient: the shutdown failed: ") + e.what());
  } catch (...) {
    engine::log::error("zkclient: the shutdown failed with an exception of an unknown type");
  }
  return false;
}

// The presentation generator starts from the secure source, so two runs differ; tests keep the
// fixed seed.
void SeedPresentationRandom(engine::World& world) {
  if (auto bytes = engine::crypto::secure_random(8); bytes) {
    uint64_t seed = 0;
    for (uint8_t b : *bytes) seed = (seed << 8) | b;
    world.random().reseed(seed);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = parse_frames(argc, argv);

  engine::World world(std::make_unique<engine::RealTimeSource>());
  SeedPresentationRandom(world);
  engine::services::LocalServices services(parse_services(argc, argv));
  services.install();
  ClientServices::Install();
  Scenes::Register(world.scene_registry());
  world.load_scene(DefineScene::LOGO_SCENE);
  world.run_frames(frames);

  using Singleton::Component::SingletonComponent;
  using Singleton::Data::SingletonData;
  const std::string scene = world.active_scene() ? world.active_scene()->name() : "";
  const size_t components = SingletonComponent<>::singletonList.size();
  const size_t data = SingletonData<>::singletonList.size();
  const bool root = SingletonComponent<>::DontDestroyParent.present();
  const long long ran = static_cast<long long>(world.time().frame_count());
  const float seconds = world.time().unscaled_time();

  const int exitCode = ShutDown(world) ? 0 : 1;

  std::printf("zkclient: %lld frames (%.2f s) in scene \"%s\"; root \"%s\" %s; singletons: %zu "
              "scene-object, %zu data; exit %d\n",
              ran, static_cast<double>(seconds), scene.c_str(), SingletonComponent<>::kRootName,
              root ? "present" : "missing", components, data, exitCode);
  return exitCode;
}
