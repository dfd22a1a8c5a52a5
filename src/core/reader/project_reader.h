// The tokenizer configuration of the main window's Reader1, shared by the window and the
// project rules.
#ifndef CORVANE_READER_PROJECT_READER_H_
#define CORVANE_READER_PROJECT_READER_H_

class TReader;

// Configures Reader as the workbench needs it, in this order: default delimiters (characters
// 0 to 32); line feed and carriage return are no delimiters; the 29 signs become symbols; "_"
// is deleted (it is no sign, so nothing changes); line feed, then carriage return, become
// symbols. Afterwards the delimiters are 0 to 9, 11, 12 and 14 to 32, the symbols the 29 signs
// and the two line ends, and every other character is a word character. The options
// (wildcards off, '~' and '`', nfPeriod, exponents, case-insensitive) are the reader's design
// values, which this function also sets, so a freshly constructed reader and a reused one end
// up alike.
void ConfigureProjectReader(TReader& reader);

#endif  // CORVANE_READER_PROJECT_READER_H_
