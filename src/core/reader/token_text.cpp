#include "token_text.h"

#include <algorithm>
#include <memory>
#include <ostream>

void TTokenText::Reserve(size_t Size, bool Keep) {
  const size_t capacity = std::max(Size, 2 * Capacity());
  std::unique_ptr<char[]> heap(new char[capacity]);
  if (Keep && FSize != 0) std::memcpy(heap.get(), data(), FSize);
  delete[] FHeap;
  FHeap = heap.release();
  FCapacity = capacity;
}

std::ostream& operator<<(std::ostream& Out, const TTokenText& Text) {
  return Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
}
