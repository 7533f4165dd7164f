// The chat hub's events: 10,000 OnGroupChat events pushed by the loopback chat hub on one stream,
// decoded and dispatched by the chat hub client to a counting receiver (the frames' travel over
// the loopback address included, each frame taken by the world's I/O phase), beside decoding and
// dispatching the same frames from memory. The stream must carry at least 20,000 events a second.
// The same stream into the client's connection, whose chat state logs every message (its channel,
// the rewrite, the unread count on the device), must carry at least 10,000 a second.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/chat/ChatComponent.h"
#include "content/chat/ChatHubClient.h"
#include "content/chat/ChatHubMethods.h"
#include "content/chat/ChatServerLogger.h"
#include "core/Singleton.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/io/rpc/channel.h"
#include "engine/io/rpc/hub_frame.h"
#include "engine/io/rpc/streaming_hub.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/PrefsManager.h"
#include "support/net/LoopbackChatHub.h"

namespace {

using namespace ChatApp::Shared::Hubs;
using Hub = gametest::LoopbackChatHub;
constexpr int kEvents = 10'000;

class Counter final : public IChatHubReceiver {
 public:
  int64_t count = 0;
  size_t bytes = 0;
  void OnLogin(int32_t, SharedList<Shared<Room>>) override {}
  void OnGroupChat(int32_t result, const std::string& groupid, Shared<SMessage> chat) override {
    if (result == 0 && chat) {
      ++count;
      bytes += groupid.size() + chat->msg.size();
    }
  }
  void OnPrivateChat(int32_t, Shared<SMessage>) override {}
  void OnMoveLangChannel(int32_t, Shared<Room>) override {}
  void OnLucky(int32_t, const std::string&) override {}
  void OnAdminNotice(const std::string&) override {}
  void OnUpdatedGuildWarHero(int32_t) override {}
};

// The argument of one OnGroupChat: [0, room, [time, playerid, nickname, profileids, msg]].
std::string GroupChat(int i) {
  std::string out;
  Hub::WriteArray(out, 3);
  Hub::WriteInt(out, 0);
  Hub::WriteStr(out, "Lang.EN.1");
  Hub::WriteArray(out, 5);
  Hub::WriteTimestamp(out, 1714557600 + i, 0);
  Hub::WriteInt(out, 100000 + i % 50);
  Hub::WriteStr(out, "Player" + std::to_string(i % 50));
  Hub::WriteStr(out, "1;2;3");
  Hub::WriteStr(out, "message number " + std::to_string(i) + " in the language room");
  return out;
}

std::string EventFrame(int i) {
  std::string frame;
  Hub::WriteArray(frame, 2);
  Hub::WriteInt(frame, Method::OnGroupChat);
  return frame + GroupChat(i);
}

// Pushes the frames over one stream into `receiver` until `count()` has grown by each batch.
template <class Count>
void RunStream(benchmark::State& state, IChatHubReceiver& receiver, Count count) {
  Hub hub;
  if (!hub.start()) {
    state.SkipWithError("the loopback chat hub did not start");
    return;
  }
  auto channel = engine::rpc::Channel::create("http://" + hub.address(), {5000, 5000});
  auto opening = engine::rpc::StreamingHubClient::connect(
      *channel, std::string(kConnectMethod), {std::string(kVersionHeader), std::string(kVersion)});
  engine::World* world = engine::World::current();
  for (int i = 0; i < 100'000 && !opening->done(); ++i) world->tick();
  if (!opening->ok()) {
    state.SkipWithError("the stream did not open");
    return;
  }
  ChatHubClient client(opening->value(), &receiver);
  std::vector<std::string> frames;
  frames.reserve(kEvents);
  for (int i = 0; i < kEvents; ++i) frames.push_back(EventFrame(i));
  for (auto _ : state) {
    const int64_t target = count() + kEvents;
    for (const std::string& f : frames) hub.push(f);
    while (count() < target && !opening->value()->ended()) world->tick();
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
  auto gone = client.DisposeAsync();
  for (int i = 0; i < 100'000 && !gone->done(); ++i) world->tick();
  auto down = channel->shutdown();
  for (int i = 0; i < 100'000 && !down->done(); ++i) world->tick();
}

void BM_ChatHubEventsOverTheStream(benchmark::State& state) {
  engine::World world;
  Counter counter;
  RunStream(state, counter, [&] { return counter.count; });
  benchmark::DoNotOptimize(counter.bytes);
}
BENCHMARK(BM_ChatHubEventsOverTheStream)->Unit(benchmark::kMillisecond)->UseRealTime();

class Runner final : public engine::Component {};

void BM_ChatHubEventsIntoTheChatState(benchmark::State& state) {
  engine::World world;
  Singleton::AbleInstance::isAble = true;
  DataStorage::PrefsManager::Init(engine::Settings::in_memory());
  ChatServerLogger logger;
  auto* runner = world.create_object("runner")->add_component<Runner>();
  Assets::Scripts::ChatComponent connection(&logger, *runner, "127.0.0.1:1");
  // The room's log keeps only its newest messages: its unread count tells how many arrived.
  RunStream(state, connection, [] {
    return static_cast<int64_t>(DataStorage::DATA_CHATTING::GetReadInChattingCount("Lang.EN.1"));
  });
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
}
BENCHMARK(BM_ChatHubEventsIntoTheChatState)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChatHubEventsFromMemory(benchmark::State& state) {
  std::vector<std::string> frames;
  frames.reserve(kEvents);
  for (int i = 0; i < kEvents; ++i) frames.push_back(EventFrame(i));
  Counter counter;
  for (auto _ : state) {
    for (const std::string& f : frames) {
      auto frame = engine::rpc::read_hub_frame(f);
      if (frame.ok())
        (void)DispatchHubEvent(counter, frame.value().method_id, frame.value().payload);
    }
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
  benchmark::DoNotOptimize(counter.bytes);
}
BENCHMARK(BM_ChatHubEventsFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace
