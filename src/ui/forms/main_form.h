// The program's three forms: the main window TMainForm, the name-entry dialog TAddWordForm and
// the about dialog TAboutBox, with their one instances and the program-wide project state.
//
// The program start creates the forms with new, in the order MainForm, AddWordForm, AboutBox,
// after the application object, and assigns the globals; a test does the same after making its
// QApplication. The forms live until the program ends.
//
// TMainForm holds one project at a time in its keyed store DList1 (separator '~'; keys and text
// cells as in project_keys.h and text_cell.h) and cuts names and templates with its tokenizer
// Reader1 (ConfigureProjectReader). Both are components owned by the window and destroyed with
// it; destroying DList1 frees every remaining text cell through DList1DisposeStructure. The edit
// boxes are not bound to the store: their pending-change flags record what CheckChange must
// still write back. From FormCreate on:
//  - the caption and the application title agree, and change only through UpdateCaption;
//  - the commands and boxes that need a selected variable or page are enabled exactly while
//    their list has a selection (UpdateVariableControls, UpdatePageControls), a disabled box
//    being empty;
//  - the edit commands follow the active edit box and its selection (UpdateEditCommands).
// Menu items and tool-bar buttons never take the keyboard focus, so a command runs while the
// edited box keeps it.
#ifndef CORVANE_UI_FORMS_MAIN_FORM_H_
#define CORVANE_UI_FORMS_MAIN_FORM_H_

#include <QDialog>
#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "component.h"
#include "control_events.h"
#include "file_path.h"  // RemoveFileExt, the caption rule

class QCloseEvent;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class QSplitter;
class TComboBox;
class TDirectoryEdit;
class TDList;
class TEdit;
class TEditOperations;
class TFilenameEdit;
class TGrlink;
class TListBox;
class TMenuItem;
class TOpenDialog;
class TPageControl;
class TReader;
class TRxRichEdit;
class TSaveDialog;
class TSpeedBar;
class TSpeedItem;
class TTabSheet;
class VariableIndex;

// What DList1Filter does with each entry the store enumerates.
enum TListMode : uint8_t {
  lmNone = 0,       // nothing (saving)
  lmVariables = 1,  // append the variable's name to ListBox1
  lmPages = 2,      // append the page's name to ComboBox1
  lmExport = 3,     // export the page of this "Page~M3~" entry
  lmBuild = 4,      // build the page of this "Page~M2~" entry
};

// --- Program-wide state ----------------------------------------------------------------------

// The project file's path as the command line or a file dialog gave it; empty: no name yet.
extern std::string ProjectFileName;
// The project has changed since it was created, opened or saved.
extern bool Modified;
// The lines of the page being written; exists only while TMainForm::ExportAll runs.
extern std::vector<std::string>* ExportList;

// =============================================================================================
// The main window.
class TMainForm : public QMainWindow, public TObject {
  Q_OBJECT

 public:
  // Builds the window as its form description says, binds its events and runs FormCreate.
  TMainForm();
  // Destroys the window's components (DList1 disposing every remaining entry) after the
  // controls' events are unbound, so no handler runs on a half-destroyed window.
  ~TMainForm() override;

  // --- Components, top to bottom --------------------------------------------------------------
  TSpeedBar* SpeedBar1;
  TSpeedItem* SpeedItem1;   // New Project
  TSpeedItem* SpeedItem2;   // Open Project
  TSpeedItem* SpeedItem3;   // Save Project
  TSpeedItem* SpeedItem5;   // Export Page
  TSpeedItem* SpeedItem6;   // Undo
  TSpeedItem* SpeedItem7;   // Cut
  TSpeedItem* SpeedItem8;   // Copy
  TSpeedItem* SpeedItem9;   // Paste
  TSpeedItem* SpeedItem13;  // Add Variable...
  TSpeedItem* SpeedItem14;  // Remove Variable
  TSpeedItem* SpeedItem10;  // Add Page...
  TSpeedItem* SpeedItem11;  // Remove Page
  TSpeedItem* SpeedItem12;  // Build Page

  QFrame* Panel1;
  QLabel* Label1;                  // "Page"
  TComboBox* ComboBox1;            // the page list
  TGrlink* Grlink1;                // "File": opens the selected page's output path
  TFilenameEdit* FilenameEdit1;    // the page's export file name
  QLabel* Label2;                  // "General Directory"
  TDirectoryEdit* DirectoryEdit1;  // the general directory

