#pragma once
// The base of a load combination: column 0 the calculation kind
// (CombinationKind), column 1 the name. A
// new combination is announced to the spans and nodes, which make their
// result records for it; a deleted one is taken away from them.
//
// The combination owns its rows (list 120, CEnkKombVnRec): per row a load
// case with its factors. In a statics run it forms its results from those of
// its load cases through the run record, which relays to the spans and
// nodes.

#include <memory>
#include <string>

#include "beam/statics/combinations/CombinationKind.h"
#include "framework/data/VnRecord.h"

class CEnkKombVnRec;

class CKombVnRec : public CVnRecord {
  DECLARE_SERIAL(CKombVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColType = 0;
  static constexpr int kColName = 1;

  // Data id of the rows.
  static constexpr int kRows = 120;

  CKombVnRec();
  ~CKombVnRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  void OnAttached(BOOL loadingOrUndoing) override;
  void OnDelete(BOOL closingOrUndoing) override;
  // The row list 120.
  void InitNew() override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;

  // --- Operations of combinations --------------------------------------------------
  // The results anew from the rows: a span-wise row whose load case has a
  // working combination adds that combination, every other row its load
  // case, each with the row's largest factor. 0 at the first failure.
  virtual int AddResults(int mode);
  // The same with every row's factors: CombineWorkingCombination or
  // CombineLoadCase. 0 at the first failure.
  virtual int CombineRows(int mode);
  // The results of the combination are reset.
  virtual int ResetResults();
  virtual int AddCombination(CVnRecord* other, double factor, int mode);
  virtual int AddLoadCase(CVnRecord* loadCase, int criterion, double factor, int mode);
  virtual int CombineWorkingCombination(CVnRecord* working, CVnRecord* row, int mode);
  virtual int CombineLoadCase(CVnRecord* loadCase, CVnRecord* row, int mode);
  // Three hooks of models with cracking checks; nothing in this beam. 1.
  virtual int CrackingHook1(int argument);
  virtual int CrackingHook2(int argument);
  virtual int CrackingHook3(int argument);
  // The first non-zero CheckRow of the rows, 0 when all are sound.
  virtual int CheckRows();

  CVnRecordList* GetRows() const { return m_pRows; }
  CEnkKombVnRec* GetRowAt(int index) const;
  CombinationKind GetKind() const { return KindOf(m_nType); }
  // The kind of a combination record (of this class or another that keeps
  // the kind in column 0); kNotCalculated for none.
  static CombinationKind KindOfRecord(const CVnRecord* combination);

 protected:
  int m_nType = 0;
  std::string m_strName;
  CVnRecordList* m_pRows = nullptr;
};
