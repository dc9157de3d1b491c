#pragma once
// The commands of the profile-choice tree's menu ("Profilvalg") on the open
// tables, the same in both programs' section forms: a new section in the
// user's own table (26216), a new section in the current table (26222),
// the current section edited (26223) or removed (26224) in its table. The
// form asks this target first for its commands (OnCmdMsg).
//
// - The three table commands are enabled only while the table may be
//   changed (the table's own rule); their menu texts name the table's kind
//   or the section ("Nytt tverrsnit i Egendefinert konstruksjonsvirke",
//   "Editer tverrsnitt 48x250", "Fjern tverrsnitt 48x250").
// - Each acts on the table document as that document's own undo step(s).
// - A section made or edited becomes the form's section only while the
//   table windows are hidden: then the user typed it into the input dialog
//   before the command ends. With the windows shown the command only opens
//   the section in the table's window, still blank or unchanged; a copy
//   taken now would give the design document a section the user has not
//   entered. Either way the tree is filled again and shows it current.

#include <functional>

#include "platform/gui/CmdTarget.h"

class CCmdUI;
class CProLibProfil;
class CProLibProfilTabell;
class CProfilChoice;
class CVnProLibProfilDoc;

class CProfilTableCommands : public CCmdTarget {
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kNewUserProfil = 26216;
  static constexpr UINT kNewInTable = 26222;
  static constexpr UINT kEditInTable = 26223;
  static constexpr UINT kRemoveFromTable = 26224;
  // The menu texts, followed by the table's kind or the section's name.
  static constexpr UINT kNewInTableText = 22450;       // "Nytt tverrsnit i "
  static constexpr UINT kEditInTableText = 22451;      // "Editer tverrsnitt "
  static constexpr UINT kRemoveFromTableText = 22452;  // "Fjern tverrsnitt "

  // What the form around the tree does: whether it shows a section, how a
  // profile becomes its section, and how its tree is filled again.
  struct CHost {
    std::function<BOOL()> hasSection;
    std::function<void(CProLibProfil*)> useProfil;
    std::function<void()> fillTree;
  };

  CProfilTableCommands(CProfilChoice& choice, CHost host);
  ~CProfilTableCommands() override;

  // The table document of a table while the table may be changed, else none.
  static CVnProLibProfilDoc* ModifiableDocument(CProLibProfilTabell* table);

  void OnNewUserProfil();
  void OnNewInTable();
  void OnEditInTable();
  void OnRemoveFromTable();
  void OnUpdateNewUserProfil(CCmdUI* pCmdUI);
  void OnUpdateNewInTable(CCmdUI* pCmdUI);
  void OnUpdateEditInTable(CCmdUI* pCmdUI);
  void OnUpdateRemoveFromTable(CCmdUI* pCmdUI);

 private:
  // The tree filled again with the profile current; the form's section
  // while the table windows are hidden.
  void Take(CProLibProfil* profile);

  CProfilChoice& m_choice;
  CHost m_host;
};
