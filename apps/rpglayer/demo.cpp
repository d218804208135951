// rpglayer demo: the first request end to end. A player in the main city holds a firework; his
// client uses it at level 39 (refused) and at level 40 (played), through the server layer on the
// stand-in server and the client layer on the stand-in client, linked. Every step is printed as
// one line, the side that takes it first; a step that does not happen (the notices included)
// ends the demo with its reason.
#include <memory>
#include <optional>
#include <string>

#include "commands.h"
#include "core/loader.h"
#include "defs/ids.h"
#include "server/api/hook_tables.h"
#include "server/hooks/server_layer.h"
#include "sim/client.h"
#include "sim/link.h"
#include "sim/server.h"

namespace rpg::app {

namespace {

constexpr server::ItemSid kFirework = 30150;
constexpr server::MapId kMainCity = 3;
// The two levels sit on either side of the limit the demo shows. use_at expects a refusal for
// anything below kPlayLevel and a played firework otherwise.
constexpr int32_t kRefusedLevel = 39;
constexpr int32_t kPlayLevel = 40;

// Gives the number and then the name, so the line can be matched with either.
std::string code_text(Error c) { return std::to_string(value_of(c)) + " " + std::string(name_of(c)); }
// A value as the lines show it: texts quoted, a result code with its name after the number.
std::string shown(const Value& v, bool code = false) {
  if (v.is_string()) return "'" + std::string(v.as_string()) + "'";
  std::string s = to_display(v);
  // The name is added only for an integer the Error vocabulary knows; any other value is shown as
  // it is.
  if (code && v.is_integer()) {
    const std::string_view name = name_of(Vocabulary::Error, static_cast<int32_t>(v.as_number()));
    if (!name.empty()) s += " " + std::string(name);
  }
  return s;
}
// Prints the seven fields in fixed order with nils included, so a position always means the same
// field.
std::string event_text(const Value& name, const client::EventFields& f) {
  const bool result = name == Value("msg_finish");  // `value_1` is a result code
  std::string s = to_display(name);
  for (const Value* v : {&f.source, &f.target}) s += " " + shown(*v);
  s += " " + shown(f.value_1, result);
  for (const Value* v : {&f.value_2, &f.value_3, &f.value_4, &f.value_5}) s += " " + shown(*v);
  return s;
}

// Holds both sides and the link between them for one run. run() builds the world once and calls
// use_at per level; use_at sends the request, has print() show each delivery and checks the
// outcome. Members are destroyed in reverse order, so the link goes before the client, layer and
// server it joins.
class Demo {
 public:
  Demo(const CommandArgs& args, std::ostream& out, std::ostream& err)
      : args_(args), out_(out), err_(err) {}

  int run();

 private:
  // One use of the firework at `level`; false (after the reason line) when a step did not happen.
  bool use_at(int32_t level);
  // Pads to columns of 8 and 10. "server" gets two spaces, and "FuncHandler", being over 10
  // characters, still gets one. `side` must not exceed 8 characters, because the subtraction is
  // unsigned.
  void line(std::string_view side, std::string_view what, const std::string& text) {
    out_ << side << std::string(8 - side.size(), ' ') << what << std::string(what.size() < 10 ? 10 - what.size() : 1, ' ')
         << text << "\n";
  }
  void print(const sim::LinkDelivery& d);
  // Flushes the steps printed so far so that they come ahead of the reason, and returns the exit
  // status for run() to pass on.
  int fail(const std::string& reason) {
    out_.flush();
    err_ << "demo: " << reason << "\n";
    return 1;
  }

