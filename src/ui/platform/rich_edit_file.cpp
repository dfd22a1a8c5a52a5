// The rich-edit box's file forms: the text's bytes, or RTF for a name ending in ".rtf".
#include "file_bytes.h"
#include "rich_edit.h"
#include "rtf.h"

void TRxRichEdit::SaveToFile(const std::string& file_name) const {
  const std::string bytes = Text();
  WriteFileBytes(file_name, IsRtfFileName(file_name) ? TextToRtf(bytes) : bytes);
}

void TRxRichEdit::LoadFromFile(const std::string& file_name) {
  std::string bytes = ReadFileBytes(file_name);
  if (IsRtfFileName(file_name)) bytes = RtfToText(bytes);
  SetText(bytes);
}
