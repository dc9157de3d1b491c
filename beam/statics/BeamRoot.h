#pragma once
// The run record of a beam as the records of its model see it, beyond its
// lists (BeamListIds.h): the input check behind a view's calculation flags,
// the report of a stiffness that cannot be inverted, and the changes that
// reach across the model, which the run record carries on: at most one
// geometry is the standard one, which new spans get; the chain of spans and
// nodes follows a span's length and every insertion or removal. (The
// self-weight load case follows the material, the geometries and the spans
// by itself, at the end of each user action: a record tells nobody.)
//
// The continuous-beam run record implements it (and describes each
// operation); a record finds it through GetBeamRoot.

#include "platform/base/Types.h"

class CKnuteOpplKBElem;
class CObject;
class CStavVnElem;
class CTGeomVnRec;
class CVnDataSource;

class CBeamRoot {
 public:
  // Modes of the input check: 0 everything with messages, 2 everything
  // silently, else one group (the index modes only the record at the index).
  static constexpr int kCheckAll = 0;
  static constexpr int kCheckAllSilently = 2;
  static constexpr int kCheckMaterial = 11;
  static constexpr int kCheckMainGeometry = 14;
  static constexpr int kCheckGeometries = 17;
  static constexpr int kCheckGeometryAt = 20;
  static constexpr int kCheckLoadCases = 29;
  static constexpr int kCheckLoadCaseAt = 32;
  static constexpr int kCheckCombinations = 35;
  static constexpr int kCheckCombinationAt = 38;

  virtual ~CBeamRoot() = default;

  // --- Input check and solution --------------------------------------------------
  virtual BOOL CheckInput(int mode, int index) = 0;
  virtual void ReportMatrixError(int code) = 0;

  // --- The standard geometry -------------------------------------------------------
  virtual CTGeomVnRec* GetStandardGeometry() = 0;
  virtual void ClearOtherStandardGeometries(CTGeomVnRec* geometry) = 0;
  virtual void ApplyStandardGeometryToSpan(int spanIndex) = 0;
  // The span at the index gets the geometry (none: nothing changes).
  virtual void ApplyGeometryToSpan(int spanIndex, CTGeomVnRec* geometry) = 0;

  // --- Topology ----------------------------------------------------------------------
  virtual void UpdateNodePositions(CStavVnElem* span, DWORD flags) = 0;
  virtual void OnSpanInserted(CStavVnElem* span, DWORD flags) = 0;
  virtual void OnSpanRemoved(CStavVnElem* span, DWORD flags) = 0;
  virtual void OnNodeInserted(CKnuteOpplKBElem* node, DWORD flags) = 0;
  virtual void OnNodeRemoved(CKnuteOpplKBElem* node, DWORD flags) = 0;
  // A support was set inside the span, `cut` mm from its start, and
  // `beyond` is the new span from there to the span's old end.
  virtual void OnSpanCut(CStavVnElem* span, CStavVnElem* beyond, double cut) = 0;
  virtual BOOL IsUpdatingPositions() const = 0;
  // While spans are replaced, removed or given their lengths in one pass
  // (a paste of the main geometry, a deletion of many spans), the supports'
  // positions are written once when the pass has ended, from the first
  // span, not after each span: holds nest, the last release writes them
  // (unless told not to, as when the pass failed and is rolled back).
  virtual void HoldNodePositions() = 0;
  virtual void ReleaseNodePositions(DWORD flags, BOOL apply) = 0;
};

// Holds the supports' positions of the beam while it lives. Release writes
// them; a hold that ends without (an exception) lets go without writing.
class CNodePositionsHold {
 public:
  explicit CNodePositionsHold(CBeamRoot* root) : m_pRoot(root) {
    if (m_pRoot) m_pRoot->HoldNodePositions();
  }
  ~CNodePositionsHold() {
    if (m_pRoot) m_pRoot->ReleaseNodePositions(0, FALSE);
  }
  CNodePositionsHold(const CNodePositionsHold&) = delete;
  CNodePositionsHold& operator=(const CNodePositionsHold&) = delete;

  void Release(DWORD flags) {
    CBeamRoot* root = m_pRoot;
    m_pRoot = nullptr;
    if (root) root->ReleaseNodePositions(flags, TRUE);
  }

 private:
  CBeamRoot* m_pRoot;
};

// The object as the run record of a beam, or none.
CBeamRoot* AsBeamRoot(CObject* object);
// The beam run record of a data source's document, or none.
CBeamRoot* GetBeamRoot(CVnDataSource* source);
