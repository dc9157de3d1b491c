#pragma once
// A timber member: a bar of the statics model (or the one member of the
// cross-section program) checked for every ultimate combination: design
// strengths for the combination's load-duration class, column buckling about
// both axes, lateral-torsional buckling, and the five section checks at
// every section point (CPelmora). Per combination the member keeps a
// capacity record (list 791: load-duration class, Leff/L, zg) and a result
// record (list 793: design strengths, stability values and the largest
// utilisations along the member). With automatic sizing the member moves to
// the next larger profile of its section's table until every combination
// holds.
//
// Problems are shown once per document through the document's once-only
// messages; during automatic sizing they are held back and only the final
// check may show them.

#include <limits>
#include <vector>

#include "beam/statics/model/StavVnElem.h"

class CPelmora;
class CTreGeomVnRec;
class CTreKapStavRec;
class CTreKapStavResult;
class CTreMaterVnRec;

class CTreStavVnElem : public CStavVnElem {
  DECLARE_SERIAL(CTreStavVnElem)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kTimberMemberKind = 28;

  // Column ids (0 material, 2 span L, 3 to 5 Lky/L, Lkz/L, Llt/L are the
  // bar's).
  static constexpr int kColRatioY = kColValue3;
  static constexpr int kColRatioZ = kColValue4;
  static constexpr int kColRatioLt = kColValue5;
  static constexpr int kColCheckZ = 8;
  static constexpr int kColCheckY = 9;
  static constexpr int kColCheckLt = 10;
  static constexpr int kColLengthZ = 11;   // Lkz, mm
  static constexpr int kColLengthY = 12;   // Lky, mm
  static constexpr int kColLengthLt = 13;  // Llt, mm

  // Each buckling length with the column of its ratio to the span's length
  // (columns 3 to 5 of the bar): Lkz with Lkz/L, Lky with Lky/L, Llt with
  // Llt/L. The span's change carries the ratios to the lengths, a typed
  // length its ratio back.
  struct BucklingLength {
    int length;
    int ratio;
  };
  static constexpr BucklingLength kBucklingLengths[] = {
      {kColLengthZ, kColRatioZ}, {kColLengthY, kColRatioY}, {kColLengthLt, kColRatioLt}};
  // The buckling length of the column, or none.
  static const BucklingLength* FindBucklingLength(int column);

  // Data ids of the capacity and result lists.
  static constexpr int kCapacities = 791;
  static constexpr int kResults = 793;

  // Problem flags of the document's once-only messages.
  static constexpr DWORD kProblemSlenderness = 1;  // 22417
  static constexpr DWORD kProblemExceeded = 2;     // 22413
  static constexpr DWORD kProblemNoSection = 4;    // 22414
  static constexpr DWORD kProblemZeroLength = 32;  // 22418
  // Input the check cannot use: the member is not checked. These take bits
  // of their own, clear of the check's other problems.
  static constexpr DWORD kProblemForces = 0x10000;           // 22420
  static constexpr DWORD kProblemLoadClass = 0x20000;        // 22421
  static constexpr DWORD kProblemMaterialFactor = 0x40000;   // 22422
  static constexpr DWORD kProblemNoMaterial = 0x80000;       // 22423
  static constexpr DWORD kProblemDimension = 0x100000;       // 22424
  static constexpr DWORD kProblemNoProfile = 0x200000;       // 22425
  static constexpr DWORD kProblemStrengthClass = 0x400000;   // 22426
  static constexpr DWORD kProblemClimateClass = 0x800000;    // 22427
  static constexpr DWORD kProblemMaterialValue = 0x1000000;  // 22428
  static constexpr DWORD kProblemLengthValue = 0x2000000;    // 22429
  // The string id of a problem flag's message, 0 for none.
  static UINT GetProblemMessageId(DWORD flag);

  // The slenderness limit: a larger slenderness fails the combination.
  static constexpr float kMaxSlenderness = 200.0f;

  CTreStavVnElem();
  ~CTreStavVnElem() override;

  // --- Overrides of records and bars ------------------------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  // The bar's lists, then lists 791 and 793.
  void InitNew() override;
  // Section points are CPelmora, 791 capacity and 793 result records.
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;
  CVnRecordList** GetListMember(int dataId) override;
  // A buckling length outside the column's limits is refused with the
  // limits message. A user change of the span makes the three buckling
  // lengths follow it (FollowSpanLength); a user change of a buckling
  // length stores its ratio to the span.
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  // Lists 791 and 793, then the bar's.
  void CopyFrom(CVnRecord* other) override;
  // The bar's records, then the capacity row of each combination (kept for
  // the combination).
  void CollectSettingRecords(std::vector<SettingRecord>& records) override;
  // Each buckling length made the span's length times its ratio (Lkz = L x
  // Lkz/L, Lky = L x Lky/L, Llt = L x Llt/L) unless it stands there
  // already, or its ratio is it over the span (as a length typed at this
  // span leaves them, which the multiplication might round off by a bit);
  // every display of a length that changes is told. TRUE when one changed.
  BOOL FollowSpanLength() override;
  // The three buckling lengths follow the span's length when it changed
  // since they last did, by whatever writer (a plain setter as well as a
  // user's edit): FollowSpanLength. The length is remembered in memory
  // only; a member not seen before, and one after an undo or redo, keeps
  // the lengths it has.
  BOOL AlignDerivedLengths(BOOL asTheyStand) override;
  // The check with automatic sizing; with none given every capacity record
  // is checked. A sizing that ends on a section that does not hold says so:
  // 22414 when no larger section of its table holds, and the run ends with
  // 22430 in place of "Beregning ferdig!"; only the search's 22415 when no
  // open table holds the section, and the run ends with that text too, as
  // no table was searched.
  BOOL CheckCapacity(CVnRecord* combination, CVnRecord* capacity) override;
  // "Beregning ferdig, men dimensjoneringen fant ikke et tverrsnitt som
  // holder."
  static constexpr UINT kSizingFellShortText = 22430;
  // "Ingen tverrsnittstabell med valgt dimensjon er åpen. Kan ikke søke
  // etter andre dimensjoner."
  static constexpr UINT kNoTableSearchedText = 22415;
  // The check of the current section. Input the check cannot use (see
  // FindInputProblems) is refused before anything is computed: each problem
  // shows its message, the results of the combinations become 0 and not
  // applicable, and the answer is FALSE.
  BOOL CheckAllCombinations(CVnRecord* combination, CVnRecord* capacity) override;

