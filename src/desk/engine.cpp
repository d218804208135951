/*
 * Turns a spreadsheet into CSV files by starting an outside program, and reads comma-separated
 * text as batches of field lists. export_csv and clear_csv work on the folder "tmp" below the
 * working folder, and both ask tmp_kind what stands there before they touch it. handle_file cuts a
 * file into records, handle_line cuts a record into fields, and field_value turns one field into a
 * value.
 */
#include "desk/engine.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/loader.h"

// POSIX leaves this declaration to the program. run_program passes it on, so the child gets this
// process's environment.
extern char** environ;

namespace rpg::desk {

namespace fs = std::filesystem;

std::string tab_line(std::initializer_list<std::string_view> parts) {
  std::string line;
  bool first = true;
  for (std::string_view p : parts) {
    // A flag and not a test for an empty line: after an empty first part the TAB is still due, so
    // the parts "" and "a" give a TAB and then a.
    if (!first) line += '\t';
    first = false;
    line += p;
  }
  return line;
}

void output_java_table(const Value& t, std::string& f, const Value& comma, std::string_view tabs,
                       Table* w_tbl, const PrintLine& print) {
  if (!t.is_table()) {
    if (print) print("Invalid table to output!");
    return;
  }
  // The pairs are collected first so that they can be sorted; the keys serve for the sort alone
  // and are not written.
  std::vector<std::pair<Value, Value>> entries;
  t.as_table().for_each([&](const Value& k, const Value& v) { entries.emplace_back(k, v); });
  if (w_tbl) compare_func(Value(), Value(), w_tbl);  // enters the default weights once
  std::sort(entries.begin(), entries.end(),
            [&](const auto& a, const auto& b) { return compare_func(a.first, b.first, w_tbl); });
  bool first = true;
  for (const auto& [k, v] : entries) {
    if (v.is_table()) continue;  // passed over, no separator
    if (!first) f += ", ";
    first = false;
    switch (v.type()) {
      case Type::String: f += printed_text(v.as_string()); break;
      case Type::Boolean: f += v.as_bool() ? "true" : "false"; break;
      case Type::Number: f += number_to_text(v.as_number()); break;
      default: break;
    }
  }
  f += tabs;
  if (comma.is_nil()) {
    f += ");\n";
  } else if (comma.is_number()) {
    const double c = comma.as_number();
    if (c == 0) f += ", ";
    else if (c == 1) f += "), ";
    else if (c == 2) f += "));\n";
  }
}

namespace {

// An empty field and an empty quoted field differ: the record a,,"" gives the text a, the number 0
// and an empty text. Digits stay text. A field of one lone quote mark is its own first and last
// character, and the size test makes it empty text.
Value field_value(std::string_view field) {
  if (field.empty()) return Value(0);
  if (field.front() == '"' && field.back() == '"')
    return Value::plain_text(field.size() >= 2 ? field.substr(1, field.size() - 2) : std::string_view());
  return Value::plain_text(field);
}

}  // namespace

void handle_line(Table& obj, std::string_view line, const Value& x) {
  TableRef fields = TableRef::make();
  bool quoted = false;
  size_t start = 0;
  int64_t n = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // A doubled quote flips the flag twice and leaves it as it was, so the commas after it are
    // still judged rightly.
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields->set(++n, field_value(line.substr(start, i - start)));
      start = i + 1;
    }
  }
  // Whatever follows the last separating comma is a field too, even when empty: 1,"a,b", gives the
  // texts 1 and a,b and then the number 0. An empty record gives one field, the number 0.
  fields->set(++n, field_value(line.substr(start)));
  obj.set(x, Value(std::move(fields)));
}

