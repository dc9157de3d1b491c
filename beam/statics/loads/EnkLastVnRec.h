#pragma once
// The base of a single load on one span of the beam (a record of the lists
// 118 and 151 of a load case): column 0 the load type (0 uniform, 1 point, 2
// moment, 3 trapezoidal; editing it replaces the record by one of the new
// type), 1 the span, 2 and 3 two values stored with the load and not used by
// the statics, 4 x1 the distance of the load from the left end of the span
// (mm), 5 x2 the extent of the loaded stretch (mm), 6 intensity 1 (kN/m, kN
// or kNm) and 7 intensity 2 (kN/m at the right edge of a trapezoid).
//
// Every load knows what it contributes to the statics of its span: the
// restraint forces at the two span ends (end terms, 2 x 3: per end the end
// moment in N mm, the end shear in N and 0) and its own share of the moment
// and shear at a section at x (section terms, 1 x 3). Which end terms apply
// follows from the span's packed end codes (start code + 256 x end code): a
// span held at both ends (both codes non-zero) takes the terms of a span
// fixed at both ends; a cantilever whose free end is the end (end code 0) or
// the start (start code 0) takes those of the cantilever, on its held end
// only. Inside the statics an intensity of q kN/m is q N/mm, a point load of
// P kN is 1000 P N and a moment of M kNm is 1e6 M N mm.

#include <initializer_list>
#include <vector>

#include "framework/data/VnRecord.h"

class CStavVnElem;
class CVnEndKreftRec;
class CVnMatrise;
struct CLoadPart;

class CEnkLastVnRec : public CVnRecord {
  DECLARE_SERIAL(CEnkLastVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColType = 0;
  static constexpr int kColSpan = 1;
  static constexpr int kColValue2 = 2;
  static constexpr int kColValue3 = 3;
  static constexpr int kColDistance = 4;
  static constexpr int kColExtent = 5;
  static constexpr int kColIntensity1 = 6;
  static constexpr int kColIntensity2 = 7;

  // Load types.
  static constexpr int kUniform = 0;
  static constexpr int kPoint = 1;
  static constexpr int kMoment = 2;
  static constexpr int kTrapezoid = 3;
  // "Jevn last", "Punktlast", "Momentlast", "Trapeslast".
  static constexpr UINT kTypeTextBase = 1127;

  // The record type under which the run record declares the columns.
  static constexpr int kRecordType = 118;

  // Messages of the load checks.
  static constexpr UINT kSpanDeleted = 1810;
  static constexpr UINT kOutsideSpan = 1811;
  static constexpr UINT kPastBeamEnd = 1812;

  // The three cases of a span's ends.
  enum SupportCase { kRestrained, kFreeEnd, kFreeStart };
  static SupportCase GetSupportCase(int codes);

  CEnkLastVnRec();
  ~CEnkLastVnRec() override;

  // --- Overrides of records ---------------------------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  // A new load takes its class's type.
  void OnAttached(BOOL loadingOrUndoing) override;
  // Column 1: the span at the stored index of the span list.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  // --- Operations of single loads ---------------------------------------------------
  // Adds the end terms to the span's end-force record of the load case. 1.
  virtual int AddEndTerms(int codes, double length, CVnEndKreftRec* endForces);
  // Adds the section terms at x to the section's result record of the load
  // case. 1.
  virtual int AddSectionTerms(int codes, double length, double x, CVnRecord* sectionResult);
  // The reduction of the shear near the supports: the sections of this beam
  // supply no reduction height, so no load adds anything. 1.
  virtual int AddShearReductionTerms(int codes, double length, double x, CVnRecord* sectionResult);
  // Cuts a load that runs past the end of its span (of the length) into parts
  // in the load case's list 151; the first part's position there, or none
  // when the load lies on its span.
  virtual int SplitAtSpanEnd(double length, POSITION& firstPart, BOOL firstCall);
  // 0, or the message of the first check that fails.
  virtual UINT Check();
  // The checks of the load's place on a span that starts spanStart mm from
  // the beam's start and is spanLength long, in a beam that ends at
  // beamEnd: 0, or the message of the first that fails (1811: the span is
  // shorter than x1). Check asks it of the load's own span; a paste that
  // gives the beam new spans asks it of the span that comes.
  virtual UINT CheckPlace(double spanStart, double spanLength, double beamEnd);

  // The values the terms are computed from: x1, x2 and the two intensities
  // (the load's own, or those of a part of it on another span).
  struct Values {
    float distance = 0.0f;
    float extent = 0.0f;
    float intensity1 = 0.0f;
    float intensity2 = 0.0f;
  };
  Values GetValues() const { return {m_fDistance, m_fExtent, m_fIntensity1, m_fIntensity2}; }

  // The terms of the load's own values: FALSE, the matrix untouched, when
  // the load adds none. The end terms are 2 x 3, the section terms 1 x 3.
  BOOL GetEndTerms(int codes, double length, CVnMatrise& terms);
  BOOL GetSectionTerms(int codes, double length, double x, CVnMatrise& terms);
  // The same terms of the load's kind for the values given.
  virtual BOOL GetEndTermsOf(const Values& values, int codes, double length, CVnMatrise& terms);
  virtual BOOL GetSectionTermsOf(const Values& values, int codes, double length, double x, CVnMatrise& terms);
  // The parts in which the statics take the values of this load on the span
  // of the index (the spans' lengths given in order): the values as they
  // are here; a load that runs past the end of its span is cut into parts
  // on the spans it reaches (SplitAtSpanEnd). With isPart the values are a
  // part already, which moves on to the next span when it starts past the
  // end of its own.
  virtual void SplitValues(const Values& values, int span, BOOL isPart, const std::vector<double>& lengths,
                           std::vector<CLoadPart>& parts);

  // --- Keeping the load where it stands when the spans change -----------------------
  // The load onto another span, at the same place on the beam: the span
  // starts `offset` mm before the start of the load's own span (after it
  // when negative).
  virtual void MoveOntoSpan(CStavVnElem* span, double offset);
  // The load's span was cut `cut` mm from its start, and the part beyond
  // the cut is now the span `beyond`: a load that starts there moves onto
  // it.
  virtual void FollowSpanCut(CStavVnElem* beyond, double cut);

  CStavVnElem* GetSpan();
  int GetClassType() const { return m_nClassType; }
  double GetDistance() const { return m_fDistance; }
  double GetExtent() const { return m_fExtent; }
  double GetIntensity1() const { return m_fIntensity1; }
  double GetIntensity2() const { return m_fIntensity2; }

 protected:
  explicit CEnkLastVnRec(int classType);

  // Sets the columns to 0 by edits with undo (when a load of another type
  // hands its values over).
  void ZeroColumns(std::initializer_list<int> columns);
  // 1810 without a span, 0 otherwise.
  UINT CheckSpan();
  // The checks of the place on the load's span (CheckPlace); 0 without a
  // span.
  UINT CheckOnSpan();

  int m_nClassType;
  int m_nType;
  CVnRecordPtr m_span;
  int m_nValue2 = 1;
  int m_nValue3 = 1;
  float m_fDistance = 0.0f;
  float m_fExtent = 0.0f;
  float m_fIntensity1 = 0.0f;
  float m_fIntensity2 = 0.0f;
};
