#include "page_builder.h"

#include "dlist.h"
#include "project_keys.h"
#include "reader.h"
#include "text.h"
#include "text_cell.h"

namespace {

// Looks variables up by name, building their keys in one buffer that starts with "Var~".
class VariableFinder {
 public:
  explicit VariableFinder(const TDList& store) : store_(store), key_(kVarPrefix) {}

  const TTextCell* Find(std::string_view name) {
    key_.resize(kVarPrefix.size());
    key_.append(name);
    AnsiUpperCaseInPlace(key_, kVarPrefix.size());
    return FindTextCell(store_, key_);
  }

 private:
  const TDList& store_;
  std::string key_;
};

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
  ReferenceFinder(TReader& reader, const TDList& store)
      : scroller_(&reader), variables_(store),
        nameEndsAtPercent_(!reader.WildCardEnabled && reader.IsSymbol("%")) {}

  // The cell of the variable that `rest` (the text after a '%') begins to reference, with the
  // name's length in `length`; nullptr when the '%' opens no reference to a variable.
  const TTextCell* Find(std::string_view rest, size_t& length) {
    const TTextCell* candidate = nullptr;
    if (nameEndsAtPercent_) {
      size_t close = rest.find('%');
      if (close == std::string_view::npos || close == 0) return nullptr;
      candidate = variables_.Find(rest.substr(0, close));
      if (candidate == nullptr) return nullptr;
    }
    // The template outlives the scanner, which reads `rest` in place (borrowed, not copied)
    // and scans only its window.
    scroller_.Start(TBorrowedText(rest), 0);
    std::string_view name = ReferenceName(scroller_);
    if (name.empty()) return nullptr;
    length = name.size();
    return candidate != nullptr ? candidate : variables_.Find(name);
  }

 private:
  TScroller scroller_;
  VariableFinder variables_;
  const bool nameEndsAtPercent_;
};

}  // namespace

bool LookupVariable(const TDList& Store, std::string_view Name, std::string& Text) {
  const TTextCell* cell = VariableFinder(Store).Find(Name);
  if (cell == nullptr) return false;
  Text = *cell;
  return true;
}

std::string BuildPageText(TReader& Reader, const TDList& Store, std::string_view Template) {
  std::string result;
  result.reserve(Template.size());
  ReferenceFinder finder(Reader, Store);
  size_t rest = 0;  // start of the text not yet copied
  for (;;) {
    size_t percent = Template.find('%', rest);
    if (percent == std::string_view::npos) break;
    result.append(Template.substr(rest, percent - rest));
    rest = percent + 1;
    size_t length = 0;
    if (const TTextCell* text = finder.Find(Template.substr(rest), length)) {
      result.append(*text);
      rest += length + 1;
    } else {
      result.push_back('%');
    }
  }
  result.append(Template.substr(rest));
  return result;
}

void BuildPageEntry(TReader& Reader, TDList& Store, std::string_view Key, int32_t Structure,
                    void* Properties) {
  const TTextCell* builder = TextCellOf(Structure, Properties);
  if (builder == nullptr) return;
  std::string page = ExtractKeyName(Key, Store.Separator);
  TTextCell* editor = FindTextCell(Store, ProjectKey(kEditorPrefix, page));
  if (editor == nullptr) return;
  *editor = BuildPageText(Reader, Store, *builder);
}
