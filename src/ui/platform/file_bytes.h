// A whole file's bytes, read and written through the file services.
#ifndef CORVANE_UI_PLATFORM_FILE_BYTES_H_
#define CORVANE_UI_PLATFORM_FILE_BYTES_H_

#include <string>
#include <string_view>

// The bytes of FileName. Allocates no more than the file holds. Throws EFOpenError when the
// file cannot be opened, EInOutError when reading fails.
std::string ReadFileBytes(const std::string& FileName);

// Makes FileName hold exactly Bytes, creating it or replacing it. The bytes go to a new file
// beside FileName first, which is synced and then renamed onto FileName, so a failure leaves an
// existing file as it was (and no temporary file behind). Throws EFCreateError when the file
// cannot be created, EInOutError when writing or replacing fails.
void WriteFileBytes(const std::string& FileName, std::string_view Bytes);

#endif  // CORVANE_UI_PLATFORM_FILE_BYTES_H_
