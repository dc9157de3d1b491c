#pragma once
// A column support of the timber beam. Beside the beam's column types it
// takes a timber profile (type 8 "Treprofil", column 10): choosing one sets
// the column's moment of inertia Is from the profile (about its axis y, in
// mm4) and its id from the profile's name. The modulus Es is declared for
// timber (default 10000 MPa).

#include "beam/statics/model/SoylOpplVnElem.h"

class CProLibProfil;

class CSoylOpplKlbElem : public CSoylOpplVnElem {
  DECLARE_SERIAL(CSoylOpplKlbElem)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kTimberProfil = 8;
  static constexpr int kColProfil = 10;

  CSoylOpplKlbElem();
  ~CSoylOpplKlbElem() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // A heading "Søyletverrsnitt av treprofil: <profile>" (type 8) or
  // "Generelt søyletverrsnitt: <id>", then the column's values.
  void Print(CZebPrintFile* file) override;
  // A user edit of column 10 takes the profile's values; the rest the
  // column support's.
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  // Column 10 is resolved in the document's used profiles (list 710).
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  // Type 8 with a profile: Is and the id from the profile, as user edits.
  void TakeProfilValues(CProLibProfil* profile, CObject* sender);
  // The user's choice of the column's profile from a table, as one undo
  // action "Skrive data" inside the views' begin/end-change bracket: the
  // document's copy of the profile (list 710) becomes column 10 as a user
  // edit with the sender. FALSE without a profile or document, or when no
  // copy could be made.
  BOOL ChooseProfil(CProLibProfil* tableProfil, CObject* sender);

  // --- Clipboard ---------------------------------------------------------------------------
  // Link 0 names the timber column view and carries the one-column format
  // "ZEBW Kalbr En Tresøyle-geometri"; it owns its chain unless the column
  // is a timber profile.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // The one-column format: WriteClip.
  CVnClipDataPtr CreateCopyData() override;
  // One column of that format is appended to the owning list.
  void PasteData(COleDataObject* data) override;
  // The column's row (grid columns 0-5: id, type, Ls, Is, ks, Es), int32
  // the index of the profile's table (-1 without a profile), then the
  // profile's row.
  void WriteClip(CArchive& ar) override;
  // Reads what WriteClip wrote. A column that belongs to a list (not a
  // trial read) registers the profile as used by its document, points
  // column 10 at that entry and has the tables check the document.
  void ReadClip(CArchive& ar) override;

 protected:
  CVnRecordPtr m_profil;
};
