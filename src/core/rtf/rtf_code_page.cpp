#include "rtf_code_page.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <iterator>
#include <string>

struct CodePageDecoder::Converter {
  explicit Converter(UConverter* c) : handle(c) {}
  ~Converter() { ucnv_close(handle); }
  UConverter* handle;
};

namespace {

// Writes U+FFFD for every unmapped, illegal or cut-off byte sequence (ICU's own substitute is
// U+001A for some code pages, a real control character).
void SubstituteReplacement(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                           UConverterCallbackReason reason, UErrorCode* status) {
  if (reason > UCNV_IRREGULAR) return;  // reset, close, clone: nothing to write
  static constexpr UChar kReplacement = 0xFFFD;
  *status = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, status);
}

UConverter* OpenNamed(const std::string& name) {
  UErrorCode status = U_ZERO_ERROR;
  UConverter* c = ucnv_open(name.c_str(), &status);
  if (U_FAILURE(status)) return nullptr;
  status = U_ZERO_ERROR;
  ucnv_setToUCallBack(c, SubstituteReplacement, nullptr, nullptr, nullptr, &status);
  return c;
}

// The ASCII-based code pages of Windows (ANSI, OEM and Mac); RTF text of any other would not
// even read its ASCII as ASCII.
bool IsKnownCodePage(int32_t code_page) {
  switch (code_page) {
    case 437:
    case 720:
    case 737:
    case 775:
    case 850:
    case 852:
    case 855:
    case 857:
    case 858:
    case 860:
    case 861:
    case 862:
    case 863:
    case 864:
    case 865:
    case 866:
    case 869:
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
    case 10000:
    case 10006:
    case 10007:
    case 10029:
    case 10081:
    case 65001:
      return true;
    default:
      return code_page >= 1250 && code_page <= 1258;
  }
}

// ICU names Windows code pages "windows-N" and the DOS ones "ibm-N".
UConverter* OpenCodePage(int32_t code_page) {
  if (code_page == 65001) return OpenNamed("UTF-8");
  const std::string number = std::to_string(code_page);
  for (const char* prefix : {"windows-", "ibm-", "cp"})
    if (UConverter* c = OpenNamed(prefix + number)) return c;
  return nullptr;
}

void AppendUtf16AsUtf8(const UChar* units, int32_t length, std::string& out) {
  if (length <= 0) return;
  UErrorCode status = U_ZERO_ERROR;
  int32_t needed = 0;
  u_strToUTF8WithSub(nullptr, 0, &needed, units, length, 0xFFFD, nullptr, &status);
  const size_t start = out.size();
  out.resize(start + static_cast<size_t>(needed));
  status = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data() + start, needed, nullptr, units, length, 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) out.resize(start);
}

}  // namespace

int32_t CodePageOfCharset(int32_t charset) {
  switch (charset) {
    case 77:
      return 10000;  // Macintosh Roman
    case 128:
      return 932;  // Shift JIS
    case 129:
      return 949;  // Hangul
    case 134:
      return 936;  // GB 2312
    case 136:
      return 950;  // Big5
    case 161:
      return 1253;  // Greek
    case 162:
      return 1254;  // Turkish
    case 163:
      return 1258;  // Vietnamese
    case 177:
      return 1255;  // Hebrew
    case 178:
      return 1256;  // Arabic
    case 186:
      return 1257;  // Baltic
    case 204:
      return 1251;  // Cyrillic
    case 222:
      return 874;  // Thai
    case 238:
      return 1250;  // Eastern European
    case 254:
      return 437;  // PC 437
    case 255:
      return 437;  // OEM (the US one)
    default:
      return 0;
  }
}

CodePageDecoder::CodePageDecoder() = default;
CodePageDecoder::~CodePageDecoder() = default;

CodePageDecoder::Converter& CodePageDecoder::ConverterFor(int32_t code_page) {
  if (!IsKnownCodePage(code_page)) code_page = kDefaultCodePage;
  auto& slot = converters_[code_page];
  if (slot == nullptr) slot = std::make_unique<Converter>(OpenCodePage(code_page));
  if (slot->handle == nullptr && code_page != kDefaultCodePage)
    return ConverterFor(kDefaultCodePage);
  return *slot;
}

void CodePageDecoder::Decode(int32_t code_page, std::string_view bytes, std::string& out) {
  if (bytes.empty()) return;
  UConverter* c = ConverterFor(code_page).handle;
  if (c == nullptr) return;
  ucnv_resetToUnicode(c);
  const char* source = bytes.data();
  const char* const source_limit = bytes.data() + bytes.size();
  UChar buffer[1024];
  int32_t carried = 0;  // a lead surrogate held back from the previous round
  UErrorCode status;
  do {
    status = U_ZERO_ERROR;
    UChar* target = buffer + carried;
    ucnv_toUnicode(c, &target, buffer + std::size(buffer), &source, source_limit, nullptr,
                   /*flush=*/true, &status);
    int32_t length = static_cast<int32_t>(target - buffer);
    carried = 0;
    if (status == U_BUFFER_OVERFLOW_ERROR && length > 0 && U16_IS_LEAD(buffer[length - 1]))
      carried = 1;
    AppendUtf16AsUtf8(buffer, length - carried, out);
    if (carried) buffer[0] = buffer[length - 1];
  } while (status == U_BUFFER_OVERFLOW_ERROR);
}
