#include "token_text.h"

#include <ostream>

std::ostream& operator<<(std::ostream& Out, const TTokenText& Text) {
  return Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
}
