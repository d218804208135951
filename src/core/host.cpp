/*
 * Turns printed values into one TAB-joined line for the host's output, and routes a strict table's
 * refused reads and writes through that same path before index_forbidden is called.
 */
#include "core/host.h"

#include <vector>

namespace rpg {

std::string join_print_args(std::span<const Value> args) {
  std::string line;
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) line += '\t';
    line += to_display(args[i]);
  }
  return line;
}

void Host::print(std::span<const Value> args) { output(join_print_args(args)); }

void Host::print(std::initializer_list<Value> args) {
  print(std::span<const Value>(args.begin(), args.size()));
}

namespace {

class HostStrictHook final : public StrictHook {
 public:
  explicit HostStrictHook(Host& host) : host_(host) {}
  void absent_read(const Value& key) const override {
    // The label and the key are two arguments, so a TAB stands between them in the line.
    host_.print({Value("###try to access index: "), key});
    host_.index_forbidden();
  }
  void absent_write(const Value& key) const override {
    host_.print({Value("###try to add new index: "), key});
    host_.index_forbidden();
  }

 private:
  // Not owned: the host must outlive every holder of this hook.
  Host& host_;
};

}  // namespace

std::shared_ptr<const StrictHook> make_strict_hook(Host& host) {
  return std::make_shared<HostStrictHook>(host);
}

void disableTableNewIndexing(Table& t, Host& host) { t.set_strict(make_strict_hook(host)); }

TableRef init_table_safely(const Value& v) {
  return v.is_table() ? v.table_ref() : TableRef::make();
}

}  // namespace rpg
