#pragma once
// A node of the beam, where spans meet: its coordinates (columns 0 to 2, mm;
// x along the beam axis), the degree-of-freedom code the solver reads, and
// the records in which the solution keeps the node's results per load case
// (list 139), per combination (140) and as extremes (143, two records). The
// node relays the combination arithmetic to its result records.

#include <memory>
#include <vector>

#include "beam/statics/model/AdministeredVnElem.h"

class CKnuteVnElem : public CAdministeredVnElem {
  DECLARE_SERIAL(CKnuteVnElem)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColX = 0;
  static constexpr int kColY = 1;
  static constexpr int kColZ = 2;

  static constexpr int kLoadCaseResults = 139;
  static constexpr int kCombinationResults = 140;
  static constexpr int kExtremes = 143;
  static constexpr int kStatics = 146;

  CKnuteVnElem();
  ~CKnuteVnElem() override;

  // --- Overrides of records -----------------------------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  void OnAttached(BOOL loadingOrUndoing) override;
  void InitNew() override;
  int GetChildListId(CVnRecordList* list) override;
  CVnRecordList** GetListMember(int dataId) override;
  // A coordinate edited by the user re-measures the spans at the node.
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;

  // --- Operations of nodes ----------------------------------------------------------------
  // 0: the rotation is no unknown (a free cantilever end); 6 it is held at
  // zero; any other value an unknown rotation.
  virtual int GetDofCode();
  virtual void AddLoadCase(CVnRecord* loadCase, int index);
  virtual void RemoveLoadCase(CVnRecord* loadCase, int index);
  virtual void RemoveAllLoadCases();
  virtual void AddCombination(CVnRecord* combination, int index);
  virtual void RemoveCombination(CVnRecord* combination, int index);
  virtual void RemoveAllCombinations();
  // The load case's record is reset.
  virtual void PrepareLoadCase(CVnRecord* loadCase);
  // The combination's record, or the extremes record at the index, is reset.
  virtual BOOL ResetCombination(CVnRecord* combination, int index);
  virtual BOOL AddCombinationResults(CVnRecord* target, CVnRecord* source, double factor);
  virtual BOOL AddLoadCaseResults(CVnRecord* combination, CVnRecord* loadCase, int mode, double factor);
  virtual BOOL CombineWorkingCombination(CVnRecord* combination, CVnRecord* working, CVnRecord* row,
                                         int mode);
  virtual BOOL CombineLoadCase(CVnRecord* combination, CVnRecord* loadCase, CVnRecord* row, int mode);
  virtual BOOL UpdateExtremes(int index, CVnRecord* combination);
  // 0, or the id of a message about the node's data.
  virtual UINT CheckData();

  void GetCoordinates(double& x, double& y, double& z);
  CVnRecord* GetLoadCaseResult(CVnRecord* loadCase);
  CVnRecord* GetCombinationResult(CVnRecord* combination);
  CVnRecord* GetExtremesResult(int index);
  float GetX() const { return m_fX; }

 protected:
  float m_fX = 0.0f;
  float m_fY = 0.0f;
  float m_fZ = 0.0f;

  CVnRecordList* m_pLoadCases = nullptr;
  CVnRecordList* m_pCombinations = nullptr;
  CVnRecordList* m_pExtremes = nullptr;
  CVnRecordList* m_pStatics = nullptr;

  std::unique_ptr<CVnRecord> CreateElementRecord(int dataId) override;
  // The combination's record searched from the place of a second
  // combination (a pass over two combinations).
  CVnRecord* GetOtherCombinationResult(CVnRecord* combination);

 private:
  // Where the last searches of the load-case and combination records found
  // theirs.
  int m_nLoadCasePlace = -1;
  int m_nCombinationPlace = -1;
  int m_nOtherCombinationPlace = -1;
};
