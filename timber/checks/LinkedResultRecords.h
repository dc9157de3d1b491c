#pragma once
// Helpers of the timber records that keep their results in a record of a
// sibling list of their element (a member's capacity record and its result
// in list 793, a section point's force record and its result in list 792):
// the two records point to each other, a new record makes its result and a
// removed record takes its result along.

class CVnRecord;
class CVnRecordList;

// Appends a result to the list and links it with the record: the record's
// column resultColumn points to the result, the result's backColumn to the
// record. Nothing without a list.
void AppendLinkedResult(CVnRecord* record, int resultColumn, CVnRecordList* results, int backColumn);
// Removes the result from the list that holds it; nothing for none.
void RemoveLinkedResult(CVnRecord* result);
// The record at a stored index of the list; none for a negative index or no
// list.
CVnRecord* RecordAtStoredIndex(CVnRecordList* list, int storedIndex);
