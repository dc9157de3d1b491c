#pragma once
// The one process-wide list of records that were taken out of their lists
// without being deleted, because something may still refer to them during the
// current message (a record replaced by a record of another type when no undo
// item took it over). The list owns them: PurgeDeletedRecords prepares and
// deletes them whenever the application is idle, and at exit.

#include "platform/base/ObList.h"

class CVnDocument;
class CVnRecord;

class CVnDeletedRecords : public CObList {
 public:
  CVnDeletedRecords() = default;
  // Purges what is left.
  ~CVnDeletedRecords() override;

  // Takes the record over.
  void AddRecord(CVnRecord* record);
  // Prepares and deletes every record (those added meanwhile too).
  void Purge();
  // Prepares and deletes the records of one document, which is going away.
  void PurgeDocument(const CVnDocument* document);
};

// The process-wide list.
CVnDeletedRecords& GetDeletedRecords();

// Prepares and deletes every record of the process-wide list and empties it;
// the application calls it when idle.
void PurgeDeletedRecords();