  // --- The member check ---------------------------------------------------------------
  // One combination: design strengths, stability, the section checks at every
  // point, the largest utilisations; holds tells whether they are at most 1.
  // FALSE when the combination could not be checked (slenderness over 200,
  // a zero buckling length of a check that is on). A lateral-torsional
  // length of 0 is a braced member: no lateral-torsional buckling.
  virtual BOOL CheckCombination(CTreKapStavRec* capacity, CTreKapStavResult* result, BOOL& holds);
  // The problem flags of the input the check of the capacity records would
  // use: the member's material (none, a strength or climate class outside
  // the tables, a material factor or a strength, modulus or load-sharing
  // factor that is not a number above 0), the section of the member and of
  // every point (no timber profile; a dimension or section constant that is
  // not a number above 0), the lengths of the checks that are on (a length
  // or Leff/L that is negative or not a number, a zg that is not a number),
  // the records' load-duration classes and the ultimate forces at every
  // point (not finite numbers). 0 when the input can be checked.
  DWORD FindInputProblems(const std::vector<CTreKapStavRec*>& capacities);

  BOOL WasSectionIncreased() const { return m_bIncreased; }
  BOOL Holds() const { return m_bHolds; }
  // Problem 2 (capacity exceeded) is held back while quiet.
  void SetQuiet(BOOL quiet) { m_bQuiet = quiet; }

  void SetDesignStrengths(CTreKapStavResult* result, CTreKapStavRec* capacity);
  BOOL IsBucklingCheckedY(CTreKapStavRec* capacity);
  BOOL IsBucklingCheckedZ(CTreKapStavRec* capacity);
  // TRUE when a section point of the member is in compression under the
  // capacity record's combination.
  BOOL HasCompression(CTreKapStavRec* capacity);
  // kc of the axis, or -1.0 when the slenderness is over 200.
  float CheckSlendernessY(CTreKapStavResult* result, CTreKapStavRec* capacity, BOOL checked);
  float CheckSlendernessZ(CTreKapStavResult* result, CTreKapStavRec* capacity, BOOL checked);
  BOOL NeedsLateralBucklingCheck(int& axis, CTreKapStavRec* capacity);
  float CheckLateralBuckling(CTreKapStavResult* result, CTreKapStavRec* capacity, BOOL checked, int axis);
  // The next larger profile of the section's table; FALSE when none.
  BOOL SelectNextSection();

  CTreKapStavRec* FindCapacityRecord(CVnRecord* combination);
  CTreKapStavResult* FindResultRecord(CTreKapStavRec* capacity);
  CTreGeomVnRec* GetTreGeometry();
  CTreMaterVnRec* GetTreMaterial();

  CVnRecordList* GetCapacityList() const { return m_pCapacities; }
  CVnRecordList* GetResultList() const { return m_pResults; }
  BOOL IsCheckedZ() const { return m_bCheckZ; }
  BOOL IsCheckedY() const { return m_bCheckY; }
  BOOL IsCheckedLt() const { return m_bCheckLt; }
  float GetLengthY() const { return m_fLengthY; }
  float GetLengthZ() const { return m_fLengthZ; }
  float GetLengthLt() const { return m_fLengthLt; }

 protected:
  void RaiseProblem(DWORD flag, BOOL error);
  // The slenderness about an axis (2 y, 3 z) from the buckling length.
  float CheckSlenderness(CTreKapStavResult* result, BOOL checked, int axis, float length);

  BOOL m_bCheckZ = TRUE;
  BOOL m_bCheckY = TRUE;
  BOOL m_bCheckLt = TRUE;
  float m_fLengthZ = 0.0f;
  float m_fLengthY = 0.0f;
  float m_fLengthLt = 0.0f;

  CVnRecordList* m_pCapacities = nullptr;  // owned child list 791
  CVnRecordList* m_pResults = nullptr;     // owned child list 793

 private:
  CVnRecordList* MakeTimberList(int dataId);
  // The ultimate capacity records a check of the combination or capacity
  // record goes through (all with neither).
  std::vector<CTreKapStavRec*> CollectCapacities(CVnRecord* combination, CVnRecord* capacity);
  // Shows the problems' messages and leaves the records' results 0 and not
  // applicable, and the section points' results of their combinations 0.
  void RefuseInput(DWORD problems, const std::vector<CTreKapStavRec*>& capacities);
  // Checks one capacity record with its result; the AND of the results.
  BOOL CheckOne(CTreKapStavRec* capacity, BOOL& ok);

  // The span length the last alignment found (AlignDerivedLengths); NaN
  // while none has seen the member.
  float m_fFollowedLength = std::numeric_limits<float>::quiet_NaN();
  BOOL m_bValidating = FALSE;  // re-entry guard of ValidateEdit
  BOOL m_bHolds = FALSE;
  BOOL m_bQuiet = FALSE;
  BOOL m_bIncreased = FALSE;
  BOOL m_bInputProblem = FALSE;  // input the check cannot use stopped it
};
