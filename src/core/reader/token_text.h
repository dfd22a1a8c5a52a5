// TTokenText: the characters of a token, as a read-only view of the text being scanned.
//
// A token's Text and Gap are stretches of the scanned text, so the scanner hands them out as
// views instead of copies: a TTokenText is valid as long as the text given to TScroller::Start
// is, and is empty (no characters) for end tokens. It reads like std::string_view (size, empty,
// data, indexing, iteration), compares with strings, string views and character arrays, and
// converts implicitly to std::string and std::string_view, so a caller may keep a copy of the
// characters or pass them on as it likes.
#ifndef CORVANE_READER_TOKEN_TEXT_H_
#define CORVANE_READER_TOKEN_TEXT_H_

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

class TTokenText {
 public:
  constexpr TTokenText() noexcept = default;
  constexpr explicit TTokenText(std::string_view View) noexcept : FView(View) {}

  constexpr const char* data() const noexcept { return FView.data(); }
  constexpr size_t size() const noexcept { return FView.size(); }
  constexpr size_t length() const noexcept { return FView.size(); }
  constexpr bool empty() const noexcept { return FView.empty(); }
  constexpr char operator[](size_t I) const { return FView[I]; }
  constexpr const char* begin() const noexcept { return FView.data(); }
  constexpr const char* end() const noexcept { return FView.data() + FView.size(); }

  constexpr std::string_view view() const noexcept { return FView; }
  std::string str() const { return std::string(FView); }
  constexpr operator std::string_view() const noexcept { return FView; }
  operator std::string() const { return std::string(FView); }

  friend constexpr bool operator==(const TTokenText& A, const TTokenText& B) noexcept {
    return A.FView == B.FView;
  }
  friend constexpr bool operator==(const TTokenText& A, std::string_view B) noexcept {
    return A.FView == B;
  }
  friend std::string operator+(const TTokenText& A, const TTokenText& B) {
    std::string s;
    s.reserve(A.size() + B.size());
    s.append(A.FView).append(B.FView);
    return s;
  }

 private:
  std::string_view FView;
};

// Writes the characters.
std::ostream& operator<<(std::ostream& Out, const TTokenText& Text);

#endif  // CORVANE_READER_TOKEN_TEXT_H_
