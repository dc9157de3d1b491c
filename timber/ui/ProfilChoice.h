#pragma once
// The profile choice of both programs' section forms (and VNKALB's column
// form): the tree of every open profile table under "Tilgjenglige
// tverrsnittsdimensjoner" (groups, tables, profiles, with their pictures),
// the current profile and table that a selection in it makes, and its
// upkeep when a table closes (its branch goes) or becomes current (its
// branch comes).
//
// VNKALB's forms list the groups of every open table under the root;
// VNPELM's geometry form puts each open table under an item named after
// its kind (standard, user, edited standard table) and shows every item's
// picture by the state of its data (UpdateImages). Sibling items that would
// read alike (the "Rektangulært virke" of a standard and of a user table)
// are told apart by the group's own path from its table file, else by the
// table's file. The current profile and
// table are pointers into the open tables' data, which may go with a
// closed table or an edit in its window: they are looked up among the
// open tables before they are given out.

#include <map>
#include <string>

#include "platform/base/Types.h"
#include "platform/gui/TreeCtrlBase.h"

class CObject;
class CProLibProfil;
class CProLibProfilKjoringRec;
class CProLibProfilTabell;
class CTreGeomValgTreeCtrl;
class CVnDataSource;
class CVnProLibProfilDoc;

class CProfilChoice {
 public:
  static constexpr UINT kRootText = 21673;  // "Tilgjenglige tverrsnittsdimensjoner"
  // The root's picture of the tree's bitmap; a group's is 9 x its index + 5
  // (41 without index), a profile's its table's (C_Rekt_Tre_Profil), a
  // table's 3 below its profiles'.
  static constexpr int kRootImage = 2;

  // Each open table under an item of its kind (VNPELM), or the groups of
  // every table under the root (VNKALB).
  explicit CProfilChoice(BOOL byTableKind = FALSE) : m_bByTableKind(byTableKind) {}

  void SetTree(CTreGeomValgTreeCtrl* tree) { m_pTree = tree; }
  CTreGeomValgTreeCtrl* GetTree() const { return m_pTree; }
  // Fills the tree from the open tables, leaving out the one closing; the
  // root expanded. The current profile and table stay while they remain.
  void Fill(CProLibProfilKjoringRec* closing = nullptr);
  // The hints 32869 (closing) and 32870 (current) with the table document
  // fill the tree again, 32872 (a profile came, went or was renamed) brings
  // it up to date; TRUE when the hint was one of them.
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
  // The pictures of every item from the state of its data: an item of
  // picture n shows n - 1, or n - 2 while its data (still in an open
  // table) reports valid calculation flags; n when selected.
  void UpdateImages();
  // The profiles of the open tables as they are now: the names of the items
  // when the same profiles are shown, else the tree filled again with the
  // selected profile selected again.
  void Refresh();

  // The current profile and table (none when no longer in an open table).
  CProLibProfil* GetCurrentProfil();
  CProLibProfilTabell* GetCurrentTable();
  // The profile becomes current, and with it its table (none clears only
  // the profile).
  void SetCurrentProfil(CProLibProfil* profile);
  // Neither a profile nor a table is current.
  void ClearCurrent();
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
  // What a tree item stands for: a table of a kind, a group, a table or a
  // profile of an open table, with its picture.
  struct CItem {
    CVnDataSource* source = nullptr;
    CProLibProfilTabell* table = nullptr;
    CProLibProfil* profile = nullptr;
    int image = 0;
  };
  HTREEITEM AddItem(const std::string& text, HTREEITEM parent, const CItem& item);

  const BOOL m_bByTableKind;
  CTreGeomValgTreeCtrl* m_pTree = nullptr;
  std::map<HTREEITEM, CItem> m_items;
  CProLibProfil* m_pCurrent = nullptr;
  CProLibProfilTabell* m_pCurrentTable = nullptr;
};
