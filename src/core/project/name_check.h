// The check that a new variable or page name must pass.
#ifndef CORVANE_PROJECT_NAME_CHECK_H_
#define CORVANE_PROJECT_NAME_CHECK_H_

#include <string_view>

class TReader;

enum class NameKind { kVariable, kPage };

// True when Name, as typed, may name a variable or page: it is not empty, does not begin with
// an ASCII digit, and no character of it is a delimiter of Reader, a one-character symbol of
// Reader or the project separator '~'; a page name may also hold spaces anywhere. So the
// reader's configuration decides what a name may hold, and no name adds a separator level to
// its key. Characters are bytes; every byte of a multi-byte character is checked on its own.
bool IsValidName(const TReader& reader, std::string_view name, NameKind Kind);

#endif  // CORVANE_PROJECT_NAME_CHECK_H_
