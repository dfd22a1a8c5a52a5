#include "token_text.h"

#include <algorithm>
#include <cstring>
#include <ostream>

void TTokenText::assign(std::string_view Text) {
  const size_t n = Text.size();
  if (FCapacity != 0 && n <= FCapacity) {
    std::memmove(const_cast<char*>(FData), Text.data(), n);
  } else if (FCapacity == 0 && n <= kInline) {
    std::memmove(FInline, Text.data(), n);
    FData = FInline;
  } else {
    const size_t capacity = std::max(n, 2 * FCapacity);
    char* heap = new char[capacity];
    std::memcpy(heap, Text.data(), n);  // before the old buffer, which Text may view, goes
    Release();
    FData = heap;
    FCapacity = capacity;
  }
  FSize = n;
}

void TTokenText::Release() noexcept {
  if (FCapacity != 0) delete[] const_cast<char*>(FData);
  FData = FInline;
  FCapacity = 0;
  FSize = 0;
}

void TTokenText::TakeFrom(TTokenText& Other) {
  if (Other.FCapacity != 0) {
    FData = Other.FData;
    FSize = Other.FSize;
    FCapacity = Other.FCapacity;
    Other.FData = Other.FInline;
    Other.FCapacity = 0;
  } else {
    assign(Other.view());
  }
  Other.FSize = 0;
}

std::ostream& operator<<(std::ostream& Out, const TTokenText& Text) {
  return Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
}
