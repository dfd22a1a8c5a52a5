// The tokenizer: TReader (delimiters, dictionary, options) and TScroller (the scanner).
#ifndef CORVANE_READER_READER_H_
#define CORVANE_READER_READER_H_

#include "scroller.h"
#include "symbol_kind.h"
#include "tokenizer.h"

#endif  // CORVANE_READER_READER_H_
