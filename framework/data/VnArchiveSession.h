#pragma once
// One reading or writing of a document's record tree through one archive.
//
// A document file is outside input. While a session reads, the archive makes
// only objects of the classes a document holds (records, record lists, back
// references, the platform's object list, and the classes registered with
// AllowDocumentArchiveClass). Every object the archive makes must be taken
// over by exactly one owner: a list takes its records, a record its back
// references (Adopt). A record that a list would take a second time, or that
// would hang below itself, refuses the file at once. When the whole tree is
// read, Finish checks that every record the file made hangs in the run
// record's tree and that every pointer column and every back reference name
// each other exactly, then deletes the platform object lists that carried
// the back references. A read that fails (or is not finished) is abandoned:
// the pointers and back references of every record read are dropped without
// touching their targets, and every object no owner took is deleted; the run
// record, whose tree is then inert, is for its document to delete.
//
// While a session writes, it remembers the index of each record in its list,
// so that a pointer column does not walk a list to learn its target's index.
//
// Objects of an allowed class other than records and lists that a reader
// keeps must be adopted by that reader; otherwise they count as left over.

#include <memory>
#include <unordered_set>

#include "platform/base/AddressMap.h"
#include "platform/base/Object.h"

class CArchive;
class CVnDataSource;
class CVnRecord;
class CVnRecordList;

class CVnArchiveSession {
 public:
  // A session over the archive (loading or storing) for the tree of root.
  CVnArchiveSession(CArchive& ar, CVnRecord* root);
  // A loading session that was not finished is abandoned here.
  ~CVnArchiveSession();
  CVnArchiveSession(const CVnArchiveSession&) = delete;
  CVnArchiveSession& operator=(const CVnArchiveSession&) = delete;

  // The session of the archive, or none.
  static CVnArchiveSession* Find(const CArchive& ar);

  // --- Writing ------------------------------------------------------------------
  // The record's index in its owning list (0 without a list).
  int GetIndexInList(const CVnRecord* record);

  // --- Reading ------------------------------------------------------------------
  // The object has an owner now (a record has one once it has its owning
  // list: adopting it notes nothing more).
  void Adopt(const CObject* object);
  BOOL IsAdopted(const CObject* object) const;
  // Checks the tree that was read and deletes what only carried the file's
  // form; raises the archive exception of a wrong form (bad index) when the
  // tree is not sound: the file is damaged (the session is then abandoned
  // by its destructor).
  void Finish();

  // Classes below this one may appear in document files (besides records,
  // lists, back references and the platform's object list).
  static void AllowDocumentArchiveClass(const CRuntimeClass* base);
  static bool IsDocumentArchiveClass(const CRuntimeClass* cls);

 private:
  void Abandon() noexcept;
  void CheckTree();

  CArchive& m_archive;
  CVnRecord* m_pRoot;
  BOOL m_bFinished = FALSE;
  std::unordered_set<const CObject*> m_adopted;
  // Writing: the index of every record of the lists met so far, and those
  // lists.
  CAddressMap<int> m_indexes;
  CAddressMap<bool> m_indexedLists;
};

// A record or list refuses the file being read (its load flags answered
// FALSE): the archive exception of a bad schema ends the load. The document's
// load-failure report says why: for a file newer than the program, that it
// was made by a newer version (27372).
[[noreturn]] void RefuseRecordFile(CVnDataSource* source);

// The load flags of the archive's document (0 without a document); FALSE
// when the document refuses the file.
BOOL GetDocumentArchiveFlags(const CArchive& ar, DWORD& flags);
