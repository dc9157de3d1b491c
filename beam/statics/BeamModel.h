#pragma once
// The beam model as its windows see it: the lists of the beam by their data
// ids (BeamListIds.h), the run record as the record that grids and forms
// bind to, the beam kind and what it brings (the timber design, the
// cracking checks), whether ultimate or serviceability combinations exist,
// and the calculation state of the document and of the run under way.
// Beside these, what the section grids offer and the beam figure shows of a
// span's section.
//
// The views, dialogs and figures of a beam, and the records of a beam
// program that ask no more than this, depend on this face rather than on
// the run record's class. The continuous-beam run record implements it; a
// window finds it through GetBeamModel (a beam view through
// BeamViews::ModelOf).

#include <utility>
#include <vector>

#include "platform/base/Types.h"

class CCapacityReuse;
class CObject;
class CVnDataSource;
class CVnDrawing;
class CVnRecord;
class CVnRecordList;

class CBeamModel {
 public:
  // Beam kinds: statics only, and the timber design.
  static constexpr int kGeneralBeam = 0;
  static constexpr int kTimberBeam = 4;

  // The calculation state's flags: the statics and the deflections are
  // those of the model as it stands.

  virtual ~CBeamModel() = default;

  // The run record itself: the owner a grid or form binds to, and the
  // source of the model's own views.
  virtual CVnRecord* GetModelRecord() = 0;
  // The list of a data id of BeamListIds, or none.
  virtual CVnRecordList* GetModelList(int dataId) = 0;

  virtual int GetBeamKind() = 0;
  // Whether the model is a design model (its records are the timber ones).
  virtual BOOL IsDesignModel() = 0;
  // Whether the serviceability checks include cracking.
  virtual BOOL HasCrackingChecks() = 0;
  // Whether a combination of the ultimate limit state, or one of the
  // serviceability limit state, exists.
  virtual BOOL HasUlsCombination() = 0;
  virtual BOOL HasSlsCombination() = 0;
  // The calculation flags of the model's document (BeamCalcFlags.h); none
  // without a document.
  virtual DWORD GetCalcState() = 0;
  // What the section points share while the run under way takes their
  // design records again, or none outside such a run.
  virtual CCapacityReuse* GetCapacityReuse() const = 0;

  // The cross-section kinds offered in a grid column: (kind, text id).
  virtual void AddGeometryTypeChoices(std::vector<std::pair<int, UINT>>& choices, int column) = 0;
  // The cross-section kind the beam figure shows for a span, and the
  // drawing of the span's section.
  virtual int GetBarSectionKind(int barIndex) = 0;
  virtual void DrawSpanGeometry(int spanIndex, CVnDrawing* drawing, float x, float y, float size,
                                float width) = 0;
};

// The object as a beam model (a beam's run record), or none.
CBeamModel* AsBeamModel(CObject* object);
// The beam model of a data source's document, or none.
CBeamModel* GetBeamModel(CVnDataSource* source);
