// The main window's tokenizer configuration.
#include "project_reader.h"

#include "reader.h"

void ConfigureProjectReader(TReader& Reader) {
  // The design values, in the order a form description applies them.
  Reader.WildCardEnabled = false;
  Reader.OrWildCard = '~';
  Reader.AndWildCard = '`';
  Reader.ApplyNumericFormat(nfPeriod);
  Reader.ScientificNumber = true;
  Reader.ApplyCaseSensitivity(false);

  Reader.SetDefaultDelimiters();
  Reader.RemoveDelimiter('\n');
  Reader.RemoveDelimiter('\r');
  Reader.RegisterSigns();
  Reader.DeleteSymbol("_");
  Reader.RegisterWord("\n", 0, nullptr);
  Reader.RegisterWord("\r", 0, nullptr);
}
