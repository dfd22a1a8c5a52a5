// The project's single kind of value: a text cell behind an entry of Structure 1.
//
// A text cell is one separately allocated byte string. The store holds it through the entry's
// Properties; the workbench allocates a fresh cell for every entry it adds and for every record
// of Structure 1 read from a file, and frees it only when the store disposes the entry. For an
// entry of any other Structure (only a file written elsewhere can hold one) there is no cell:
// nothing is read, written or freed for it, and every reader of project keys passes it over.
#ifndef CORVANE_PROJECT_TEXT_CELL_H_
#define CORVANE_PROJECT_TEXT_CELL_H_

#include <cstdint>
#include <string>
#include <string_view>

class TDList;

using TextCell = std::string;

// The cell behind an entry: Properties when Structure is 1, else nullptr (also when Properties
// is nil).
TextCell* TextCellOf(int32_t Structure, void* Properties);

// The cell of Key in Store; nullptr when Key holds no entry or its entry has no cell.
TextCell* FindTextCell(const TDList& store, std::string_view Key);

// The text of a new cell. A type of its own, so that a call cannot swap key and text.
struct CellText {
  CellText() = default;
  explicit CellText(std::string_view value) : text(value) {}
  std::string_view text;
};

// Stores Key with Structure 1 and a fresh cell holding text, replacing any entry there (whose
// cell the store disposes). Returns the new cell.
TextCell* AddTextEntry(TDList& store, std::string_view Key, CellText text = {});

// The three store handlers' work (OnDisposeStructure, OnSaveStructure, OnLoadStructure), for
// Structure 1 only:
//  - DisposeTextCell frees the cell;
//  - SaveTextCell writes the cell's text with WriteString (an empty text for a nil cell, so the
//    file stays readable);
//  - LoadTextCell allocates a fresh cell, reads it with ReadString and returns it in Properties.
//    For another Structure it reads nothing and leaves Properties as it was.
void DisposeTextCell(int32_t Structure, void* Properties);
void SaveTextCell(int32_t Structure, void* Properties, int32_t H);
void LoadTextCell(int32_t Structure, void*& Properties, int32_t H);

// Binds Store's dispose, save and load events to the three functions above, for users of a
// project store that have no window (tools, tests, benchmarks).
void BindTextCellEvents(TDList& store);

#endif  // CORVANE_PROJECT_TEXT_CELL_H_