  TPageControl* PageControl1;
  TTabSheet* TabSheet2;  // "Builder"
  TRxRichEdit* Memo2;    // the page's Builder text
  TTabSheet* TabSheet3;  // "Editor"
  TRxRichEdit* Memo3;    // the page's Editor text
  TTabSheet* TabSheet1;  // "Variables"
  QSplitter* Splitter1;
  TListBox* ListBox1;  // the variable list
  TRxRichEdit* Memo1;  // the variable's text

  QMenuBar* MainMenu1;
  QMenu* File1;
  TMenuItem* New1;
  TMenuItem* Open1;
  TMenuItem* N4;
  TMenuItem* Save1;
  TMenuItem* SaveAs1;
  TMenuItem* N6;
  TMenuItem* SavePage1;
  TMenuItem* ExportAll1;
  TMenuItem* BuildandExportAll1;
  TMenuItem* N1;
  TMenuItem* Exit1;
  QMenu* Edit1;
  TMenuItem* Undo1;
  TMenuItem* N3;
  TMenuItem* Cut1;
  TMenuItem* Copy1;
  TMenuItem* Paste1;
  TMenuItem* N5;
  TMenuItem* SelectAll1;
  QMenu* View1;
  TMenuItem* Variables1;
  TMenuItem* Builder1;
  TMenuItem* Editor1;
  QMenu* Help1;  // "Variable"
  TMenuItem* AddVar1;
  TMenuItem* RemoveVar1;
  QMenu* Page1;
  TMenuItem* Add1;
  TMenuItem* Remove1;
  TMenuItem* N2;
  TMenuItem* Build1;
  TMenuItem* BuildAll1;
  QMenu* Help2;  // "Help"
  TMenuItem* About2;

  // Components without a window, owned by the window's component holder.
  TReader* Reader1;
  TDList* DList1;
  TSaveDialog* SaveDialog1;
  TOpenDialog* OpenDialog1;

  // --- State ----------------------------------------------------------------------------------
  uint8_t ListMode = lmNone;
  bool VarChanged = false;        // Memo1 edited, not yet committed
  bool BuilderChanged = false;    // Memo2
  bool EditorChanged = false;     // Memo3
  bool FileNameChanged = false;   // FilenameEdit1
  bool DirectoryChanged = false;  // DirectoryEdit1

  // --- The window (main_form.cpp) -----------------------------------------------------------
  // Configures Reader1, clears the flags, runs the three enabling procedures, empties
  // ProjectFileName and shows the caption "Corvane - (NONAME)".
  void FormCreate(TObject* Sender);
  // DirectoryEdit1 takes the panel's width left of the other two boxes, at least 100 pixels.
  void FormResize(TObject* Sender);
  // Caption "Corvane - (NONAME)" or "Corvane - " + the file name of ProjectFileName without
  // its directory and extension; the application title becomes the caption.
  void UpdateCaption();
  // Enabling by selection: Remove Variable (RemoveVar1, SpeedItem14) and Memo1 while a
  // variable is selected. A box is enabled only while its entry holds a text cell; a disabled
  // box is empty.
  void UpdateVariableControls();
  // Remove Page, Export Page, Build, Build All, Export All, Build and Export All (menu items,
  // then their buttons), Memo2, Memo3 and FilenameEdit1 while a page is selected (each box
  // while its entry holds a text cell).
  void UpdatePageControls();
  // Undo, Cut, Copy, Paste and Select All (menu items and buttons) by the active edit box.
  void UpdateEditCommands();

  // --- Project store and lists (main_form_store.cpp) ------------------------------------------
  void DList1DisposeStructure(TObject* Sender, int32_t Structure, void* Properties);
  void DList1SaveStructure(TObject* Sender, int32_t Structure, void* Properties, int32_t H,
                           int32_t Format);
  void DList1LoadStructure(TObject* Sender, int32_t Structure, void*& Properties, int32_t H,
                           int32_t Format);
  // Acts by ListMode on each enumerated entry; never changes Enabled.
  void DList1Filter(TObject* Sender, const std::string& Str, int32_t Structure, void* Properties,
                    bool& Enabled);
  // Refill the variable list (Memo1 emptied) and the page list (Memo2, Memo3 and
  // FilenameEdit1 emptied) in key order; nothing is selected afterwards.
  void FillVariableList();
  void FillPageList();
  // DirectoryEdit1 shows the text under "DE1", or nothing when there is none.
  void LoadDirectory();
  // The part of Key after DList1's last separator.
  std::string ExtractKeyName(const std::string& Key) const;
  // A page's output path from its file name and the general directory (file_path.h).
  std::string MakeFilePath(const std::string& file_name, const std::string& dir) const;

