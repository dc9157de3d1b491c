#pragma once
// The profile choice shared by the timber section and column forms: the
// tree of every open profile table under "Tilgjenglige
// tverrsnittsdimensjoner" (groups, tables, profiles, with their pictures),
// the current profile and table that a selection in it makes, and its
// upkeep when a table closes (its branch goes) or becomes current (its
// branch comes).

#include <map>
#include <string>

#include "platform/base/Types.h"
#include "platform/gui/TreeCtrlBase.h"

class CObject;
class CProLibProfil;
class CProLibProfilKjoringRec;
class CProLibProfilTabell;
class CTreGeomValgTreeCtrl;
class CVnProLibProfilDoc;

class CProfilChoice {
 public:
  static constexpr UINT kRootText = 21673;  // "Tilgjenglige tverrsnittsdimensjoner"
  // The root's picture of the tree's bitmap; a group's is 9 x its index + 5
  // (41 without index), a profile's its table's (C_Rekt_Tre_Profil), a
  // table's 3 below its profiles'.
  static constexpr int kRootImage = 2;

  void SetTree(CTreGeomValgTreeCtrl* tree) { m_pTree = tree; }
  CTreGeomValgTreeCtrl* GetTree() const { return m_pTree; }
  // Fills the tree from the open tables, leaving out the one closing; the
  // root expanded. The current profile and table stay while they remain.
  void Fill(CProLibProfilKjoringRec* closing = nullptr);
  // The hints 32869 (closing) and 32870 (current) with the table document;
  // TRUE when the hint was one of them.
  BOOL OnTableHint(LPARAM hint, CObject* object);
  // A selection in the tree: a profile makes it and its table current; a
  // table makes it current and clears the profile; anything else clears
  // both when tables count (withTables), else only the profile.
  void OnSelection(BOOL withTables);
  // The profile of the item (none for other items).
  CProLibProfil* ProfilOf(HTREEITEM item) const;
  HTREEITEM FindProfilItem(CProLibProfil* profile) const;
  // Selects the item of the profile, or of its equal in the open tables.
  void SelectProfil(CProLibProfil* profile);

  CProLibProfil* GetCurrentProfil() const { return m_pCurrent; }
  CProLibProfilTabell* GetCurrentTable() const { return m_pCurrentTable; }
  void SetCurrentProfil(CProLibProfil* profile);
  // The document of a table, and whether it may be changed.
  static CVnProLibProfilDoc* DocumentOf(CProLibProfilTabell* table);
  static BOOL IsModifiable(CProLibProfilTabell* table);
  // The table's kind text: 21621 + its index, or 21640 + its group's index
  // when it has no standard index.
  static std::string KindText(CProLibProfilTabell* table);
  // The section kind of a timber profile: 30 "Limtre" for the glulam
  // tables (3, 6, 7, 8), 31 "Finerbjelke" for the veneer table (4), 29
  // "Rektangulært tverrsnitt" for every other.
  static int SectionKindOf(CProLibProfil* profile);

 private:
  CTreGeomValgTreeCtrl* m_pTree = nullptr;
  std::map<HTREEITEM, CProLibProfil*> m_profiles;
  std::map<HTREEITEM, CProLibProfilTabell*> m_tables;
  CProLibProfil* m_pCurrent = nullptr;
  CProLibProfilTabell* m_pCurrentTable = nullptr;
};
