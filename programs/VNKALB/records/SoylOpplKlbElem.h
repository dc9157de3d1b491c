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
  // Link 0: the timber column form with the one-column format.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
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

 protected:
  CVnRecordPtr m_profil;
};