  // --- Project file commands (main_form_file.cpp) ---------------------------------------------
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& can_close);
  void New1Click(TObject* Sender);
  void Open1Click(TObject* Sender);
  void Save1Click(TObject* Sender);
  void SaveAs1Click(TObject* Sender);
  void Exit1Click(TObject* Sender);
  void OpenProject(const std::string& file_name);

  // --- Variables and pages (main_form_items.cpp) ----------------------------------------------
  void AddVar1Click(TObject* Sender);
  void Add1Click(TObject* Sender);
  void RemoveVar1Click(TObject* Sender);
  void Remove1Click(TObject* Sender);
  void ListBox1Click(TObject* Sender);
  void ComboBox1Click(TObject* Sender);

  // --- Edit tracking and commit (main_form_edits.cpp) -----------------------------------------
  void CheckChange();
  void Memo1Change(TObject* Sender);
  void Memo1Enter(TObject* Sender);
  void Memo1Exit(TObject* Sender);
  void Memo1KeyUp(TObject* Sender, int& Key, TShiftState shift);
  void Memo1MouseUp(TObject* Sender, TMouseButton button, TShiftState shift, int x, int y);
  void Memo2Change(TObject* Sender);
  void Memo2Enter(TObject* Sender);
  void Memo2Exit(TObject* Sender);
  void Memo2KeyUp(TObject* Sender, int& Key, TShiftState shift);
  void Memo2MouseUp(TObject* Sender, TMouseButton button, TShiftState shift, int x, int y);
  void Memo3Change(TObject* Sender);
  void Memo3Enter(TObject* Sender);
  void Memo3Exit(TObject* Sender);
  void Memo3KeyUp(TObject* Sender, int& Key, TShiftState shift);
  void Memo3MouseUp(TObject* Sender, TMouseButton button, TShiftState shift, int x, int y);
  void FilenameEdit1Change(TObject* Sender);
  void FilenameEdit1Enter(TObject* Sender);
  void FilenameEdit1Exit(TObject* Sender);
  void FilenameEdit1KeyUp(TObject* Sender, int& Key, TShiftState shift);
  void FilenameEdit1MouseUp(TObject* Sender, TMouseButton button, TShiftState shift, int x, int y);
  void DirectoryEdit1Change(TObject* Sender);
  void DirectoryEdit1Enter(TObject* Sender);
  void DirectoryEdit1Exit(TObject* Sender);
  void DirectoryEdit1KeyUp(TObject* Sender, int& Key, TShiftState shift);
  void DirectoryEdit1MouseUp(TObject* Sender, TMouseButton button, TShiftState shift, int x, int y);
  void PageControl1Change(TObject* Sender);

  // --- Edit, view and tool-bar commands (main_form_commands.cpp) ------------------------------
  // Each SpeedItem handler runs the menu handler of its command (main_form_commands.h).
  void Undo1Click(TObject* Sender);
  void Cut1Click(TObject* Sender);
  void Copy1Click(TObject* Sender);
  void Paste1Click(TObject* Sender);
  void SelectAll1Click(TObject* Sender);
  void Variables1Click(TObject* Sender);
  void Builder1Click(TObject* Sender);
  void Editor1Click(TObject* Sender);
  void About2Click(TObject* Sender);
  void SpeedItem1Click(TObject* Sender);
  void SpeedItem2Click(TObject* Sender);
  void SpeedItem3Click(TObject* Sender);
  void SpeedItem5Click(TObject* Sender);
  void SpeedItem6Click(TObject* Sender);
  void SpeedItem7Click(TObject* Sender);
  void SpeedItem8Click(TObject* Sender);
  void SpeedItem9Click(TObject* Sender);
  void SpeedItem10Click(TObject* Sender);
  void SpeedItem11Click(TObject* Sender);
  void SpeedItem12Click(TObject* Sender);
  void SpeedItem13Click(TObject* Sender);
  void SpeedItem14Click(TObject* Sender);

  // --- Page building (main_form_build.cpp) ----------------------------------------------------
  // True with Text := the text of the variable Name (any case); false, Text untouched, if none.
  bool LookupVariable(const std::string& name, std::string& text);
  // Template with every reference to an existing variable replaced by the variable's text.
  std::string BuildPageText(const std::string& Template);
  void Build1Click(TObject* Sender);
  void BuildAll1Click(TObject* Sender);
  void BuildAll();

  // --- Export and import (main_form_export.cpp) -----------------------------------------------
  void SavePage1Click(TObject* Sender);
  void ExportAll1Click(TObject* Sender);
  void BuildandExportAll1Click(TObject* Sender);
  void ExportAll();
  void FilenameEdit1BeforeDialog(TObject* Sender, std::string& name, bool& Action);
  void FilenameEdit1AfterDialog(TObject* Sender, std::string& name, bool& Action);

 protected:
  void showEvent(QShowEvent* event) override;      // the first showing runs FormShow after it
  void resizeEvent(QResizeEvent* event) override;  // FormResize
  void closeEvent(QCloseEvent* event) override;    // FormCloseQuery decides
  // The tool bar and the menu bar offer no menu of their own (Qt's would hide the tool bar).
  QMenu* createPopupMenu() override;
  // Panel1 follows the window's width after the window's own resize event has run (its
  // layout places it then), so FormResize runs again when the panel's width changes.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The form description, top to bottom (main_form_layout.cpp).
  void CreateComponents();
  void CreateSpeedBar();
  void CreatePanel();
  void CreatePages();
  void CreateMainMenu();
  // Binds every event to its handler, in the order of the event tables (the menu's and the
  // tool bar's from the command table, main_form_commands.h).
  void BindEvents();
  void UnbindControlEvents();
  // The selection of one of the four edit boxes changed: Cut and Copy follow it.
  void EditSelectionChange(TObject* Sender);

  // Enables or disables the commands of Items: the menu items in the order given, then their
  // tool-bar items from left to right.
  void EnableCommands(std::initializer_list<TMenuItem*> items, bool Enabled);
  // The active control as one of the four edit boxes, or nullptr.
  TEditOperations* ActiveEditBox() const;
  // Applies Operation to the active edit box, if any, then refreshes the edit commands.
  void ApplyToActiveBox(void (TEditOperations::*operation)());
  // Runs the menu handler of the command whose tool-bar item is Button.
  void RunToolBarCommand(TSpeedItem* TMainForm::*button, TObject* Sender);

  // The build step of DList1Filter for one "Page~M2~" entry (main_form_build.cpp), with the
  // index of the variables that BuildAll made for its walk.
  void BuildStep(const std::string& Str, int32_t Structure, void* Properties);
  // The export step of DList1Filter for one "Page~M3~" entry (main_form_export.cpp).
  void ExportStep(const std::string& Str, int32_t Structure, void* Properties);

  // Owns Reader1, DList1 and the dialogs; destroyed with the window.
  std::unique_ptr<TComponent> components_;
  // Undo the control and command bindings of BindEvents (the store's stay bound).
  std::vector<std::function<void()>> unbinders_;
  bool shown_ = false;  // FormShow has run
  // The variables by name while BuildAll walks the pages; nullptr otherwise.
  VariableIndex* build_variables_ = nullptr;
};

