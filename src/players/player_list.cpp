/*
 * Reads and writes the player file, where each record is one line of TAB-ended fields ended by CR
 * LF. It also checks bytes against that form, cleans and sorts rows, and gives the grid its
 * headings and widths. ParsePlayerFile and PlayerFileFormProblem walk the bytes the same way: they
 * cut them at the first character 26, end a line at each CR, and skip one LF right after it.
 */
#include "players/player_list.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "platform/files.h"
#include "util/text.h"

namespace tk {

namespace {

constexpr char kTab = '\t';
constexpr char kEndOfFile = 26;

// Indexed by PlayerField; the empty entries are paidBackup (8) and spare (10), which have no
// heading.
constexpr const char* kHeadings[kPlayerFields] = {"Firstname", "Lastname",      "Age",  "Wght",
                                                  "Gndr",      "Club or State", "Pool", "Paid",
                                                  "",          "Manual",        ""};
constexpr int kColumnWidths[kPlayerFields] = {84, 84, 40, 40, 40, 84, 40, 40, 40, 50, 84};

constexpr int kManualColumn = static_cast<int>(PlayerField::manualOrder);

bool IsNumberColumn(int column) {
  return column == static_cast<int>(PlayerField::age) ||
         column == static_cast<int>(PlayerField::weight) || column == kManualColumn;
}

PlayerRecord RecordOfLine(std::string_view line) {
  PlayerRecord record;
  std::size_t start = 0;
  for (std::string& field : record.fields) {
    // After the line's last field, start is one past the end, so the remaining fields stay empty.
    // For "a\tb", fields 0 and 1 are "a" and "b" and fields 2 to 10 stay empty.
    if (start > line.size()) break;
    // Without a further TAB, the field runs to the end of the line.
    const std::size_t tab = std::min(line.find(kTab, start), line.size());
    field.assign(line.substr(start, tab - start));
    start = tab + 1;
  }
  return record;
}

// A whole-number key: "0" followed by the field, without trailing blanks.
std::int32_t NumberKey(const std::string& field) {
  // The "0" prefix turns an empty field into the key "0", so blank entries sort as zero.
  return StrToInt(TrimBlanks("0" + field));
}

}  // namespace

bool PlayerRecord::IsEmpty() const {
  return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); });
}

PlayerRows ParsePlayerFile(std::string_view bytes) {
  // Bytes after the first character 26 are ignored.
  bytes = bytes.substr(0, std::min(bytes.find(kEndOfFile), bytes.size()));
  PlayerRows rows;
  std::size_t start = 0;
  // Empty bytes give no rows. A final CR LF ends the last line without adding an empty record:
  // "a\r\nb\r\n" gives two rows.
  while (start < bytes.size()) {
    const std::size_t cr = std::min(bytes.find('\r', start), bytes.size());
    rows.push_back(RecordOfLine(bytes.substr(start, cr - start)));
    start = cr + 1;
    // Only an LF directly after a CR is skipped; a lone LF stays in the field text.
    if (start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return rows;
}

std::optional<std::string> PlayerFileFormProblem(std::string_view bytes, PlayerFileForm form) {
  bytes = bytes.substr(0, std::min(bytes.find(kEndOfFile), bytes.size()));
  // Binary content is reported before any line check.
  if (const std::optional<std::size_t> at = FirstBinaryByte(bytes)) {
    return BinaryByteText(bytes, *at) + " is no text";
  }
  std::size_t start = 0;
  for (int line = 1; start < bytes.size(); ++line) {
    const std::size_t cr = std::min(bytes.find('\r', start), bytes.size());
    const std::string_view text = bytes.substr(start, cr - start);
    const auto tabs = std::count(text.begin(), text.end(), kTab);
    if (form == PlayerFileForm::Recognisable) {
      // Empty lines pass in the recognisable form.
      if (!text.empty() && tabs == 0) {
        return "line " + std::to_string(line) + " holds no TAB, as every player line does";
      }
    } else if (text.find('\n') != std::string_view::npos) {
      return "line " + std::to_string(line) + " holds a line feed without a carriage return";
    } else if (tabs != kPlayerFields) {
      return "line " + std::to_string(line) + " holds " + std::to_string(tabs) +
             " TABs; a player line holds " + std::to_string(kPlayerFields);
    }
    start = cr + 1;
    if (start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return std::nullopt;
}

std::string PlayerFileText(const PlayerRows& rows) {
  // Each field adds one TAB and each record adds CR LF, so the text is built in one allocation. An
  // all-empty record takes 13 bytes.
  std::size_t size = 0;
  for (const PlayerRecord& row : rows) {
    for (const std::string& field : row.fields) size += field.size() + 1;
    size += 2;
  }
  std::string text;
  text.reserve(size);
  for (const PlayerRecord& row : rows) {
    for (const std::string& field : row.fields) {
      text += field;
      text += kTab;
    }
    text += "\r\n";
  }
  return text;
}

void CleanupRows(PlayerRows& rows) {
  // Empty records go, but the list keeps one record: the first one when all
  // are empty.
  const auto kept =
      std::find_if(rows.begin(), rows.end(), [](const PlayerRecord& r) { return !r.IsEmpty(); });
  if (kept == rows.end()) {
    rows.resize(std::min<std::size_t>(rows.size(), 1));
    // A vector with no rows gets one empty record, so the list is never empty.
    if (rows.empty()) rows.emplace_back();
  } else {
    rows.erase(
        std::remove_if(rows.begin(), rows.end(), [](const PlayerRecord& r) { return r.IsEmpty(); }),
        rows.end());
  }
  for (PlayerRecord& row : rows) {
    for (std::string& field : row.fields) {
      // Only ASCII A to Z change; other bytes are kept.
      std::transform(field.begin(), field.end(), field.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      });
    }
  }
}

std::string PlayerHeading(int column, int sortColumn) {
  // Columns outside 0 to 10 get no heading.
  if (column < 0 || column >= kPlayerFields) return {};
  std::string heading = kHeadings[column];
  if (column == sortColumn) heading += " *";
  return heading;
}

int PlayerColumnWidth(int column) {
  return column >= 0 && column < kPlayerFields ? kColumnWidths[column] : 0;
}

bool IsSortColumn(int column) {
  // Paid (7), its backup (8) and spare (10) are not sortable.
  return (column >= 0 && column <= static_cast<int>(PlayerField::pool)) || column == kManualColumn;
}

void SortRows(PlayerRows& rows, int column) {
  // The column indexes the record's fields directly, so it must lie in 0 to 10.
  const auto field = static_cast<std::size_t>(column);
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  // All keys are converted before sorting, so a key that throws leaves the rows untouched.
  if (IsNumberColumn(column)) {
    std::vector<std::int32_t> keys;
    keys.reserve(rows.size());
    for (const PlayerRecord& row : rows) keys.push_back(NumberKey(row.fields[field]));
    // The sort is stable, so equal keys keep their previous order.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  } else {
    // std::string compares its bytes as unsigned characters.
    std::stable_sort(order.begin(), order.end(), [&rows, field](std::size_t a, std::size_t b) {
      return rows[a].fields[field] < rows[b].fields[field];
    });
  }
  // The indices are sorted first, then each row is moved once into its new place.
  PlayerRows sorted;
  sorted.reserve(rows.size());
  for (std::size_t index : order) sorted.push_back(std::move(rows[index]));
  rows = std::move(sorted);
}

}  // namespace tk