  const CommandArgs& args_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<sim::Server> server_;
  std::unique_ptr<server::ServerLayer> layer_;
  std::unique_ptr<sim::Client> client_;
  std::unique_ptr<sim::PlayerLink> link_;
  // Points at the player that add_player returned from server_; Demo does not own it.
  sim::SimEntity* player_ = nullptr;
  server::ItemIid firework_ = 0;
  // Written by the wrapped onUse hook. Empty means that the hook has not run during the current
  // use.
  std::optional<Error> hook_answer_;
  // The first unmet expectation of a use; empty means that it went as expected.
  std::string failure_;
};

// Shows one delivery from both ends: what the server sent, what the client took, then the events
// and visible notes that followed from it.
void Demo::print(const sim::LinkDelivery& d) {
  using Kind = sim::LinkDelivery::Kind;
  switch (d.kind) {
    case Kind::Refusal:
      line("server", "refusal", d.op + " " + shown(d.event.value_1, true));
      line("client", "takes", event_text(d.event_name, d.event));
      break;
    case Kind::FuncMsg: {
      // message[0] is the function id, and messages 1 to 4 are datax, datay, dataz and datas. An
      // id without a known name leaves the member name blank.
      const Value& id = d.message[0];
      const std::string member(id.is_integer() ? name_of(Vocabulary::FuncProp, static_cast<int32_t>(id.as_number())) : "");
      line("server", "message", d.op + " " + member + " (" + shown(id) + ") datax " + shown(d.message[1]) + " datay " +
                                    shown(d.message[2]) + " dataz " + shown(d.message[3]) + " datas " +
                                    shown(d.message[4]));
      // Only looks the handler up to display it, without calling it; a missing table or entry
      // shows as nil.
      const TableRef handlers = client_->env().table("gdFuncData");
      const Value handler = handlers ? handlers->get(id) : Value();
      line("client", "FuncHandler", shown(id) + " " + shown(d.message[1]) + " " + shown(d.message[2]) + " " +
                                        shown(d.message[3]) + " " + shown(d.message[4]) + " -> gdFuncData[" +
                                        shown(id) + "] " + to_display(handler));
      break;
    }
    case Kind::ItemChange: {
      // Decides both the sign and the field holding the reason: value_4 for a loss, value_5
      // otherwise. A loss with value_2 30150 and value_3 1 prints "30150 -1".
      const bool lost = d.event.value_1 == Value(sim::kItemLostChange);
      line("server", "change", d.op + " " + shown(d.event.value_2) + " " + (lost ? "-" : "+") + shown(d.event.value_3) +
                                   " reason " + shown(lost ? d.event.value_4 : d.event.value_5));
      line("client", "takes", event_text(d.event_name, d.event));
      break;
    }
    case Kind::Change:
      line("server", "change", "code " + shown(d.event.value_1) + " " + shown(d.event.value_2));
      line("client", "takes", event_text(d.event_name, d.event));
      break;
    case Kind::Chat:
      line("server", "chat", d.op + " channel " + shown(d.message[0]) + " from " + shown(d.message[1]) + " " +
                                 shown(d.message[5]));
      break;
  }
  for (const sim::ClientEvent& e : d.raised) line("client", "raises", event_text(e.name, e.fields));
  // Notes the client did not show are left out, in line with shows_note in use_at.
  for (const sim::ClientNote& n : d.shown)
    if (n.shown) line("client", "note", "kind " + shown(n.kind) + " " + to_display(n.text));
}

// Takes the counts before the request, sends it, prints what happened and then compares. The
// comparison differs by level, and a false return leaves the reason in failure_.
bool Demo::use_at(int32_t level) {
  // The level is set on both sides, so the server's player and the client's hero data agree.
  player_->set_level(level);
  client_->set_hero("level", level);
  out_ << "demo    level " << level << "\n";
  const int64_t tree = server_->bless_tree_count();
  const int64_t held = player_->getItemCount(kFirework);
  // Without the reset, the answer from the previous level would hide a hook that was not called
  // this time.
  hook_answer_.reset();
  line("client", "request", "use item " + std::to_string(kFirework) + " (instance " + std::to_string(firework_) +
                                ", rid 0, count 1)");
  // The wrapped hook fills hook_answer_ while this call runs, which is why it is tested straight
  // after.
  const sim::LinkReply reply = link_->use_item(firework_);
  if (!hook_answer_) {
    failure_ = "the server did not call onUse of item " + std::to_string(kFirework);
    return false;
  }
  line("server", "hook", "gdItemExtension[" + std::to_string(kFirework) + "].onUse -> " + code_text(*hook_answer_));
  line("server", "bless tree", std::to_string(tree) + " -> " + std::to_string(server_->bless_tree_count()));
  line("server", "bag", "item " + std::to_string(kFirework) + " x" + std::to_string(held) + " -> x" +
                            std::to_string(player_->getItemCount(kFirework)));
  line("server", "answers", code_text(reply.code));
  bool refusal = false, message = false, fireworks = false, removal = false, noted = false;
  auto shows_note = [](const sim::LinkDelivery& d) {
    for (const sim::ClientNote& n : d.shown)
      if (n.shown) return true;
    return false;
  };
  // Each delivery is printed and examined, and the flags are combined with |=, so neither order
  // nor repetition matters to the checks. Notes count only when they come with a refusal or an
  // item change; one shown for the fireworks message does not satisfy `noted`.
  for (const sim::LinkDelivery& d : reply.delivered) {
    print(d);
    if (d.kind == sim::LinkDelivery::Kind::Refusal || d.kind == sim::LinkDelivery::Kind::ItemChange)
      noted |= shows_note(d);
    refusal |= d.kind == sim::LinkDelivery::Kind::Refusal && d.event.value_1 == Value(value_of(Error::NotEnoughLevel));
    message |= d.kind == sim::LinkDelivery::Kind::FuncMsg && d.message[0] == Value(value_of(FuncProp::item_use)) &&
               d.message[1] == Value(kFirework);
    for (const sim::ClientEvent& e : d.raised)
      fireworks |= e.name == Value("ui_notify") && e.fields.source == Value("useFireworks") &&
                   e.fields.value_2 == Value(kFirework);
    removal |= d.kind == sim::LinkDelivery::Kind::ItemChange && d.event.value_1 == Value(sim::kItemLostChange) &&
               d.event.value_2 == Value(kFirework);
  }
  const std::string at = "at level " + std::to_string(level) + ": ";
  // With one firework held and the tree at n, the refused use must leave 1 and n, and the played
  // use must leave 0 and n + 1. Each chain stops at its first mismatch, testing the answer and the
  // server's state before what reached the client, so the reason names the earliest broken step.
  if (level < kPlayLevel) {
    if (reply.code != Error::NotEnoughLevel) failure_ = at + "the use answered " + code_text(reply.code);
    else if (player_->getItemCount(kFirework) != held) failure_ = at + "the refused use took the firework";
    else if (server_->bless_tree_count() != tree) failure_ = at + "the refused use fed the blessing tree";
    else if (!refusal) failure_ = at + "the refusal did not reach the client as msg_finish";
    else if (message || fireworks) failure_ = at + "the refused use still sent the fireworks";
    else if (!noted) failure_ = at + "the client showed no notice of the refusal";
  } else {
    if (reply.code != Error::Success) failure_ = at + "the use answered " + code_text(reply.code);
    else if (server_->bless_tree_count() != tree + 1) failure_ = at + "the blessing tree was not fed";
    else if (player_->getItemCount(kFirework) != held - 1) failure_ = at + "the firework stayed in the bag";
    else if (!message) failure_ = at + "no item_use message reached FuncHandler";
    else if (!fireworks) failure_ = at + "the client raised no ui_notify of the fireworks";
    else if (!removal) failure_ = at + "the removal did not reach the client as msg_change";
    else if (!noted) failure_ = at + "the client showed no note of the removal";
  }
  return failure_.empty();
}

// Both sides must be loaded before the hook can be wrapped, and the link needs the server, client
// and player in place.
int Demo::run() {
  if (!args_.rest.empty()) return fail("unexpected argument '" + args_.rest.front() + "'");
  server_ = std::make_unique<sim::Server>();
  layer_ = std::make_unique<server::ServerLayer>(*server_, args_.content);
  client_ = std::make_unique<sim::Client>(args_.content);
  try {
    layer_->load();
    client_->start();
  } catch (const ModuleError& e) {
    return fail("module " + e.path() + " failed: " + e.reason());
  }
  // Listen at the firework's hook to show what it answers.
  server::ItemHooks* entry = layer_->hooks().gdItemExtension.edit(kFirework);
  if (!entry || !entry->onUse) return fail("item " + std::to_string(kFirework) + " has no onUse in gdItemExtension");
  // `use` copies the original function before the assignment replaces it, so the wrapper calls the
  // original and not itself. The result is passed on unchanged. It captures `this`, so the hook
  // may run only while the Demo exists.
  entry->onUse = [this, use = entry->onUse](server::Entity& e, double rid, int64_t count) {
    const server::HookResult r = use(e, rid, count);
    hook_answer_ = r.code();
    return r;
  };

  sim::PlayerSpec spec;
  spec.level = kRefusedLevel;
  spec.map = kMainCity;
  player_ = &server_->add_player(spec);
  link_ = std::make_unique<sim::PlayerLink>(*server_, *client_, *player_);
  // One firework is enough for both uses, as the refused one must leave it in the bag.
  sim::SimItem* item = player_->keep_in_bag(kFirework, 1);
  if (!item) return fail("the player's bag has no free cell");
  firework_ = item->getIID();
  client_->set_hero("pid", player_->getGlobalID());
  client_->set_scene("has_enter_scene", 1);
  // Drops what the setup recorded, so the uses start from empty records.
  client_->clear_records();
  out_ << "demo    player " << player_->getGlobalID() << " in map " << kMainCity << " holds firework " << kFirework
       << "\n";

  // The refused level has to come first: the played use takes the only firework.
  for (int32_t level : {kRefusedLevel, kPlayLevel})
    if (!use_at(level)) return fail(failure_);
  out_ << "demo    done\n";
  // Reached only on success; after a failure the members are freed as usual. link_ is not handed
  // over and is destroyed with the Demo, while the objects it refers to still exist.
  leave_to_exit(args_, server_);
  leave_to_exit(args_, layer_);
  leave_to_exit(args_, client_);
  return 0;
}

}  // namespace

int cmd_demo(const CommandArgs& args, std::ostream& out, std::ostream& err) { return Demo(args, out, err).run(); }

}  // namespace rpg::app
