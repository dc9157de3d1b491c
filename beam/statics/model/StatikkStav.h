#pragma once
// The statics object of a span: the start and end point of the span from its
// nodes, and the operations through which the statics builds the span's
// stiffness, deflections and displacement summary and checks its data. The
// base answers neutrally; the continuous-beam object fills them.

#include "beam/statics/model/StatikkObject.h"

class CStavVnElem;
class CVnRecordList;

class CStatikkStav : public CStatikkObject {
  DECLARE_SERIAL(CStatikkStav)
  DECLARE_VN_RECORDINFO()

 public:
  CStatikkStav();
  ~CStatikkStav() override;

  // The coordinates of the owning span's start (end) node; FALSE without a
  // node.
  virtual BOOL GetStartPoint(double& x, double& y, double& z);
  virtual BOOL GetEndPoint(double& x, double& y, double& z);
  virtual int StaticsQuery3();
  virtual int StaticsQuery4();
  // Runs after the span generated its section points; nothing here.
  virtual void OnSectionsGenerated(CStavVnElem* span);
  // Builds the span's stiffness record; 0 here.
  virtual int BuildStiffness(CStavVnElem* span, CVnRecordList* stiffnessList, int flag);
  // The serviceability deflections of the span; 0 here.
  virtual int SolveSpanDeflections(CStavVnElem* span, CVnRecord* combination, int all);
  // The span's displacement summary; 0 here.
  virtual int SolveSpanDisplacements(CStavVnElem* span, CVnRecord* combination, int all);
  virtual int StaticsQuery9();
  virtual int StaticsQuery10();
  virtual CObject* StaticsObject11();
  virtual CObject* StaticsObject12();
  // 0 when the span's data is complete, else a message id.
  virtual UINT CheckData(CStavVnElem* span);
  virtual CObject* StaticsObject14();

 protected:
  // The span that owns the object.
  CStavVnElem* GetSpan() const;
};