bool handle_file(const fs::path& file_name, int64_t start, int64_t step, const BatchFn& do_func,
                 const PrintLine& print) {
  const std::string name = file_name.string();
  auto say = [&](std::string line) {
    if (print) print(line);
  };
  std::string text;
  // The file is read whole before the callback and the batch size are checked, so an unreadable
  // file is the failure told even when those are wrong too.
  try {
    text = read_file(file_name);
  } catch (const std::exception&) {
    say(tab_line({"Failed to open file:", name}));
    return false;
  }
  if (!do_func) {
    say(tab_line({"Failed to handle file:", name, " invalid call back function"}));
    return false;
  }
  if (step < 1) {
    say(tab_line({"Failed to handle file:", name, " invalid batch size"}));
    return false;
  }
  say(tab_line({"Handling file :", name, number_to_text(static_cast<double>(start)),
                number_to_text(static_cast<double>(step))}));

  TableRef batch = TableRef::make();
  // With start 2 and step 3 the first batch ends at record 4. Record 5 then hands over rows 1 to
  // 3, moves the end to 7 and becomes row 1 of a new table.
  int64_t batch_end = start + step - 1;  // the last record number of the current batch
  int64_t row = 0;
  int64_t record = 0;
  std::string joined;      // an unfinished record's lines so far
  bool open = false;       // the lines so far leave a quote open
  int64_t open_line = 0;   // where the unfinished record began
  int64_t line_no = 0;

  // A full batch waits here until the next record arrives. When the file ends exactly with a
  // batch, the call after the loop hands it over.
  auto take = [&](std::string_view rec) {
    ++record;
    if (record < start) return;
    if (record > batch_end) {
      do_func(batch);
      batch = TableRef::make();
      batch_end += step;
      row = 0;
    }
    handle_line(*batch, rec, Value(++row));
  };

  const std::string_view all = text;
  size_t pos = 0;
  // A line end at the very end of the file starts no further record, because pos then equals the
  // size. A last line without a line end is still taken, and a blank line outside quotes is a
  // record of its own.
  while (pos < all.size()) {
    size_t end = all.find('\n', pos);
    const size_t next = end == std::string_view::npos ? all.size() : end + 1;
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = next;
    ++line_no;
    const bool odd = (std::count(line.begin(), line.end(), '"') & 1) != 0;
    if (!open) {
      if (!odd) {
        take(line);
        continue;
      }
      joined.assign(line);
      open = true;
      open_line = line_no;
      continue;
    }
    joined += line;
    if (odd) {
      open = false;
      take(joined);
    }
  }
  // The unfinished record never reached take, so its number is one above the count. Records before
  // it are kept, and the answer is still true.
  if (open)
    say(tab_line({"Unclosed quote in file:", name, "record " + std::to_string(record + 1),
                  "opened on line " + std::to_string(open_line), "the rest of the file is not read"}));
  do_func(batch);
  return true;
}

// Precondition: argv holds at least the program name, since argv[0] is used for the start and in
// the messages.
int run_program(const std::vector<std::string>& argv, std::string& error) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers reach into argv's own strings, which must stay unchanged until the program has
  // been started. The cast only meets the parameter type of posix_spawnp.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // The error number is the return value, not errno. A start that fails only in the child may show
  // up instead as exit status 127, which is then reported as a non-zero exit.
  const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) {
    error = "cannot start " + argv[0] + ": " + std::strerror(rc);
    return -1;
  }
  int status = 0;
  // A signal handled by this process can interrupt the wait. Without the retry the child would be
  // left running or unreaped and its status lost.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      error = "cannot wait for " + argv[0] + ": " + std::strerror(errno);
      return -1;
    }
  }
  // WEXITSTATUS has a meaning only after a normal exit, so death by a signal is sorted out first.
  if (WIFSIGNALED(status)) {
    error = argv[0] + " was killed by signal " + std::to_string(WTERMSIG(status));
    return -1;
  }
  const int code = WEXITSTATUS(status);
  if (code != 0) error = argv[0] + " exited with status " + std::to_string(code);
  return code;
}

