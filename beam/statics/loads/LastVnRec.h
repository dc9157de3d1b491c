#pragma once
// The base of a load case: column 0 the working combination a span-wise
// combination row made for the case (during a statics run), column 1 the
// user load case a working load case was copied from, column 2 the name. A
// new load case is announced to the spans and nodes, which make their result
// records for it; a deleted one is taken away from them.
//
// The case owns its single loads (list 118, in user order), the span parts
// into which a statics pass cuts the trapezoidal loads that run past the end
// of their span (list 151, empty between passes) and its node loads (list
// 125). In a statics run it hands the contributions of its loads to the
// spans (end terms), the section points (section terms) and the support
// nodes (end forces).

#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnRecord.h"

class CEnkLastVnRec;
class CStavVnElem;
class CTGeomVnRec;
struct CLoadPart;

class CLastVnRec : public CVnRecord {
  DECLARE_SERIAL(CLastVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColCombination = 0;
  static constexpr int kColSource = 1;
  static constexpr int kColName = 2;

  // Data ids of the lists.
  static constexpr int kLoads = 118;
  static constexpr int kNodeLoads = 125;
  static constexpr int kSplitParts = 151;

  CLastVnRec();
  ~CLastVnRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  void OnAttached(BOOL loadingOrUndoing) override;
  void OnDelete(BOOL closingOrUndoing) override;
  CVnRecord* ResolvePointer(int column, int storedIndex) override;
  // The lists 118, 151 and 125, in this order.
  void InitNew() override;
  // Lists 118 and 151: the single load of the type (0 uniform, 1 point, 2
  // moment, 3 trapezoidal, any other a uniform load); list 125 a node load.
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;

  // --- Operations of load cases ----------------------------------------------------
  // Asks the bar for section points on both sides of the case's
  // concentrated loads on it; nothing here.
  virtual int AddLoadSections(CStavVnElem* bar, double tolerance, CTGeomVnRec* geometry);
  // Every span's end-force record of the case is zeroed, then every load (or
  // each span part of a load that runs past its span) adds its end terms to
  // its span's record. 1.
  virtual int AddEndTerms();
  // The section points of every span take the span's end forces, then every
  // load (or span part) adds its section terms to each section point of its
  // span. 1.
  virtual int AddSectionTerms();
  // The same walk with the loads' shear reduction. 1.
  virtual int AddShearReductionTerms();
  // Hands each bar's end forces of the case to the support-force records of
  // its start node (row 0) and its end node (row 1); 0 here.
  virtual int AddEndForcesToNodes();
  // The same for any number of end values; with the bars of this beam the
  // three of operation AddEndForcesToNodes. 1.
  virtual int DistributeEndForces();
  // The target case gets copies of the case's loads on the bar, and of the
  // parts on the bar of the trapezoidal loads that run across it, in place
  // of its own; its column 1 becomes this case. 1.
  virtual int CopySpanLoads(CStavVnElem* bar, CLastVnRec* target);
  // The first message of the loads' checks, then of the node loads'; 0 when
  // all pass.
  virtual UINT CheckLoads();

  // The loads as the statics take them, in their order, on the spans given
  // (in list order, with their lengths): each load on its span, a load that
  // runs past the end of its span in its parts on the spans it reaches
  // (CEnkLastVnRec::SplitValues). A load on no span of these has no part.
  void CollectParts(const std::vector<CStavVnElem*>& spans, const std::vector<double>& lengths,
                    std::vector<CLoadPart>& parts);

  CVnRecordList* GetLoads() const { return m_pLoads; }
  CVnRecordList* GetSplitParts() const { return m_pSplitParts; }
  CVnRecordList* GetNodeLoads() const { return m_pNodeLoads; }

 protected:
  // Calls the operation for every load, or for every span part of a load
  // that runs past the end of its span (emptying list 151 after each); the
  // operation gets the part, its bar, the bar's length and end codes.
  template <typename Op>
  void ForEachLoadPart(Op op);
  // The end forces of every bar to its nodes' support-force records with the
  // count and the selector row.
  void BookEndForces(int count, const double* selector);

  CVnRecordPtr m_combination;
  CVnRecordPtr m_source;
  std::string m_strName;

  CVnRecordList* m_pLoads = nullptr;
  CVnRecordList* m_pSplitParts = nullptr;
  CVnRecordList* m_pNodeLoads = nullptr;

 private:
  CVnRecordList* MakeList(int dataId);
};
