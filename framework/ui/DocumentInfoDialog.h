#pragma once
// The document information dialog (913 "Dokument informasjon"): when the
// document was made and last saved, by whom, its module, language and design
// code (the document's file header), and its editable contents text. OK
// stores the contents (a character the file cannot hold becomes "?", and the
// user is told) and marks the document modified.

#include "framework/ui/forms/VnDialog.h"

class CVnDocument;

class CDocumentInfoDialog : public CVnDialog {
  DECLARE_DYNAMIC(CDocumentInfoDialog)

 public:
  static constexpr UINT IDD = 913;
  static constexpr int kCreatedId = 23225;
  static constexpr int kSavedId = 23226;
  static constexpr int kModuleId = 23224;
  static constexpr int kLanguageId = 23227;
  static constexpr int kNormId = 23228;
  static constexpr int kContentsId = 23222;
  // The longest contents text: the longest the archive writes with its
  // two-byte length.
  static constexpr int kMaxContentsLength = 65533;

  explicit CDocumentInfoDialog(CVnDocument* pDocument);
  ~CDocumentInfoDialog() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
};