namespace {

// The bound is also written out in export_csv's message, so the two change together.
constexpr int64_t kMaxSheets = 1000;

// The export folder as it stands: nothing, a real folder, or something we must not touch.
enum class TmpKind { Missing, Folder, Other };

TmpKind tmp_kind(const fs::path& tmp, std::string& what) {
  std::error_code ec;
  // symlink_status looks at the entry itself, so a link to a folder comes out as Other and not as
  // Folder. The text in `what` is set for Other alone and completes the caller's message.
  const fs::file_status st = fs::symlink_status(tmp, ec);
  if (ec || st.type() == fs::file_type::not_found) return TmpKind::Missing;
  if (st.type() == fs::file_type::directory) return TmpKind::Folder;
  what = st.type() == fs::file_type::symlink ? "a symbolic link" : "not a folder";
  return TmpKind::Other;
}

// Directory order is unspecified, hence the sort. A listing error is not reported: the names found
// so far are returned.
std::vector<std::string> folder_files(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

DeskResult fail(std::string why) {
  DeskResult r;
  r.error = std::move(why);
  return r;
}

}  // namespace

DeskResult export_csv(const fs::path& file_path, int64_t sheet_cnt, const Exporter& exporter) {
  if (sheet_cnt < 1 || sheet_cnt > kMaxSheets)
    return fail("export_csv: the sheet count must be a whole number from 1 to 1000");
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  if (ec) return fail("export_csv: cannot read the working folder: " + ec.message());
  const fs::path sheet = file_path.is_absolute() ? file_path : cwd / file_path;
  // status follows links, so a link to a regular file passes. A missing spreadsheet fails here,
  // before any folder is made.
  if (!fs::is_regular_file(fs::status(sheet, ec)))
    return fail("export_csv: " + sheet.string() + " is not a regular file");
  const fs::path tmp = cwd / "tmp";
  std::string what;
  switch (tmp_kind(tmp, what)) {
    case TmpKind::Other: return fail("export_csv: " + tmp.string() + " is " + what);
    case TmpKind::Missing:
      // create_directory also answers false, without an error code, when a folder has appeared
      // since tmp_kind looked; that counts as a failure too.
      if (!fs::create_directory(tmp, ec) || ec)
        return fail("export_csv: cannot make " + tmp.string() + ": " + ec.message());
      break;
    case TmpKind::Folder: break;  // an existing folder stays as it was
  }
  std::string error;
  if (exporter.program.empty()) {
    // The first failing sheet ends the run, and the files of earlier sheets stay in the folder.
    for (int64_t k = 1; k <= sheet_cnt; ++k) {
      const std::string kt = std::to_string(k);
      if (run_program({"xlsx2csv", "-s", kt, sheet.string(), (tmp / (kt + ".csv")).string()}, error) != 0)
        return fail("export_csv: sheet " + kt + ": " + error);
    }
  } else if (run_program({exporter.program, sheet.string(), tmp.string() + "/", std::to_string(sheet_cnt)},
                         error) != 0) {
    return fail("export_csv: " + error);
  }
  DeskResult r;
  r.files = folder_files(tmp);
  // An exit status of 0 is not enough; the files must be there. More files than sheets pass, and
  // only names ending in lower-case ".csv" count, though r.files lists the others as well.
  const auto csv = std::count_if(r.files.begin(), r.files.end(),
                                 [](const std::string& n) { return n.ends_with(".csv"); });
  if (csv < sheet_cnt)
    return fail("export_csv: " + std::to_string(csv) + " CSV files in " + tmp.string() + " for " +
                std::to_string(sheet_cnt) + " sheets");
  r.ok = true;
  return r;
}

DeskResult clear_csv() {
  std::error_code ec;
  // On failure current_path gives an empty path and tmp would be a bare relative name, so ec is
  // tested before tmp is used.
  const fs::path tmp = fs::current_path(ec) / "tmp";
  if (ec) return fail("clear_csv: cannot read the working folder: " + ec.message());
  std::string what;
  switch (tmp_kind(tmp, what)) {
    case TmpKind::Missing: break;
    case TmpKind::Other: return fail("clear_csv: " + tmp.string() + " is " + what + "; left as it is");
    case TmpKind::Folder:
      fs::remove_all(tmp, ec);
      if (ec) return fail("clear_csv: cannot remove " + tmp.string() + ": " + ec.message());
  }
  DeskResult r;
  r.ok = true;
  return r;
}

}  // namespace rpg::desk
