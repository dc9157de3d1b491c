#pragma once
// The support-node list of the timber beam (list 115).

#include "beam/statics/model/KnuteOpplKBList.h"

class CZebPrintFile;

class CKnuteOpplKalbList : public CKnuteOpplKBList {
  DECLARE_SERIAL(CKnuteOpplKalbList)

 public:
  CKnuteOpplKalbList();
  ~CKnuteOpplKalbList() override;

  // Link 0 of a design document: the timber main geometry.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // "Hovedgeometri": the beam's table, in a design document with the
  // span's Llt after its length.
  void PrintGeometry(CZebPrintFile* file) override;
  // --- The design tables of the report (KnuteOpplKalbListPrint.cpp in the
  // results). First: the first table of its kind (style 3, else 7); it is
  // cleared once the table is written.
  // The span utilisations of the combination, or without one the largest of
  // every ultimate combination ("Maksimale utnyttelser").
  void PrintUtilisations(CZebPrintFile* file, BOOL& first, CVnRecord* combination);
  // The lateral-torsional details of the combination; when no span needs
  // the check, the heading and "Vipping er ikke kontrollert.".
  void PrintDetails(CZebPrintFile* file, BOOL& first, CVnRecord* combination);
  // The design strengths of the combination.
  void PrintStrengths(CZebPrintFile* file, BOOL& first, CVnRecord* combination);
};
