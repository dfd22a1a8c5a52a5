// Windows code pages for RTF text, through ICU converters. Internal to the RTF module.
#ifndef CORVANE_RTF_RTF_CODE_PAGE_H_
#define CORVANE_RTF_RTF_CODE_PAGE_H_

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

constexpr int32_t kDefaultCodePage = 1252;

// The code page that an RTF \fcharset value names, or 0 for the charsets that name none of
// their own (ANSI, default, symbol) and for unknown values.
int32_t CodePageOfCharset(int32_t charset);

// Decodes bytes of numbered code pages to UTF-8. The ASCII-based Windows code pages are known
// (ANSI 874, 932, 936, 949, 950, 1250-1258; OEM 437, 720, 737, 775, 850, 852, 855, 857, 858,
// 860-866, 869; Mac 10000, 10006, 10007, 10029, 10081; 65001 UTF-8); any other number, or one
// that ICU has no converter for, is read as code page 1252. Bytes without a mapping, and a
// multi-byte character cut off at the end of the bytes, become U+FFFD. Converters are opened
// once per code page and kept.
class CodePageDecoder {
 public:
  CodePageDecoder();
  ~CodePageDecoder();
  CodePageDecoder(const CodePageDecoder&) = delete;
  CodePageDecoder& operator=(const CodePageDecoder&) = delete;

  // Appends the UTF-8 form of bytes, read in code page codePage, to out.
  void Decode(int32_t code_page, std::string_view bytes, std::string& out);

 private:
  struct Converter;
  Converter& ConverterFor(int32_t code_page);

  std::map<int32_t, std::unique_ptr<Converter>> converters_;
};

#endif  // CORVANE_RTF_RTF_CODE_PAGE_H_
