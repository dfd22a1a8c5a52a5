// A whole file's bytes, read and written through the file services.
#ifndef CORVANE_RTL_FILE_BYTES_H_
#define CORVANE_RTL_FILE_BYTES_H_

#include <string>
#include <string_view>

// The bytes of FileName. Allocates no more than the file holds. Throws EFOpenError when the
// file cannot be opened, EInOutError when reading fails.
std::string ReadFileBytes(const std::string& file_name);

// Makes FileName hold exactly Bytes, creating it or replacing it through SafeWrite (no backup):
// a failure leaves an existing file as it was and no temporary file behind. Throws
// EFCreateError when the file cannot be created or may not be written, EInOutError (both
// FileError) when writing or replacing fails.
void WriteFileBytes(const std::string& file_name, std::string_view bytes);

#endif  // CORVANE_RTL_FILE_BYTES_H_
