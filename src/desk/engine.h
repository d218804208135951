// The table export engine of the designers' desk tools: spreadsheets exported sheet by sheet as
// comma-separated text, a quote-aware reader that hands the records to a caller in batches, and
// the value-list printer beside the table printer (`output_table`, `src/table/table_printer.h`).
// Nothing in the game links this library; only the `rpglayer` program's `tool` command does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "table/table.h"
#include "table/table_printer.h"

namespace rpg::desk {

// A console line of the tools: its parts joined by TABs, as the designers' scripts printed them.
std::string tab_line(std::initializer_list<std::string_view> parts);

// Writes the values of table `t` (not its keys) into `f` as a comma-separated argument list in
// the table printer's key order under `w_tbl`: ", " before every value but the first, texts in
// the printer's quoted form, booleans as true/false, numbers by number_to_text; table values are
// passed over. Then `tabs` and the closing `comma` chooses: nil ");\n", 0 ", ", 1 "), ", 2
// "));\n", anything else nothing. Anything but a table prints "Invalid table to output!" and
// writes nothing. Note the argument order, the reverse of output_table's.
void output_java_table(const Value& t, std::string& f, const Value& comma, std::string_view tabs,
                       Table* w_tbl, const PrintLine& print);

// Splits one record's text into its fields and stores the list as obj[x]. A comma outside
// double quotes ends a field; a field that begins and ends with a double quote is the text
// between them (doubled quotes inside stay doubled), an empty field is the number 0, any other
// field the text unchanged.
void handle_line(Table& obj, std::string_view line, const Value& x);

// What handle_file hands a batch to: rows 1.. of records (each a list of fields).
using BatchFn = std::function<void(const TableRef& batch)>;

// Reads the comma-separated file `file_name` record by record: a line that leaves an odd number
// of double quotes open continues on the next (joined with nothing between them); a carriage
// return before a line end is dropped. Records are counted from 1; those below `start` are
// passed over, and from `start` on they are handed to `do_func` in batches of `step` rows, the
// last batch once more at the end of the file even when empty. Prints "Failed to open file:",
// "Failed to handle file:" ... " invalid call back function" (or " invalid batch size" for a step
// below 1) and answers false without handing anything; otherwise prints "Handling file :" with
// the name, start and step and answers true. A quote never closed loses the record it opened
// (and every line after it), as designers' files always have: one warning says where.
bool handle_file(const std::filesystem::path& file_name, int64_t start, int64_t step, const BatchFn& do_func,
                 const PrintLine& print);

// How export_csv runs the exporter: the default runs `xlsx2csv -s K FILE tmp/K.csv` once per
// sheet; a given program runs once with the spreadsheet's full path, the export folder's full
// path ending in "/" and the sheet count.
struct Exporter {
  std::string program;  // empty: xlsx2csv per sheet
};

// What an export or a clear did: the files left in the export folder, or the step that failed.
struct DeskResult {
  bool ok = false;
  std::string error;               // one line naming the step, when !ok
  std::vector<std::string> files;  // names in the export folder, sorted bytewise
};

// Exports the first `sheet_cnt` sheets (1 to 1000) of `file_path`, relative to the working
// folder, into its folder "tmp". No shell: the folder is made with std::filesystem and the
// exporter started with an argument list. Fails, naming the step, for a spreadsheet that is not
// a regular file, a "tmp" that is a file or a link, a folder that cannot be made, an exporter
// that cannot start, is killed or exits non-zero, and fewer CSV files than sheets.
DeskResult export_csv(const std::filesystem::path& file_path, int64_t sheet_cnt, const Exporter& exporter = {});

// Removes the working folder's "tmp" with everything in it; nothing to do without one. A link
// named "tmp" is refused and never followed.
DeskResult clear_csv();

// Runs `argv` (argv[0] looked up on PATH) and waits: its exit status, or -1 when it could not
// start or was killed. Sets `error` to the reason.
int run_program(const std::vector<std::string>& argv, std::string& error);

}  // namespace rpg::desk
