#include "page_builder.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "dlist.h"
#include "project_keys.h"
#include "reader.h"
#include "text.h"
#include "text_cell.h"
#include "variable_index.h"

namespace {

// The name of the reference that the scanner's window shows, or an empty view when its first
// two tokens form none.
std::string_view ReferenceName(const TScroller& scroller) {
  const TPosition& name = scroller.FPos[0];
  const TPosition& close = scroller.FPos[1];
  if (!name.Gap.empty() || name.Kind != skWord) return {};
  if (close.Text != "%" || !close.Gap.empty()) return {};
  return name.Text;
}

// Finds the reference that a '%' opens, by the scanner's first two tokens of the text after it.
//
// When wildcards are off and '%' is a symbol character, a word token holds no '%', so the name
// of a reference can only be the whole text up to the next '%'. When that text names no
// variable, the '%' opens no resolvable reference whatever the scanner would say, and the
// scanner is not started; the result is the same, only cheaper on texts with many lone signs.
class ReferenceFinder {
 public:
  ReferenceFinder(TReader& reader, VariableIndex& variables)
      : scroller_(&reader),
        variables_(variables),
        name_ends_at_percent_(!reader.WildCardEnabled && reader.IsSymbol("%")) {}

  // The variable that `rest` (the text after a '%') begins to reference, with the name's
  // length in `length`; a null cell when the '%' opens no reference to a variable.
  VariableIndex::Found Find(std::string_view rest, size_t& length) {
    VariableIndex::Found candidate{};
    if (name_ends_at_percent_) {
      size_t close = rest.find('%');
      if (close == std::string_view::npos || close == 0) return {};
      candidate = variables_.Lookup(rest.substr(0, close));
      if (candidate.cell == nullptr) return {};
    }
    // The template outlives the scanner, which reads `rest` in place (borrowed, not copied)
    // and scans only its window.
    scroller_.Start(BorrowedText(rest), 0);
    std::string_view name = ReferenceName(scroller_);
    if (name.empty()) return {};
    length = name.size();
    return candidate.cell != nullptr ? candidate : variables_.Lookup(name);
  }

 private:
  TScroller scroller_;
  VariableIndex& variables_;
  const bool name_ends_at_percent_;
};

// A step of the result: `gap` bytes of the template, then, unless `text` is nullptr, that text
// in place of the next `length` bytes (a reference, its percent signs included).
struct Insertion {
  uint32_t gap;
  uint32_t length;
  const std::string_view* text;
};

// The insertions of one build in order, kept in blocks that are never moved once filled.
class Insertions {
 public:
  void Add(const Insertion& insertion) {
    if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity()) NewBlock();
    blocks_.back().push_back(insertion);
  }
  template <typename F>
  void ForEach(F&& f) const {
    for (const std::vector<Insertion>& block : blocks_)
      for (const Insertion& insertion : block) f(insertion);
  }

 private:
  static constexpr size_t kFirst = 256, kLargest = size_t{1} << 18;
  void NewBlock() {
    const size_t count = blocks_.empty() ? kFirst : std::min(2 * blocks_.back().size(), kLargest);
    blocks_.emplace_back().reserve(count);
  }
  std::vector<std::vector<Insertion>> blocks_;
};

}  // namespace

bool LookupVariable(const TDList& store, std::string_view name, std::string& text) {
  std::string key = ProjectKey(kVarPrefix, name);
  AnsiUpperCaseInPlace(key, kVarPrefix.size());
  const TextCell* cell = FindTextCell(store, key);
  if (cell == nullptr) return false;
  text = *cell;
  return true;
}

std::string BuildPageText(TReader& reader, VariableIndex& variables, std::string_view Template) {
  // First the references and the exact size of the result, then the result in one piece.
  constexpr size_t kMost = UINT32_MAX;
  Insertions insertions;
  size_t size = Template.size();
  {
    ReferenceFinder finder(reader, variables);
    size_t rest = 0;    // start of the text not yet examined
    size_t copied = 0;  // end of the last replaced reference
    for (;;) {
      size_t percent = Template.find('%', rest);
      if (percent == std::string_view::npos) break;
      rest = percent + 1;
      size_t length = 0;
      const VariableIndex::Found found = finder.Find(Template.substr(rest), length);
      if (found.cell != nullptr) {
        // Names are shorter than the scanner's 2^31 - 1 bytes; gaps may be longer.
        if (length + 2 > kMost) throw std::length_error("reference too long");
        for (; percent - copied > kMost; copied += kMost) insertions.Add({kMost, 0, nullptr});
        insertions.Add({static_cast<uint32_t>(percent - copied), static_cast<uint32_t>(length + 2),
                        found.text});
        size = size - (length + 2) + found.text->size();
        rest += length + 1;
        copied = rest;
      }
    }
  }
  std::string result;
  result.reserve(size);
  size_t at = 0;
  insertions.ForEach([&](const Insertion& insertion) {
    result.append(Template.substr(at, insertion.gap));
    at += insertion.gap;
    if (insertion.text != nullptr) {
      result.append(*insertion.text);
      at += insertion.length;
    }
  });
  result.append(Template.substr(at));
  return result;
}

std::string BuildPageText(TReader& reader, const TDList& store, std::string_view Template) {
  VariableIndex variables(store);
  return BuildPageText(reader, variables, Template);
}

void BuildPageEntry(TReader& reader, VariableIndex& variables, TDList& store, std::string_view Key,
                    int32_t Structure, void* Properties) {
  const TextCell* builder = TextCellOf(Structure, Properties);
  if (builder == nullptr) return;
  std::string page = ExtractKeyName(Key, store.Separator);
  TextCell* editor = FindTextCell(store, ProjectKey(kEditorPrefix, page));
  if (editor == nullptr) return;
  *editor = BuildPageText(reader, variables, *builder);
}

void BuildPageEntry(TReader& reader, TDList& store, std::string_view Key, int32_t Structure,
                    void* Properties) {
  VariableIndex variables(store);
  BuildPageEntry(reader, variables, store, Key, Structure, Properties);
}
