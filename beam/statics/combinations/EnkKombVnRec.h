#pragma once
// One row of a load combination (list 120 of the combination): column 0 the
// load case, 1 the largest load factor, 2 the combination criterion (0
// "Permanent", 1 "Variabel total", 2 "Variabel feltvis": the case is loaded
// span by span), 3 the smallest load factor, 4 psi, the factor of a variable
// load combined with others, 5 the share of the variable load that is
// long-term and 6 the cracking-load coefficient of the variable load. The
// last two matter only to models with cracking checks; without them they keep
// their defaults.

#include <string>

#include "framework/data/VnRecord.h"

class CKombVnRec;

class CEnkKombVnRec : public CVnRecord {
  DECLARE_SERIAL(CEnkKombVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColLoadCase = 0;
  static constexpr int kColMaxFactor = 1;
  static constexpr int kColCriterion = 2;
  static constexpr int kColMinFactor = 3;
  static constexpr int kColPsi = 4;
  static constexpr int kColLongTermShare = 5;
  static constexpr int kColCrackingFactor = 6;

  // Criteria.
  static constexpr int kPermanent = 0;
  static constexpr int kVariable = 1;
  static constexpr int kVariableBySpan = 2;
  // "Permanent", "Variabel total", "Variabel feltvis".
  static constexpr UINT kCriterionTextBase = 5152;

  // The record type under which the run record declares the columns.
  static constexpr int kRecordType = 120;

  // Results of CheckRow.
  static constexpr int kNoLoadCase = -1;
  static constexpr int kMinAboveMax = -2;
  static constexpr int kShareAbovePsi = -3;

  CEnkKombVnRec();
  ~CEnkKombVnRec() override;

  // --- Overrides of records -----------------------------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0: the load case at the stored index of the load-case list.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;
  // A new row of a serviceability combination, and a variable row read from
  // a file older than 607, takes its cracking fields; a variable row read
  // from a file older than 604 gets the smallest factor 0.
  void OnAttached(BOOL loadingOrUndoing) override;
  // After the criterion changes: 0 sets psi and the smallest factor to 1.0,
  // 1 and 2 the smallest factor to 0.0; in a serviceability combination the
  // cracking fields follow. After the long-term share changes: the cracking
  // coefficient becomes max(0.5, 0.6 x share + 0.4).
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  // Columns 3 and 4 are stored from format version 604 on, 5 and 6 from 607.
  BOOL GetLoadFlags(DWORD& flags) override;
  BOOL IsColumnInFile(int column) override;
  // Column 0 reads as the load case's name.
  void GetColumnText(std::string& text, int column, DWORD textFlags, UINT baseId) override;

  // --- Operations of rows ---------------------------------------------------------------
  // 0, or kNoLoadCase, kMinAboveMax, kShareAbovePsi, tested in this order.
  virtual int CheckRow();

  // The load case; the largest factor and the criterion.
  CVnRecord* GetRow(double& maxFactor, int& criterion);
  // The long-term share and cracking coefficient from the run record (with
  // fromRunRecord; it gives none for this beam) or else the columns'
  // defaults; written only when they differ, as edits with undo (withUndo)
  // or as plain values.
  void SetCrackingFields(BOOL fromRunRecord, BOOL withUndo);
  CKombVnRec* GetCombination() const;

  float GetMaxFactor() const { return m_fMaxFactor; }
  int GetCriterion() const { return m_nCriterion; }
  float GetMinFactor() const { return m_fMinFactor; }
  float GetPsi() const { return m_fPsi; }
  float GetLongTermShare() const { return m_fLongTermShare; }

 protected:
  CVnRecordPtr m_loadCase;
  float m_fMaxFactor = 1.0f;
  int m_nCriterion = 0;
  float m_fMinFactor = 1.0f;
  float m_fPsi = 1.0f;
  float m_fLongTermShare = 0.0f;
  float m_fCrackingFactor = 0.0f;

 private:
  BOOL m_bInCriterionPass = FALSE;
};
