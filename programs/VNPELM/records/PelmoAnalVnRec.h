#pragma once
// The root run record of a cross-section document: it owns the calculation
// settings (list 1011), the printout contents (1012), the material (114),
// the section geometry (112), the member (111) and the profiles the document
// uses (710), and it is the factory of every list and record of the
// document: the member's section point gets its load cases (list 135) from
// the administrator of list 113, the member its capacity records (791) and
// results (793), the point its section results (792).
//
// It re-declares the columns of the shared timber records for this program
// (formats, defaults and limits), checks whether the input allows a
// calculation, and gives a new document its default records.

#include <string>
#include <vector>

#include "beam/statics/TekKjoringRec.h"

class CPelmStavElem;
class CPelmora;
class CTreGeomVnRec;
class CTreMaterVnRec;

class CPelmoAnalVnRec : public CTekKjoringRec {
  DECLARE_SERIAL(CPelmoAnalVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  // Data ids of the lists.
  static constexpr int kCalculation = 1011;
  static constexpr int kPrintout = 1012;
  static constexpr int kMaterial = 114;
  static constexpr int kGeometry = 112;
  static constexpr int kMember = 111;
  static constexpr int kSections = 113;
  static constexpr int kSegments = 121;
  static constexpr int kLoadCases = 135;
  static constexpr int kCapacities = 791;
  static constexpr int kSectionResults = 792;
  static constexpr int kMemberResults = 793;
  // The model type column.
  static constexpr int kColModelType = 14;
  // The geometry type of a timber section.
  static constexpr int kTimberGeometryType = 28;

  // CheckInput modes.
  static constexpr int kCheckAll = 0;
  static constexpr int kCheckRun = 2;
  static constexpr int kCheckMaterial = 11;
  static constexpr int kCheckGeometry = 14;
  static constexpr int kCheckLoadCases = 26;
  static constexpr int kCheckResults = 29;
  // The calculation flag that a successful run sets.
  static constexpr DWORD kResultsValid = 1;

  CPelmoAnalVnRec();
  ~CPelmoAnalVnRec() override;

  // --- Records and run records ------------------------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  // The base's lists, then 1011, 1012, 114, 112, 111 and 710.
  void InitNew() override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  std::unique_ptr<CVnRecordList> CreateList(int dataId) override;
  std::unique_ptr<CAppAdministrator> CreateAdministrator(int dataId) override;
  void DeclareSubRecordFields(CVnDataExchange& exchange, CVnRecord* record, int recordType) override;
  // Index 0 of the root record shows the empty view.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // A tree this program writes: model type 0, one calculation record,
  // printout contents, material, timber geometry and member, and the
  // member's section point.
  BOOL CheckLoadedTree() override;

  // --- The cross-section document ---------------------------------------------------------
  // The message ids of the mode's checks, in order, each once; mode 0 shows
  // them as error boxes. TRUE when nothing was found.
  virtual BOOL CheckInput(int mode);
  std::vector<UINT> CollectInputProblems(int mode);
  // The default records: one calculation and printout record, a material, a
  // geometry and a member of geometry type 28, the member carrying the
  // geometry in one segment with one section point at 0 and pointing to the
  // material.
  void EnsureDefaultRecords(int modelType);

  // --- Accessors ------------------------------------------------------------------------------
  CVnRecordList* GetMaterialList() const { return m_pMaterial; }
  CTreMaterVnRec* GetMaterial() const;
  CVnRecordList* GetGeometryList() const { return m_pGeometry; }
  CTreGeomVnRec* GetGeometry() const;
  CVnRecordList* GetMemberList() const { return m_pMember; }
  CPelmStavElem* GetMember() const;
  CPelmora* GetSectionPoint() const;
  CVnRecordList* GetLoadCaseList() const;
  CVnRecordList* GetCapacityList() const;
  CVnRecordList* GetResultList() const;
  CVnRecordList* GetSectionResultList() const;
  CVnRecordList* GetCalculationList() const { return m_pCalculation; }
  CVnRecordList* GetPrintoutList() const { return m_pPrintout; }
  CVnRecordList* GetUsedProfiles() const { return m_pUsedProfiles; }
  int GetModelType() const { return m_nModelType; }

  std::string m_strTitle;

 protected:
  int m_nModelType = 0;
  CVnRecordList* m_pCalculation = nullptr;
  CVnRecordList* m_pPrintout = nullptr;
  CVnRecordList* m_pMaterial = nullptr;
  CVnRecordList* m_pGeometry = nullptr;
  CVnRecordList* m_pMember = nullptr;
  CVnRecordList* m_pUsedProfiles = nullptr;
};

// The data source as the cross-section root record, or none.
CPelmoAnalVnRec* AsPelmoAnalVnRec(CObject* object);
// The cross-section root record of the source's document, or none.
CPelmoAnalVnRec* GetPelmoRoot(CVnDataSource* source);
