// Variables and pages as entries of the project store (project_keys.h).
//
// A variable is its one "Var~" entry; a page is its three entries, created and removed
// together. Names are the stored ones: callers upper-case what the user typed. Every entry made
// here has a fresh, empty text cell.
#ifndef CORVANE_PROJECT_PROJECT_ITEMS_H_
#define CORVANE_PROJECT_PROJECT_ITEMS_H_

#include <string_view>

class TDList;

// True when Store holds an entry (of any Structure) under "Var~" + Name.
bool VariableExists(const TDList& store, std::string_view name);
// True when Store holds an entry under "Page~M2~" + Name: the page lists show pages by their
// Builder entries.
bool PageExists(const TDList& store, std::string_view name);

// Stores the variable Name with an empty text, replacing any entry there.
void AddVariable(TDList& store, std::string_view name);
// Stores the Builder, Editor and file-name entries of page Name with empty texts.
void AddPage(TDList& store, std::string_view name);

// Deletes the variable's entry, if any.
void RemoveVariable(TDList& store, std::string_view name);
// Deletes whichever of the page's three entries there are.
void RemovePage(TDList& store, std::string_view name);

#endif  // CORVANE_PROJECT_PROJECT_ITEMS_H_
