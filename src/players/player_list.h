// The player list: one PlayerRecord of eleven text fields per competitor, the
// player file those records are read from and written to, the clean-up that
// normalises the list after every change, and the sort by a column.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// The fields of a record; the number is both the grid column and the field's
// place in a line of the player file.
enum class PlayerField {
  firstName,
  lastName,
  age,
  weight,
  gender,
  club,
  pool,
  paid,
  paidBackup,  // `paid` before the last "Mark All Unpaid"
  manualOrder,
  spare,  // never filled; read, kept and written like the others
};
inline constexpr int kPlayerFields = 11;

struct PlayerRecord {
  std::array<std::string, kPlayerFields> fields;

  std::string& operator[](PlayerField f) { return fields[static_cast<std::size_t>(f)]; }
  const std::string& operator[](PlayerField f) const { return fields[static_cast<std::size_t>(f)]; }
  bool IsEmpty() const;
  bool operator==(const PlayerRecord&) const = default;
};

// The records in display order; never empty: an empty list is one record
// whose fields are all empty.
using PlayerRows = std::vector<PlayerRecord>;

struct PlayerList {
  PlayerRows rows{PlayerRecord{}};
  // The column of the last sort (0 to 6, or 9); its heading carries " *".
  int sortColumn = 0;
  // The player file's folder (with its separator) and bare name.
  std::string listFolder;
  std::string listFileName;
  // The list has a file to be saved to.
  bool listNamed = false;
};

// ---- The player file ----------------------------------------------------------
// A line ends at a CR (an LF right after it is skipped); a lone LF stays in
// the text; a character 26 ends the file. A line is split at TABs into the
// eleven fields: missing fields are empty, fields beyond the eleventh are
// dropped, nothing is trimmed. Every line gives a record.
PlayerRows ParsePlayerFile(std::string_view bytes);
// Every record as its eleven fields each followed by a TAB, ended by CR LF.
std::string PlayerFileText(const PlayerRows& rows);
// How closely bytes must keep the player file's form: as the program writes
// it (text, every line eleven TAB-ended fields ended by CR or CR LF; a list
// the helper announces is always in that form), or only recognisably (text,
// every line that holds anything holds a TAB: a list edited by hand, but no
// log, memo or picture opened by mistake).
enum class PlayerFileForm { Written, Recognisable };
// Why the bytes are not a player file in that form; nothing when they are.
std::optional<std::string> PlayerFileFormProblem(std::string_view bytes,
                                                 PlayerFileForm form = PlayerFileForm::Written);

// ---- The clean-up ---------------------------------------------------------------
// Removes the empty records (the last one left stays, empty or not) and
// lower-cases the ASCII letters of every field.
void CleanupRows(PlayerRows& rows);

// The grid's heading of a column: "Firstname" .. "Pool", "Paid", "Manual";
// columns 8 and 10 have none. The sort column's heading ends with " *".
std::string PlayerHeading(int column, int sortColumn);
// The grid's column widths in pixels after the clean-up.
int PlayerColumnWidth(int column);

// ---- Sorting -------------------------------------------------------------------
// True for the columns a list can be sorted by: 0 to 6 and 9.
bool IsSortColumn(int column);
// A stable sort by the column: texts compare byte by byte (an empty text
// first); age, weight and the manual order compare as whole numbers, the key
// being "0" followed by the field. Every whole-number key is converted before
// anything moves: a key that does not convert throws ConversionError and the
// rows stay as they were.
void SortRows(PlayerRows& rows, int column);

}  // namespace tk
