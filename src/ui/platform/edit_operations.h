// The standard edit-control operations that the edit commands apply to the active box.
//
// Undo undoes the last edit (nothing when there is none); the clipboard operations work on the
// selection and the clipboard's text (Paste inserts nothing when the clipboard holds no text);
// SelLength is the length of the selection in characters (0 for none). Operations that change
// the text fire the box's change event like typing does.
#ifndef CORVANE_UI_PLATFORM_EDIT_OPERATIONS_H_
#define CORVANE_UI_PLATFORM_EDIT_OPERATIONS_H_

#include <cstdint>

class TEditOperations {
 public:
  virtual ~TEditOperations() = default;
  virtual void Undo() = 0;
  virtual void CutToClipboard() = 0;
  virtual void CopyToClipboard() = 0;
  virtual void PasteFromClipboard() = 0;
  virtual void SelectAll() = 0;
  virtual bool CanUndo() const = 0;
  virtual int32_t SelLength() const = 0;
};

#endif  // CORVANE_UI_PLATFORM_EDIT_OPERATIONS_H_
