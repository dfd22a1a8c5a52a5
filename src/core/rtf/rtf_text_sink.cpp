/*
 * Holds back whatever may still be incomplete, either code page bytes or one lead surrogate, and
 * appends to out_ once that is settled. Each Add method first flushes the pending kind it cannot
 * continue, so the two never wait together and text keeps its order.
 */
#include "rtf_text_sink.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace {

void AppendCodePoint(std::string& out, UChar32 c) {
  uint8_t buffer[U8_MAX_LENGTH];
  int32_t length = 0;
  U8_APPEND_UNSAFE(buffer, length, c);
  out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
}

constexpr UChar32 kReplacement = 0xFFFD;

}  // namespace

void RtfTextSink::AddBytes(int32_t code_page, std::string_view bytes) {
  if (bytes.empty()) return;
  FlushLeadUnit();
  // One Decode call takes a single code page, so earlier bytes must go out before the page
  // changes.
  if (code_page != bytes_code_page_) FlushBytes();
  bytes_code_page_ = code_page;
  bytes_ += bytes;
}

void RtfTextSink::AddCodeUnit(uint16_t unit) {
  FlushBytes();
  if (U16_IS_TRAIL(unit) && lead_unit_ != 0) {
    AppendCodePoint(out_, U16_GET_SUPPLEMENTARY(lead_unit_, unit));
    lead_unit_ = 0;
    return;
  }
  // Reached when the unit cannot complete a waiting lead, which therefore becomes U+FFFD.
  FlushLeadUnit();
  if (U16_IS_LEAD(unit))
    lead_unit_ = unit;
  else
    AppendCodePoint(out_, U16_IS_TRAIL(unit) ? kReplacement : unit);
}

void RtfTextSink::AddUtf8(std::string_view text) {
  FlushBytes();
  FlushLeadUnit();
  out_ += text;
}

std::string RtfTextSink::Finish() {
  FlushBytes();
  FlushLeadUnit();
  return out_;
}

void RtfTextSink::FlushBytes() {
  if (bytes_.empty()) return;
  decoder_.Decode(bytes_code_page_, bytes_, out_);
  bytes_.clear();
}

void RtfTextSink::FlushLeadUnit() {
  if (lead_unit_ == 0) return;
  AppendCodePoint(out_, kReplacement);
  lead_unit_ = 0;
}
