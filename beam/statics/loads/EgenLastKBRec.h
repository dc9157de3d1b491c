#pragma once
// The computed self-weight load case: one uniform load per span whose
// intensity is the weight of the span's cross-section, density (kg/m3, of the
// first material) x area (mm2) x 1e-8 in kN/m. The system keeps its loads
// equal to that weight; the user does not edit them. It remembers the
// density last read (in memory only).

#include "beam/statics/loads/LastKBRec.h"

class CEgenLastKBRec : public CLastKBRec {
  DECLARE_SERIAL(CEgenLastKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  CEgenLastKBRec();
  ~CEgenLastKBRec() override;

  // "ZEBW Lodmar Et Lasttilfelle" with the marker 1 and the case's row.
  CVnClipDataPtr CopyToClipboard() override;
  int IsSelfWeight() override;
  // The case's loads follow the spans by themselves: it asks nothing and
  // lets the span go.
  int ConfirmSpanDeletion(CStavVnElem* bar, BOOL& asked, int& answer) override;

  // Reads the density of the first material; valid when there is a material
  // and its density is above 0.
  virtual void RefreshDensity();
  // The density (read again only while it is not valid); FALSE when it is
  // not valid.
  virtual BOOL GetDensity(double& density);
  // With add, a uniform load of the bar's weight, new unless the bar has
  // its load already (FALSE without geometry or density); without, the
  // removal of the load on the bar (FALSE when there is none).
  virtual BOOL SetBarLoad(CStavVnElem* bar, BOOL add);

  // The self-weight intensity of the bar (kN/m), by the material's density
  // of now; FALSE without geometry or density.
  BOOL GetBarIntensity(CStavVnElem* bar, double& intensity);
  // TRUE when the loads are those RecomputeSelfWeight would make: one
  // uniform load of the weight on every span that has a cross-section, and
  // no other load. Changes nothing.
  BOOL IsInLineWithBars();
  // Makes the loads those, changing no more than differs: the loads on no
  // span of the beam go; a span that has a cross-section (and the material
  // a density) keeps its first uniform load, with the weight of now, and
  // loses any other (a span without a load gets one, at the end); a span
  // without weight loses its loads.
  void AlignWithBars();

 protected:
  // The weight of the bar's section by the density (kN/m); FALSE without a
  // section.
  static BOOL Weigh(CStavVnElem* bar, double density, double& intensity);
  // A new uniform load on the bar, appended (none when the list refused
  // it).
  CVnRecord* AddBarLoad(CStavVnElem* bar);

  DWORD GetLinkFrameFlags() override;

  float m_fDensity = 0.0f;
  BOOL m_bDensityValid = FALSE;
};
