// The three forms' lifetime.
#include "main_form.h"

void CreateForms() {
  MainForm = new TMainForm;
  AddWordForm = new TAddWordForm;
  AboutBox = new TAboutBox;
}

// A second call has no effect, since deleting a null pointer does nothing.
void FreeForms() {
  delete AboutBox;
  AboutBox = nullptr;
  delete AddWordForm;
  AddWordForm = nullptr;
  delete MainForm;
  MainForm = nullptr;
}
