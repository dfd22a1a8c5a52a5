// The main window's tokenizer configuration.
#include "project_reader.h"

#include "reader.h"

void ConfigureProjectReader(TReader& reader) {
  // The design values, in the order a form description applies them.
  reader.WildCardEnabled = false;
  reader.OrWildCard = '~';
  reader.AndWildCard = '`';
  reader.ApplyNumericFormat(nfPeriod);
  reader.ScientificNumber = true;
  reader.ApplyCaseSensitivity(false);

  reader.SetDefaultDelimiters();
  reader.RemoveDelimiter('\n');
  reader.RemoveDelimiter('\r');
  reader.RegisterSigns();
  reader.DeleteSymbol("_");
  reader.RegisterWord("\n", 0, nullptr);
  reader.RegisterWord("\r", 0, nullptr);
}
