// Collects the text that an RTF document yields, in order, as UTF-8. Internal to the RTF module.
//
// Bytes in a code page are gathered and decoded together, so a multi-byte character written as
// several \'hh reads as one. A UTF-16 lead unit waits for its trail unit; a surrogate without
// its partner becomes U+FFFD.
#ifndef CORVANE_RTF_RTF_TEXT_SINK_H_
#define CORVANE_RTF_RTF_TEXT_SINK_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "rtf_code_page.h"

class RtfTextSink {
 public:
  // Bytes of code page codePage.
  void AddBytes(int32_t code_page, std::string_view bytes);
  // One UTF-16 code unit.
  void AddCodeUnit(uint16_t unit);
  // UTF-8 text, taken as it is.
  void AddUtf8(std::string_view text);

  // The text so far; ends any pending character.
  std::string Finish();

 private:
  void FlushBytes();
  void FlushLeadUnit();

  CodePageDecoder decoder_;
  std::string out_;
  std::string bytes_;
  int32_t bytes_code_page_ = 0;
  uint16_t lead_unit_ = 0;  // 0 when none waits
};

#endif  // CORVANE_RTF_RTF_TEXT_SINK_H_
