// rpglayer tool NAME [ARGS]: the designers' desk tools on the real files they read.
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "client/store/store_file.h"
#include "commands.h"
#include "core/whole.h"
#include "desk/art_readers.h"
#include "desk/engine.h"
#include "desk/frame_counter.h"
#include "table/table_printer.h"
#include "table/text.h"

namespace rpg::app {

namespace {

namespace fs = std::filesystem;

// The tool's arguments: positional ones in order, options as name -> value.
struct ToolArgs {
  std::vector<std::string> positional;
  // Names keep their leading dashes, and repeats are kept in the order given. option returns the
  // first match, so `--out a --out b` gives "a".
  std::vector<std::pair<std::string, std::string>> options;
  std::optional<std::string> option(std::string_view name) const {
    for (const auto& [k, v] : options)
      if (k == name) return v;
    return std::nullopt;
  }
};

// Splits `rest` (after the tool's name) into positional arguments and the options `known` names,
// each of which takes a value; anything else starting "--" is refused.
std::optional<ToolArgs> split(const std::vector<std::string>& rest, std::initializer_list<std::string_view> known,
                              std::string_view tool, std::ostream& err) {
  ToolArgs a;
  // Starts at 1 because rest[0] is the tool's own name.
  for (size_t i = 1; i < rest.size(); ++i) {
    const std::string& r = rest[i];
    // Only a double dash marks an option; "-5" counts as positional.
    if (!r.starts_with("--")) {
      a.positional.push_back(r);
      continue;
    }
    bool ok = false;
    // The whole argument must match, so the "--out=FILE" form is refused as unknown; a value has
    // to be an argument of its own.
    for (std::string_view k : known) ok = ok || r == k;
    if (!ok) {
      err << "rpglayer tool " << tool << ": unknown option " << r << "\n";
      return std::nullopt;
    }
    if (i + 1 >= rest.size()) {
      err << "rpglayer tool " << tool << ": " << r << " needs a value\n";
      return std::nullopt;
    }
    // The next argument is taken as the value whatever it looks like, even one starting with "--",
    // and the increment keeps the loop from reading it again.
    a.options.emplace_back(r, rest[++i]);
  }
  return a;
}

// A whole number argument from `lo` up: the integer, or nothing with the reason printed.
std::optional<int64_t> whole_arg(std::string_view text, std::string_view what, int64_t lo, std::string_view tool,
                                 std::ostream& err) {
  double d = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
  // The number must fill the whole text: "12x" stops at the x and is refused here. A number too
  // large for a double, such as "1e999", passes this test and is refused below with the other
  // message.
  if (text.empty() || end != text.data() + text.size() || ec == std::errc::invalid_argument) {
    err << "rpglayer tool " << tool << ": " << what << " is not a number: " << text << "\n";
    return std::nullopt;
  }
  // The text is read as a double, so "1e2" is accepted as 100. On a range error d holds no usable
  // result, which is why to_whole is called only when ec is clear.
  const std::optional<int64_t> n = ec == std::errc() ? to_whole(d) : std::nullopt;
  if (!n || *n < lo) {
    err << "rpglayer tool " << tool << ": " << what << " must be a whole number from " << lo << ": " << text << "\n";
    return std::nullopt;
  }
  return n;
}

// Returns 0 when exactly n positional arguments were given, otherwise prints the usage line and
// returns 1. Callers test it after `!a ||`, so a failed split returns before the arguments are
// dereferenced.
int positional_count(const ToolArgs& a, size_t n, std::string_view usage, std::ostream& err) {
  if (a.positional.size() == n) return 0;
  err << "usage: rpglayer tool " << usage << "\n";
  return 1;
}

// Turns a desk result into an exit status: the error text on stderr and 1, or the result's files
// one per line on out and 0.
int report(const desk::DeskResult& r, std::ostream& out, std::ostream& err) {
  if (!r.ok) {
    err << "rpglayer tool " << r.error << "\n";
    return 1;
  }
  for (const std::string& f : r.files) out << f << "\n";
  return 0;
}

int tool_checkanimframe(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  auto a = split(args.rest, {"--art", "--out"}, "checkanimframe", err);
  if (!a || positional_count(*a, 0, "checkanimframe [--art DIR] [--out FILE]", err)) return 1;
  // Without --art the current folder is the art folder.
  const fs::path art = a->option("--art").value_or(".");
  // The module file of data-a/animframes_data beside the art folder: "..\" of the desk's script,
  // a forward slash here.
  const fs::path file = a->option("--out") ? fs::path(*a->option("--out")) : art / "../animframes_data.lua";
  // Lines from the tool go to out as they come. The result's files are not listed, which is why
  // this does not go through report.
  const desk::DeskResult r = desk::checkanimframe(art, file, [&](std::string_view l) { out << l << "\n"; }, err);
  if (!r.ok) err << "rpglayer tool " << r.error << "\n";
  return r.ok ? 0 : 1;
}

int tool_checkmonster(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  auto a = split(args.rest, {"--art"}, "checkmonster", err);
  if (!a || positional_count(*a, 0, "checkmonster [--art DIR] [--content DIR]", err)) return 1;
  // Takes the content folder as well as the art folder; --content is not in the list given to
  // split because take_shared_options has already removed it from the arguments.
  const bool ok = desk::checkmonster(a->option("--art").value_or("."), args.content,
                                     [&](std::string_view l) { out << l << "\n"; }, err);
  return ok ? 0 : 1;
}

int tool_export_csv(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  auto a = split(args.rest, {"--exporter"}, "export_csv", err);
  if (!a || positional_count(*a, 2, "export_csv SPREADSHEET SHEETS [--exporter PROGRAM]", err)) return 1;
  // SHEETS is a count and sheets are numbered from 1, so 0 is refused before the exporter is
  // started.
  const auto sheets = whole_arg(a->positional[1], "SHEETS", 1, "export_csv", err);
  if (!sheets) return 1;
  desk::Exporter exporter;
  // Without --exporter the program that desk::Exporter sets for itself stays.
  if (auto p = a->option("--exporter")) exporter.program = *p;
  return report(desk::export_csv(a->positional[0], *sheets, exporter), out, err);
}

int tool_clear_csv(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  auto a = split(args.rest, {}, "clear_csv", err);
  if (!a || positional_count(*a, 0, "clear_csv", err)) return 1;
  return report(desk::clear_csv(), out, err);
}

int tool_handle_file(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  auto a = split(args.rest, {"--start", "--step", "--name", "--out"}, "handle_file", err);
  if (!a || positional_count(*a, 1, "handle_file FILE [--start N] [--step N] [--name NAME] [--out FILE]", err))
    return 1;
  // Both numbers are read before either is tested, so two bad values give two messages in one run.
  const auto start = whole_arg(a->option("--start").value_or("1"), "--start", 1, "handle_file", err);
  const auto step = whole_arg(a->option("--step").value_or("100"), "--step", 1, "handle_file", err);
  if (!start || !step) return 1;
  const std::string name = a->option("--name").value_or("records");
  // The name is written unquoted in front of " = " in the output file, so it is checked before any
  // row is read.
  if (!is_plain_name(name)) {
    err << "rpglayer tool handle_file: --name must be a plain name: " << name << "\n";
    return 1;
  }
  const auto out_file = a->option("--out");
  auto print = [&](std::string_view l) { out << l << "\n"; };
  TableRef records = TableRef::make();
  // Runs on across batches: with --start 101 and a first batch of three rows, those rows become
  // records 101 to 103 and the next batch begins at 104.
  int64_t next = *start;  // the record number of the next row handed over
  const bool ok = desk::handle_file(
      a->positional[0], *start, *step,
      [&](const TableRef& batch) {
        // Without --out each batch is printed as it arrives, as a table of its own, and neither
        // the name nor the running record number is used.
        if (!out_file) {
          std::string text;
          output_table(Value(batch), text, "", false, nullptr, print);
          out << text;
          return;
        }
        // Rows in a batch count from 1 each time, so they are moved to their running number;
        // otherwise each batch would overwrite the one before it.
        for (int64_t row = 1, n = static_cast<int64_t>(batch->length()); row <= n; ++row)
          records->set(next++, batch->get(row));
      },
      print);
  // Returning here keeps a failed read from replacing the output file with part of the records.
  if (!ok) return 1;
  if (out_file) {
    std::string text = name + " = ";
    output_table(Value(records), text, "", false, nullptr, print);
    if (!client::replace_file(*out_file, text)) {
      err << "rpglayer tool handle_file: cannot write " << *out_file << "\n";
      return 1;
    }
  }
  return 0;
}

int tool_getFrametable(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  auto a = split(args.rest, {}, "getFrametable", err);
  if (!a || positional_count(*a, 1, "getFrametable FILE", err)) return 1;
  const auto frames = desk::getFrametable(a->positional[0], [&](std::string_view l) { out << l << "\n"; });
  if (!frames) return 1;
  // The pairs are turned round to put the position first, so that the sort orders by position and,
  // where positions are equal, by name.
  std::vector<std::pair<int64_t, std::string>> by_position;
  for (const auto& [name, pos] : *frames) by_position.emplace_back(pos, name);
  std::sort(by_position.begin(), by_position.end());
  for (const auto& [pos, name] : by_position) out << name << "\t" << pos << "\n";
  return 0;
}

int tool_load_points_from_physical(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  auto a = split(args.rest, {}, "load_points_from_physical", err);
  if (!a || positional_count(*a, 1, "load_points_from_physical FILE", err)) return 1;
  const auto layer = desk::load_points_from_physical(a->positional[0], [&](std::string_view l) { out << l << "\n"; });
  if (!layer) return 1;
  // Tab-separated output: the layer's width and height first, then one line per point with its key
  // and the two numbers of its cell.
  out << "width\t" << layer->width << "\nheight\t" << layer->height << "\n";
  for (const auto& [point, cell] : layer->points) out << point << "\t" << cell.first << "\t" << cell.second << "\n";
  return 0;
}

// run gets the arguments unchanged, with the tool's name still at the front of rest.
struct Tool {
  std::string_view name;
  int (*run)(const CommandArgs&, std::ostream&, std::ostream&);
};

// The names are matched exactly, capitals included. A tool added here also needs its line in the
// summary of "tool" in main.cpp, which is what --help prints.
constexpr Tool kTools[] = {
    {"checkanimframe", tool_checkanimframe},
    {"checkmonster", tool_checkmonster},
    {"export_csv", tool_export_csv},
    {"clear_csv", tool_clear_csv},
    {"handle_file", tool_handle_file},
    {"getFrametable", tool_getFrametable},
    {"load_points_from_physical", tool_load_points_from_physical},
};

}  // namespace

int cmd_tool(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  // Has to come before the lookup, since front() on an empty vector is undefined. `rpglayer tool
  // --help` does not get this far: main answers it.
  if (args.rest.empty()) {
    err << "usage: rpglayer tool NAME [ARGS] (rpglayer tool --help lists the tools)\n";
    return 1;
  }
  for (const Tool& t : kTools)
    if (t.name == args.rest.front()) return t.run(args, out, err);
  err << "rpglayer tool: unknown tool '" << args.rest.front() << "' (rpglayer tool --help lists the tools)\n";
  return 1;
}

}  // namespace rpg::app
