// TTokenText: the characters of a token.
//
// A copy always holds its own characters (texts of up to kInline bytes inside the object,
// longer ones on the heap), so a token copied out of a scanner's window stays as it was,
// whatever happens to the scanned text or the scanner afterwards. Only the scanner's own
// tokens (its window and FCurrent) refer to the text it keeps instead of copying it; they are
// read through references, valid until the scanner moves on or starts again.
//
// It reads like std::string_view (size, empty, data, indexing, iteration), compares with
// strings, string views and character arrays, and converts implicitly to std::string and
// std::string_view. A view taken from it is valid until the token changes or goes.
#ifndef CORVANE_READER_TOKEN_TEXT_H_
#define CORVANE_READER_TOKEN_TEXT_H_

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

class TScroller;

class TTokenText {
 public:
  static constexpr size_t kInline = 16;

  TTokenText() noexcept : FData(FInline) {}
  explicit TTokenText(std::string_view Text) : FData(FInline) { assign(Text); }
  TTokenText(const TTokenText& Other) : FData(FInline) { assign(Other.view()); }
  // Takes Other's heap buffer; anything else is copied. Other is left empty.
  TTokenText(TTokenText&& Other) : FData(FInline) { TakeFrom(Other); }
  TTokenText& operator=(const TTokenText& Other) {
    if (this != &Other) assign(Other.view());
    return *this;
  }
  TTokenText& operator=(TTokenText&& Other) {
    if (this != &Other) {
      Release();
      TakeFrom(Other);
    }
    return *this;
  }
  ~TTokenText() { Release(); }

  const char* data() const noexcept { return FData; }
  size_t size() const noexcept { return FSize; }
  size_t length() const noexcept { return FSize; }
  bool empty() const noexcept { return FSize == 0; }
  char operator[](size_t I) const { return FData[I]; }
  const char* begin() const noexcept { return FData; }
  const char* end() const noexcept { return FData + FSize; }

  std::string_view view() const noexcept { return std::string_view(FData, FSize); }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const noexcept { return view(); }
  operator std::string() const { return str(); }

  // Holds a copy of Text (which may be a view of these very characters).
  void assign(std::string_view Text);
  void clear() noexcept { FSize = 0; }

  friend bool operator==(const TTokenText& A, const TTokenText& B) noexcept {
    return A.view() == B.view();
  }
  friend bool operator==(const TTokenText& A, std::string_view B) noexcept {
    return A.view() == B;
  }
  friend std::string operator+(const TTokenText& A, const TTokenText& B) {
    std::string s;
    s.reserve(A.size() + B.size());
    s.append(A.view()).append(B.view());
    return s;
  }

 private:
  friend class TScroller;

  // Refers to Text, which the scanner keeps alive for as long as this token is its own.
  void Refer(std::string_view Text) noexcept {
    if (FCapacity != 0) Release();
    FData = Text.data();
    FSize = Text.size();
  }
  void Release() noexcept;
  void TakeFrom(TTokenText& Other);

  const char* FData;     // FInline, a heap buffer of FCapacity bytes, or the scanned text
  size_t FSize = 0;
  size_t FCapacity = 0;  // of the heap buffer that FData owns; 0 when it owns none
  char FInline[kInline]{};
};

// Writes the characters.
std::ostream& operator<<(std::ostream& Out, const TTokenText& Text);

#endif  // CORVANE_READER_TOKEN_TEXT_H_
