/*
 * Manages where a token's characters live: inline, on the heap, or in scanned text it merely
 * refers to. Copies go through Assign, which moves also use when there is no heap buffer to hand
 * over.
 */
#include "token_text.h"

#include <algorithm>
#include <cstring>
#include <ostream>

void TokenText::Assign(std::string_view text) {
  const size_t n = text.size();
  if (capacity_ != 0 && n <= capacity_) {
    std::memmove(const_cast<char*>(data_), text.data(), n);
  } else if (capacity_ == 0 && n <= kInline) {
    std::memmove(inline_, text.data(), n);
    data_ = inline_;
  } else {
    // Doubling spares repeated growth: 21 characters after a capacity of 20 allocate 40.
    const size_t capacity = std::max(n, 2 * capacity_);
    char* heap = new char[capacity];
    std::memcpy(heap, text.data(), n);  // before the old buffer, which Text may view, goes
    Release();
    data_ = heap;
    capacity_ = capacity;
  }
  size_ = n;
}

void TokenText::Release() noexcept {
  // Zero capacity means inline or referred characters, which must not be freed.
  if (capacity_ != 0) delete[] const_cast<char*>(data_);
  data_ = inline_;
  capacity_ = 0;
  size_ = 0;
}

void TokenText::TakeFrom(TokenText& other) {
  if (other.capacity_ != 0) {
    data_ = other.data_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    // Otherwise both tokens would free the same buffer.
    other.data_ = other.inline_;
    other.capacity_ = 0;
  } else {
    Assign(other.view());
  }
  other.size_ = 0;
}

std::ostream& operator<<(std::ostream& out, const TokenText& text) {
  return out.write(text.data(), static_cast<std::streamsize>(text.size()));
}
