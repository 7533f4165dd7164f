// The chat hub's frames from the server: the frame reader, then the event's arguments read as
// every event of the hub (its rooms, messages, texts and ids), and the record readers on the
// frame's payload. Nothing throws; a frame that reads writes its payload back to bytes that read
// again.
#include "content/chat/ChatHubClient.h"
#include "content/chat/ChatHubMethods.h"
#include "content/chat/ChatRecords.h"
#include "engine/io/msgpack.h"
#include "engine/io/rpc/hub_frame.h"
#include "fuzz/FuzzTarget.h"

namespace {

using namespace ChatApp::Shared::Hubs;

class Receiver final : public IChatHubReceiver {
 public:
  void OnLogin(int32_t, SharedList<Shared<Room>> rooms) override { Touch(rooms); }
  void OnGroupChat(int32_t, const std::string& groupid, Shared<SMessage> chat) override {
    seen += groupid.size();
    Touch(chat);
  }
  void OnPrivateChat(int32_t, Shared<SMessage> chat) override { Touch(chat); }
  void OnMoveLangChannel(int32_t, Shared<Room> room) override { Touch(room); }
  void OnLucky(int32_t, const std::string& nickname) override { seen += nickname.size(); }
  void OnAdminNotice(const std::string& notice) override { seen += notice.size(); }
  void OnUpdatedGuildWarHero(int32_t heroid) override { seen += static_cast<size_t>(heroid & 1); }
  size_t seen = 0;

 private:
  void Touch(const Shared<SMessage>& m) {
    if (m) seen += m->msg.size() + m->nickname.size() + static_cast<size_t>(m->time.ticks() & 1);
  }
  void Touch(const Shared<Room>& r) {
    if (!r) return;
    seen += r->groupid.size();
    if (r->records) {
      for (const auto& m : *r->records) Touch(m);
    }
  }
  void Touch(const SharedList<Shared<Room>>& rooms) {
    if (!rooms) return;
    for (const auto& r : *rooms) Touch(r);
  }
};

}  // namespace

ZK_FUZZ_TARGET(chat_frames) {
  const auto frame = engine::rpc::read_hub_frame(fuzz::Text(data, size));
  if (!frame.ok()) return 0;
  const engine::mpack::Value payload = frame.value().payload;
  Receiver receiver;
  for (const HubMethod& event : kEvents) (void)DispatchHubEvent(receiver, event.id, payload);
  (void)DispatchHubEvent(receiver, frame.value().method_id, payload);
  (void)ChatApp::Shared::MessagePackObjects::ReadRoomList(payload);
  (void)ChatApp::Shared::MessagePackObjects::ReadRoom(payload);
  (void)ChatApp::Shared::MessagePackObjects::ReadSMessage(payload);
  const std::string again = engine::mpack::encode(payload);
  ZK_FUZZ_CHECK(engine::mpack::Document::parse(again).ok());
  return 0;
}
