#pragma once
// A node that is a support: besides the node's result lists it keeps the
// support forces per load case (list 137), per combination (138) and as
// extremes over the ultimate and the serviceability combinations (142, two
// records), and relays the combination arithmetic to them too.

#include "beam/statics/model/KnuteVnElem.h"

class CKnuteOpplElem : public CKnuteVnElem {
  DECLARE_SERIAL(CKnuteOpplElem)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kReactionsPerLoadCase = 137;
  static constexpr int kReactionsPerCombination = 138;
  static constexpr int kReactionExtremes = 142;

  CKnuteOpplElem();
  ~CKnuteOpplElem() override;

  void OnAttached(BOOL loadingOrUndoing) override;
  void InitNew() override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;
  CVnRecordList** GetListMember(int dataId) override;

  // Each first does the node's work on the displacement lists, then the
  // same on the support-force lists.
  void AddLoadCase(CVnRecord* loadCase, int index) override;
  void RemoveLoadCase(CVnRecord* loadCase, int index) override;
  void RemoveAllLoadCases() override;
  void AddCombination(CVnRecord* combination, int index) override;
  void RemoveCombination(CVnRecord* combination, int index) override;
  void RemoveAllCombinations() override;
  BOOL ResetCombination(CVnRecord* combination, int index) override;
  BOOL AddCombinationResults(CVnRecord* target, CVnRecord* source, double factor) override;
  BOOL AddLoadCaseResults(CVnRecord* combination, CVnRecord* loadCase, int mode, double factor) override;
  BOOL CombineWorkingCombination(CVnRecord* combination, CVnRecord* working, CVnRecord* row,
                                 int mode) override;
  BOOL CombineLoadCase(CVnRecord* combination, CVnRecord* loadCase, CVnRecord* row, int mode) override;
  BOOL UpdateExtremes(int index, CVnRecord* combination) override;

  // The load case's support-force record is reset.
  virtual void PrepareReactions(CVnRecord* loadCase);

  // The support-force record of the load case, or none.
  CVnRecord* FindLoadCaseReaction(CVnRecord* loadCase);
  CVnRecord* FindCombinationReaction(CVnRecord* combination);
  CVnRecord* GetReactionExtremes(int index);

 protected:
  CVnRecordList* m_pReactions = nullptr;
  CVnRecordList* m_pCombinationReactions = nullptr;
  CVnRecordList* m_pReactionExtremes = nullptr;

 private:
  // Where the last searches of the support-force records found theirs; a
  // pass over two combinations searches the second from a place of its own.
  int m_nReactionPlace = -1;
  int m_nCombinationReactionPlace = -1;
  int m_nOtherReactionPlace = -1;
};
