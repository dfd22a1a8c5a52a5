// TTokenText: the characters of a token, owned by the token.
//
// A value like std::string, made for the scanner's window: texts of up to kInline bytes (most
// tokens and gaps) live inside the object, so copying, moving and refilling a window entry
// costs a few fixed-size moves and never allocates; a longer text goes to the heap, whose
// buffer a refill reuses. It reads like std::string_view (size, empty, data, indexing,
// iteration), compares with strings, string views and character arrays, and converts
// implicitly to std::string and std::string_view. A view taken from it is valid until the
// token changes or goes.
#ifndef CORVANE_READER_TOKEN_TEXT_H_
#define CORVANE_READER_TOKEN_TEXT_H_

#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

class TTokenText {
 public:
  static constexpr size_t kInline = 16;

  TTokenText() noexcept = default;
  explicit TTokenText(std::string_view Text) { assign(Text); }
  TTokenText(const TTokenText& Other) { CopyFrom(Other); }
  TTokenText(TTokenText&& Other) noexcept { Take(Other); }
  TTokenText& operator=(const TTokenText& Other) {
    if (this != &Other) CopyFrom(Other);
    return *this;
  }
  TTokenText& operator=(TTokenText&& Other) noexcept {
    if (this != &Other) {
      delete[] FHeap;
      Take(Other);
    }
    return *this;
  }
  ~TTokenText() { delete[] FHeap; }

  const char* data() const noexcept { return FHeap != nullptr ? FHeap : FInline; }
  size_t size() const noexcept { return FSize; }
  size_t length() const noexcept { return FSize; }
  bool empty() const noexcept { return FSize == 0; }
  char operator[](size_t I) const { return data()[I]; }
  const char* begin() const noexcept { return data(); }
  const char* end() const noexcept { return data() + FSize; }

  std::string_view view() const noexcept { return std::string_view(data(), FSize); }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const noexcept { return view(); }
  operator std::string() const { return str(); }

  // Text must not be a view of this token's own characters.
  void assign(std::string_view Text) {
    if (Text.size() > Capacity()) Reserve(Text.size(), false);
    if (Text.size() <= kInline)
      CopyShort(Data(), Text.data(), Text.size());
    else
      std::memcpy(Data(), Text.data(), Text.size());
    FSize = Text.size();
  }
  // The same for a Text that lies in a buffer readable up to Limit: a short text is then taken
  // with one fixed-size move, reading (not keeping) the bytes after it up to kInline.
  void assign(std::string_view Text, const char* Limit) {
    if (FHeap == nullptr && Text.size() <= kInline && static_cast<size_t>(Limit - Text.data()) >= kInline) {
      std::memcpy(FInline, Text.data(), kInline);
      FSize = Text.size();
    } else {
      assign(Text);
    }
  }
  void append(std::string_view Text) {
    if (FSize + Text.size() > Capacity()) Reserve(FSize + Text.size(), true);
    if (!Text.empty()) std::memcpy(Data() + FSize, Text.data(), Text.size());
    FSize += Text.size();
  }
  void push_back(char C) {
    if (FSize == Capacity()) Reserve(FSize + 1, true);
    Data()[FSize++] = C;
  }
  void clear() noexcept { FSize = 0; }
  void swap(TTokenText& Other) noexcept {
    std::swap(FSize, Other.FSize);
    std::swap(FCapacity, Other.FCapacity);
    std::swap(FHeap, Other.FHeap);
    char bytes[kInline];
    std::memcpy(bytes, FInline, kInline);
    std::memcpy(FInline, Other.FInline, kInline);
    std::memcpy(Other.FInline, bytes, kInline);
  }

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
  char* Data() noexcept { return FHeap != nullptr ? FHeap : FInline; }
  size_t Capacity() const noexcept { return FHeap != nullptr ? FCapacity : kInline; }
  // Copies N <= kInline bytes with a few fixed-size moves, reading and writing only those N.
  static void CopyShort(char* To, const char* From, size_t N) noexcept {
    if (N >= 8) {
      Move<8>(To, From);
      Move<8>(To + N - 8, From + N - 8);
    } else if (N >= 4) {
      Move<4>(To, From);
      Move<4>(To + N - 4, From + N - 4);
    } else if (N > 0) {
      To[0] = From[0];
      To[N / 2] = From[N / 2];
      To[N - 1] = From[N - 1];
    }
  }
  template <size_t kBytes>
  static void Move(char* To, const char* From) noexcept {
    char bytes[kBytes];
    std::memcpy(bytes, From, kBytes);
    std::memcpy(To, bytes, kBytes);
  }
  // Room for at least Size bytes; the characters are kept when Keep.
  void Reserve(size_t Size, bool Keep);
  void CopyFrom(const TTokenText& Other) {
    if (Other.FHeap == nullptr && FHeap == nullptr) {
      std::memcpy(FInline, Other.FInline, kInline);
      FSize = Other.FSize;
    } else {
      assign(Other.view());
    }
  }
  // Takes Other's characters and leaves it empty; this object holds no heap buffer.
  void Take(TTokenText& Other) noexcept {
    FSize = Other.FSize;
    FCapacity = Other.FCapacity;
    FHeap = Other.FHeap;
    std::memcpy(FInline, Other.FInline, kInline);
    Other.FSize = 0;
    Other.FCapacity = 0;
    Other.FHeap = nullptr;
  }

  size_t FSize = 0;
  size_t FCapacity = 0;     // of FHeap
  char* FHeap = nullptr;    // null: the characters are in FInline
  char FInline[kInline]{};
};

// Writes the characters.
std::ostream& operator<<(std::ostream& Out, const TTokenText& Text);

#endif  // CORVANE_READER_TOKEN_TEXT_H_
