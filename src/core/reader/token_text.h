// TokenText: the characters of a token.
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

class TokenText {
 public:
  static constexpr size_t kInline = 16;

  TokenText() noexcept : data_(inline_) {}
  explicit TokenText(std::string_view text) : data_(inline_) { Assign(text); }
  TokenText(const TokenText& other) : data_(inline_) { Assign(other.view()); }
  // Takes Other's heap buffer; anything else is copied. Other is left empty.
  TokenText(TokenText&& other) noexcept : data_(inline_) { TakeFrom(other); }
  TokenText& operator=(const TokenText& other) {
    if (this != &other) Assign(other.view());
    return *this;
  }
  TokenText& operator=(TokenText&& other) noexcept {
    if (this != &other) {
      Release();
      TakeFrom(other);
    }
    return *this;
  }
  ~TokenText() { Release(); }

  const char* data() const noexcept { return data_; }
  size_t size() const noexcept { return size_; }
  size_t length() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  char operator[](size_t i) const { return data_[i]; }
  const char* begin() const noexcept { return data_; }
  const char* end() const noexcept { return data_ + size_; }

  std::string_view view() const noexcept { return std::string_view(data_, size_); }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const noexcept { return view(); }
  operator std::string() const { return str(); }

  // Holds a copy of Text (which may be a view of these very characters).
  void Assign(std::string_view text);
  void Clear() noexcept { size_ = 0; }

  friend bool operator==(const TokenText& a, const TokenText& b) noexcept {
    return a.view() == b.view();
  }
  friend bool operator==(const TokenText& a, std::string_view b) noexcept { return a.view() == b; }
  friend std::string operator+(const TokenText& a, const TokenText& b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a.view()).append(b.view());
    return s;
  }

 private:
  friend class TScroller;

  // Refers to Text, which the scanner keeps alive for as long as this token is its own.
  void Refer(std::string_view text) noexcept {
    if (capacity_ != 0) Release();
    data_ = text.data();
    size_ = text.size();
  }
  void Release() noexcept;
  void TakeFrom(TokenText& other);

  const char* data_;  // FInline, a heap buffer of FCapacity bytes, or the scanned text
  size_t size_ = 0;
  size_t capacity_ = 0;  // of the heap buffer that FData owns; 0 when it owns none
  char inline_[kInline]{};
};

// Writes the characters.
std::ostream& operator<<(std::ostream& out, const TokenText& text);

#endif  // CORVANE_READER_TOKEN_TEXT_H_
