#pragma once
// The data ids of the lists that the run record of a beam owns, and how a
// record of the beam reaches them: through the run record's generic
// child-list access, so that the records of the model need not know the run
// record's class.

class CObject;
class CTekKjoringRec;
class CVnDataSource;
class CVnRecord;
class CVnRecordList;

namespace BeamListIds {

inline constexpr int kSpans = 111;
inline constexpr int kGeometries = 112;
inline constexpr int kSections = 113;
inline constexpr int kMaterial = 114;
inline constexpr int kNodes = 115;
inline constexpr int kLoadCases = 117;
inline constexpr int kSingleLoads = 118;
inline constexpr int kCombinations = 119;
inline constexpr int kCombinationRows = 120;
inline constexpr int kCalculation = 1211;
inline constexpr int kPrintout = 1212;
inline constexpr int kColumns = 1235;
inline constexpr int kWorkLoadCases = 1261;
inline constexpr int kWorkCombinations = 1262;

}  // namespace BeamListIds

// The object as a technical run record (a beam's, or the cross-section
// program's, whose member is a bar of the beam model), or none. Its technical
// operations (list and administrator factories, the bookkeeping of load
// cases and combinations, the result passes) are those of the run-record
// base.
CTekKjoringRec* AsBeamRunRecord(CObject* object);
// The beam run record of a data source's document, or none.
CTekKjoringRec* GetBeamRunRecord(CVnDataSource* source);

// The list of the data id of the beam run record of the source's document;
// none when the document has no beam run record.
CVnRecordList* GetBeamList(CVnDataSource* source, int dataId);
// The list of the data id when the object is a beam run record itself (the
// owner a grid is bound to); none otherwise.
CVnRecordList* GetRunRecordList(CObject* root, int dataId);
// The record at the stored index of a list of the document's run record;
// none for index -1 or a missing list.
CVnRecord* ResolveRootListIndex(CVnDataSource* source, int dataId, int storedIndex);
