// RtfToText over arbitrary bytes: no fault, no hang, text at most three times the input; and
// for well-formed UTF-8 input, TextToRtf and RtfToText give the text back with LF breaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rtf.h"
#include "text.h"

namespace {

bool IsWellFormedUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const size_t len = Utf8SequenceLength(s, i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string WithLfBreaks(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      out += '\n';
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string text = RtfToText(input);
  if (text.size() > 3 * size) __builtin_trap();
  if (IsWellFormedUtf8(input) && RtfToText(TextToRtf(input)) != WithLfBreaks(input))
    __builtin_trap();
  return 0;
}
