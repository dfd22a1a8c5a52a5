// Building a page: its Builder text (template) with every reference to an existing variable
// replaced by the variable's text.
//
// At each '%' the scanner is started on the text after it; the '%' opens a reference when the
// first token is a word that begins right after it and the second is a '%' that follows the
// word directly. The name is the word; it stands for the variable under "Var~" + the name
// upper-cased, so references match their variable without regard to case. A found variable's
// text replaces the name and both percent signs; otherwise the '%' is copied and the text after
// it is examined afresh (so a closing '%' may open the next reference). Inserted texts are never
// scanned again, and there is no escape: "%%" stays "%%".
//
// Which characters make up a word is the reader's business: with the project reader
// (ConfigureProjectReader) delimiters, the punctuation signs and the line ends end a name, and
// a run the number merging reads as a number is no word.
#ifndef CORVANE_PROJECT_PAGE_BUILDER_H_
#define CORVANE_PROJECT_PAGE_BUILDER_H_

#include <cstdint>
#include <string>
#include <string_view>

class TDList;
class TReader;
class VariableIndex;

// Looks the variable Name up in Store. True with Text set to the variable's text; false, with
// Text untouched, when there is no such variable or its entry has no text cell.
bool LookupVariable(const TDList& store, std::string_view name, std::string& text);

// Template built against the variables that Variables indexes, scanned with Reader. Takes time
// linear in the template and the inserted texts: each start of the scanner reads only its
// window of tokens, and each distinct name is looked up in the store once per index. The result
// is allocated once, at its final size.
std::string BuildPageText(TReader& reader, VariableIndex& variables, std::string_view Template);
// The same with an index of Store's variables made for this build alone.
std::string BuildPageText(TReader& reader, const TDList& store, std::string_view Template);

// The build step of Build All for one enumerated "Page~M2~" entry (Key, Structure,
// Properties): the text cell of the page's "Page~M3~" entry becomes the built Builder text.
// Nothing happens when the Editor entry is missing or either entry has no text cell. Changes no
// entry's key or Structure and fires no store event, so it may run inside the enumeration.
// Variables is an index of Store's variables, made once for the whole walk.
void BuildPageEntry(TReader& reader, VariableIndex& variables, TDList& store, std::string_view Key,
                    int32_t Structure, void* Properties);
// The same with an index made for this page alone.
void BuildPageEntry(TReader& reader, TDList& store, std::string_view Key, int32_t Structure,
                    void* Properties);

#endif  // CORVANE_PROJECT_PAGE_BUILDER_H_
