#pragma once
// The document as the data model sees it: its format version, its modified
// flag, and the broadcast through which it tells all its views of a change.
// The header, the file and the views themselves belong to the document layer
// built on the platform's document, which derives from this class; until
// then the broadcasts reach no view.

#include "platform/base/Object.h"

class CVnDocument : public CObject {
  DECLARE_DYNAMIC(CVnDocument)

 public:
  // The format version the programs write.
  static constexpr int kCurrentFormatVersion = 622;

  CVnDocument() = default;
  ~CVnDocument() override = default;

  BOOL IsModified() const { return m_bModified; }
  void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

  // The format version of the document: while a file is read, the file's.
  int GetFormatVersion() const { return m_nFormatVersion; }
  void SetFormatVersion(int version) { m_nFormatVersion = version; }
  void SetCurrentFormatVersion() { m_nFormatVersion = kCurrentFormatVersion; }
  // The load flags every record of the file starts from: 0x01 for format
  // version 0 (16-bit integers). FALSE refuses the file.
  virtual BOOL GetArchiveFlags(DWORD& flags);

  // Sends a window message to the window of every view of the document in
  // view-list order, skipping the one given; the last answer.
  virtual LRESULT SendMessageToViews(UINT message, WPARAM wParam, LPARAM lParam,
                                     CObject* exceptView = nullptr);
  // Updates every view but the sender with a hint.
  virtual void UpdateAllViews(CObject* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

 private:
  BOOL m_bModified = FALSE;
  int m_nFormatVersion = kCurrentFormatVersion;
};