// =============================================================================================
// The modal name-entry dialog of Add Variable and Add Page (add_word_form.cpp). The caller sets
// the caption and Edit1's text and shows it with exec(): QDialog::Accepted when it closed with
// OK (Enter), Rejected with Cancel, Esc or the close box.
class TAddWordForm : public QDialog, public TObject {
  Q_OBJECT

 public:
  TAddWordForm();

  QPushButton* OKBtn;
  QPushButton* cancel_btn;
  QLabel* Label1;  // "Enter Name"
  TEdit* Edit1;    // the name

  // OnShow: makes Edit1 the dialog's active control.
  void FormShow(TObject* Sender);

 protected:
  void showEvent(QShowEvent* event) override;  // centred on the screen, then FormShow
};

// =============================================================================================
// The about dialog (about_box.cpp): the program's name, version and maker, and a link to the
// maker's web address. Shown modally by About; OK or the close box ends it.
class TAboutBox : public QDialog, public TObject {
  Q_OBJECT

 public:
  TAboutBox();

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;  // "Corvane"
  QLabel* Version;      // "Version 1.1"
  QLabel* Label1;       // "Velmora"
  TGrlink* Grlink1;     // the maker's web address
  QPushButton* OKButton;

 protected:
  void showEvent(QShowEvent* event) override;  // centred on the screen
};

extern TMainForm* MainForm;
extern TAddWordForm* AddWordForm;
extern TAboutBox* AboutBox;

// Creates the three forms with new, in the order MainForm, AddWordForm, AboutBox, and assigns
// the globals (after the application object exists).
void CreateForms();
// Destroys them, newest first, and clears the globals.
void FreeForms();

#endif  // CORVANE_UI_FORMS_MAIN_FORM_H_
