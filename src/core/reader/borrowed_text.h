// BorrowedText: a text that a scroller reads in place instead of keeping its own copy.
//
// Made only explicitly, from a string or string view whose characters the caller keeps alive
// and unchanged while the scroller may read them (see TScroller::Start); never from a
// temporary std::string, whose characters would be gone at the end of the statement.
#ifndef CORVANE_READER_BORROWED_TEXT_H_
#define CORVANE_READER_BORROWED_TEXT_H_

#include <string>
#include <string_view>

class BorrowedText {
 public:
  constexpr explicit BorrowedText(std::string_view text) noexcept : FText(text) {}
  constexpr explicit BorrowedText(const char* text) noexcept : FText(text) {}
  BorrowedText(std::string&&) = delete;
  BorrowedText(const std::string&&) = delete;

  constexpr std::string_view view() const noexcept { return FText; }

 private:
  std::string_view FText;
};

#endif  // CORVANE_READER_BORROWED_TEXT_H_
