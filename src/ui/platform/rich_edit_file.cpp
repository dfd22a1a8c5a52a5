// The rich-edit box's file forms: the text's bytes, or RTF for a name ending in ".rtf".
#include "file_bytes.h"
#include "rich_edit.h"
#include "rtf.h"

void TRxRichEdit::SaveToFile(const std::string& FileName) const {
  const std::string Bytes = Text();
  WriteFileBytes(FileName, IsRtfFileName(FileName) ? TextToRtf(Bytes) : Bytes);
}

void TRxRichEdit::LoadFromFile(const std::string& FileName) {
  std::string Bytes = ReadFileBytes(FileName);
  if (IsRtfFileName(FileName)) Bytes = RtfToText(Bytes);
  SetText(Bytes);
}
