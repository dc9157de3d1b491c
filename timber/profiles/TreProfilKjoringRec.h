#pragma once
// The run record of a timber table document: the timber lists and groups,
// the retired groups, the creation of the timber tables (the user tables of
// sawn timber and glulam numbered within their group) and the switch that
// lets the user change a standard table.

#include "timber/library/ProLibProfilKjoringRec.h"

class CTreProfilKjoringRec : public CProLibProfilKjoringRec {
  DECLARE_SERIAL(CTreProfilKjoringRec)

 public:
  // Table indexes of the user tables.
  static constexpr int kUserSawnTable = 5;
  static constexpr int kUserGlulamTable = 6;

  CTreProfilKjoringRec();
  ~CTreProfilKjoringRec() override;

  // List 701 gives timber groups.
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  // When link 0 is made: view flag 2 when the document has a table, and the
  // four timber clipboard formats.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // The first timber format the data object offers, pasted whole or not at
  // all (CTreProfilTransfer).
  void PasteData(COleDataObject* data) override;
  // After a table was loaded (from its file, or read from an ASCII file as a
  // new table): an edited standard table (kind 2) warns that its constants
  // are not the program maker's (22404); a standard table (kind 0) of an
  // older or newer file format than the program's warns so (22407, 22408).
  // The table stays open in every case.
  void OnDocumentLoaded(const std::string& path) override;

  // 710 and 720 a timber profile list, 721 a rectangular-timber list, others
  // as the base.
  std::unique_ptr<CVnRecordList> CreateList(int dataId) override;
  // The table of the index in the group, created when missing, under the
  // document kind's prefix. The user tables (5 sawn, 6 glulam) have the last
  // component "/EGENK%i" ("/EGENL%i"): numbered, the one table with the
  // number 0; not numbered, a new table each time, renamed after its
  // creation with its position in the group (the next free number when that
  // is taken). None for an unknown table index.
  CProLibProfilTabell* CreateTable(int groupIndex, int tableIndex, BOOL numbered) override;
  // "/TIM/RH" and "/TIM/I", the former steel groups.
  BOOL IsRetiredGroupPath(const std::string& path) override;
  // Switching on in a table that is not yet kind 2 asks first (OK/Cancel);
  // OK makes it kind 2 (undoable). Switching off only clears the flag.
  void SetEditingAllowed(BOOL allowed) override;
};
