// TScroller: the scan of one token against keys that hold wildcard characters.
//
// A depth-first search through the dictionary with the tracer. OrWildCard in a key matches any
// run of characters, AndWildCard exactly one; neither ever takes a delimiter or a character of
// the other class. At each key depth the plain character's branch is searched before the
// wildcard's own; the masks ("0"/"1" per depth) bar a recursive call from the wildcard its
// caller is about to take. The search is unbounded: every wildcard along the keys that the
// text follows can multiply the branches tried (worst where OrWildCard and AndWildCard are one
// character and a long token meets a key made of them).
#include "scan_steps.h"
#include "scroller.h"

void TScroller::SaveState(TPos& State) const {
  FTracer->GetPosition(State.TracerPos);
  State.Used = Used;
  State.SymProps = SymProps;
  State.Pos = ScanPos;
  State.Structure = Structure;
  State.PatIdx = PatIdx;
  State.Text = ScanText;
}

void TScroller::RestoreState(const TPos& State) {
  FTracer->SetPosition(State.TracerPos);
  Used = State.Used;
  SymProps = State.SymProps;
  ScanPos = State.Pos;
  Structure = State.Structure;
  PatIdx = State.PatIdx;
  ScanText = State.Text;
}

void TScroller::NextPatIdx(std::string& OrMask, std::string& AndMask) {
  ++PatIdx;
  if (static_cast<size_t>(PatIdx) > OrMask.size()) {
    OrMask.push_back('0');
    AndMask.push_back('0');
  }
}

void TScroller::ScanWildToken(TPosition& Work, int32_t P, const TReader::TScanTables& Tables) {
  FClasses = Tables.CharClasses.data();
  FSymbolChars = &Tables.SymbolChars;

  // Skip delimiters; at the end of the text the token is an end token at P.
  int32_t next = P;  // 0-based index of the character after P
  while (next < FLength && IsDelimiterAt(next + 1)) ++next;
  Work = TPosition();
  Work.Pos = P;
  if (next >= FLength) return;
  Work.Gap = TTokenText(FText.substr(static_cast<size_t>(P), static_cast<size_t>(next - P)));

  // The working entry, cleared but for its Pos.
  WorkPos = P;
  WorkText = std::string_view();
  WorkKind = skNone;
  WorkStructure = 0;
  WorkProperties = nullptr;
  ScanPos = next + 1;
  TokenStart = ScanPos;
  SymbolToken = IsSymbolAt(ScanPos);
  Used = false;
  MatchLen = 0;
  FTracer->Reset(std::string_view());
  ScanWild();

  Work.Pos = WorkPos;
  Work.Text = TTokenText(WorkText);
  Work.Kind = WorkKind;
  Work.Structure = WorkStructure;
  Work.Properties = WorkProperties;
}

void TScroller::ScanWild() {
  ScanText = FText.substr(static_cast<size_t>(ScanPos) - 1, 1);
  StarStepped = false;
  MatchPos = 0;
  PatIdx = 1;
  if (MatchWild(TPos{}, "0", "0")) return;
  // No entry matched: a word goes on as a plain word from where the search left it; a symbol
  // token keeps what the search took.
  while (ScanPos <= FLength) {
    if (SymbolToken || IsDelimiterAt(ScanPos) || IsSymbolAt(ScanPos)) return;
    EmitWord();
    if (++ScanPos <= FLength) AppendScanChar();
  }
}

bool TScroller::MatchWild(TPos Backtrack, std::string OrMask, std::string AndMask) {
  const char star = FOrWildCard;
  const char one = FAndWildCard;
  bool Found = false;
  TPos BeforeStep;
  TPos AfterStep;
  for (;;) {
    // The star at this depth: first everything else, then the star itself.
    if (OrMask[PatIdx - 1] == '0') {
      SaveState(BeforeStep);
      while (TracerStep(star)) {
        SaveState(AfterStep);
        RestoreState(BeforeStep);
        std::string barred = OrMask;
        barred[PatIdx - 1] = '1';
        if (MatchWild(Backtrack, barred, AndMask)) {
          Found = true;
          if (!SymbolToken) return true;
        }
        RestoreState(AfterStep);
        // The star ends an entry and matches no text.
        if (Used && (SymProps->Kind == skSymbol) == SymbolToken && MatchPos < ScanPos - 1) {
          const std::string_view t = TokenText(ScanPos - 1);
          if (!SymbolToken || static_cast<int32_t>(t.size()) > MatchLen) {
            TakeEntry(ScanPos - 1, t);
            Found = true;
          }
        }
        StarStepped = true;
        NextPatIdx(OrMask, AndMask);
        SaveState(Backtrack);
        SaveState(BeforeStep);
      }
    }

    if (ScanPos > FLength || IsDelimiterAt(ScanPos) || IsSymbolAt(ScanPos) != SymbolToken)
      return Found;

    // The one-character wildcard at this depth; at the deepest recorded depth the character
    // itself is searched first.
    bool oneStepped = false;
    if (AndMask[PatIdx - 1] == '0') {
      SaveState(BeforeStep);
      if (TracerStep(one)) {
        if (static_cast<size_t>(PatIdx) == AndMask.size()) {
          SaveState(AfterStep);
          RestoreState(BeforeStep);
          std::string barred = AndMask;
          barred[PatIdx - 1] = '1';
          if (MatchWild(Backtrack, OrMask, barred)) {
            Found = true;
            if (!SymbolToken) return true;
          }
          RestoreState(AfterStep);
        }
        NextPatIdx(OrMask, AndMask);
        oneStepped = true;
      }
    }

    // The character itself.
    if (!oneStepped) {
      if (TracerStep(KeyCharAt(ScanPos))) {
        NextPatIdx(OrMask, AndMask);
      } else if (StarStepped && Backtrack.Pos != 0) {
        // Back to just after the last star on this path, which now absorbs one more character.
        RestoreState(Backtrack);
        if (ScanPos < FLength) {
          ++Backtrack.Pos;
          Backtrack.Text = std::string_view(Backtrack.Text.data(), Backtrack.Text.size() + 1);
        }
      } else {
        // No star on this path to return to. StarStepped may be set by a branch that has
        // returned, while this path (and the Backtrack it inherited) holds no star step of its
        // own: that failure counts as one without any star.
        if (!SymbolToken) Found = false;
        return Found;
      }
    }

    // A character has been consumed at ScanPos.
    TakeMatch(Found);
    ++ScanPos;
    if (ScanPos <= FLength && !IsDelimiterAt(ScanPos)) AppendScanChar();
  }
}
