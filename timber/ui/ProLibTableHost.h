#pragma once
// What the profile-table handling of a timber program (CProLibTableManager)
// asks of the program around it: its open documents, opening and making
// table documents, the file prompt, whether a file is there, telling the
// design documents, and showing and hiding the table windows. The timber
// application answers with its templates and windows; tests answer with
// fakes.

#include <string>
#include <vector>

#include "platform/base/Types.h"

class CDocument;
class CVnProLibProfilDoc;

class CProLibTableHost {
 public:
  virtual ~CProLibTableHost() = default;

  // The open table documents, in the table template's order.
  virtual std::vector<CVnProLibProfilDoc*> GetTableDocuments() = 0;
  // The open design documents, in the main template's order.
  virtual std::vector<CDocument*> GetDesignDocuments() = 0;
  // A design document's own check of the profiles it uses: TRUE when every
  // one is found in the open tables.
  virtual BOOL CheckDocumentProfiles(CDocument* document) = 0;

  // Opens a file as a profile table (a binary file must pass the document
  // file check), with the opening-from-dialog flag of the application set
  // when asked; none when it was not opened.
  virtual CVnProLibProfilDoc* OpenTableFile(const std::string& path, BOOL fromDialog) = 0;
  // A new untitled table document; none when it could not be made.
  virtual CVnProLibProfilDoc* CreateNewTable() = 0;
  // The file prompt for a table (".tpr", or ".sd" while the table template
  // reads ASCII); FALSE when the user cancels.
  virtual BOOL PromptForTableFile(std::string& path) = 0;
  virtual BOOL FileExists(const std::string& path) = 0;

  // Sends the update hint with the table document to every view of every
  // design document.
  virtual void SendHintToDesignDocuments(LPARAM hint, CVnProLibProfilDoc* table) = 0;
  // Hides and disables (hide) or shows and enables the frames of the table
  // document's views.
  virtual void SetTableFramesVisible(CVnProLibProfilDoc* table, BOOL hide) = 0;
  // Brings the design document's window forward when a hidden window is the
  // active one.
  virtual void RestoreMainDocFrame(CDocument* design) = 0;
  // The main window's window menu lists the visible windows again.
  virtual void RefreshWindowMenu() = 0;
  // Makes the table's first window the active document window.
  virtual void BringTableForward(CVnProLibProfilDoc* table) = 0;
  // Lets the user choose one of the tables; its index, or -1 when the user
  // cancels.
  virtual int ChooseTable(const std::vector<CVnProLibProfilDoc*>& tables) = 0;

  // The folder of the standard table (the program directory).
  virtual std::string GetStandardTableDirectory() = 0;
  // The folder where the user's own table "Egendef1.tpr" is looked for.
  virtual std::string GetUserTableDirectory() = 0;
};
