#pragma once
// The root record of every document: the document owns exactly one, and every
// other record hangs below it in lists. It holds the layout of the printed
// report as columns (layout flags, margins, line widths, page numbering,
// heading, footer, first- and last-page texts, signature) and two member
// lists: one font record per text type and one blank-line record per place of
// the report. It answers the document's life events and copies the default
// page settings into a new document. Each program derives its run record
// from it and adds its lists and their record factory.

#include <string>

#include "framework/data/BlankeRecord.h"
#include "framework/data/SkriftRecord.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"

class CProjectIniFile;

class CKjoringRecord : public CVnRecord {
  DECLARE_SERIAL(CKjoringRecord)
  DECLARE_VN_RECORDINFO()

 public:
  enum Column : int {
    kLayoutFlags = 0,
    kTopMargin = 1,
    kBottomMargin = 2,
    kLeftMargin = 3,
    kRightMargin = 4,
    kPenWidth1 = 5,
    kPenWidth2 = 6,
    kPageNoStart = 7,
    kPageNoPrefix = 8,
    kSignature = 9,
    kHeaderDocHeading = 10,
    kFooterText = 11,
    kFirstPageDocHeading = 12,
    kLastPageText = 13,
    kHeaderProjectHeading = 31,
    kFirstPageProjectHeading = 32,
  };
  // Columns 31 and 32 are in files from this format version on.
  static constexpr int kProjectHeadingsVersion = 605;

  CKjoringRecord();
  // A run record that is its document's run record makes the document
  // forget it first.
  ~CKjoringRecord() override;

  // --- Overrides ---------------------------------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  // Both member lists become child lists (not owned), then the record
  // attaches itself with no list (schema, defaults, OnAttached).
  void InitNew() override;
  // The document's flags; below format version 605 also 0x02 (columns 31 and
  // 32 are missing); FALSE for a file newer than the program.
  BOOL GetLoadFlags(DWORD& flags) override;
  BOOL IsColumnInFile(int column) override;
  void OnDelete(BOOL closingOrUndoing) override;

  // --- Life events of the document ------------------------------------------
  virtual void OnNewDocument();
  // Resolves every pointer column of the tree, then the finishing pass.
  virtual void OnDocumentLoaded(const std::string& path);
  virtual void OnDocumentSaved(const std::string& path);
  // Prepares the whole tree for deletion, as a closing document does.
  virtual void OnDocumentClosing();
  // The full name of the design standards.
  virtual void GetStandardText(std::string& text);
  // An addition to titles; empty.
  virtual void GetExtraTitle(std::string& text);
  // Whether the tree just read from a file is one this program writes: the
  // root of its kind, with the lists and records every document of the
  // program holds. The document refuses a file whose tree is not (a valid
  // header followed by zeros reads as empty lists). TRUE.
  virtual BOOL CheckLoadedTree();

  // --- Derived inputs ------------------------------------------------------------
  // Brings the inputs that the program derives from other inputs (a beam's
  // computed self-weight) in line with them; TRUE when something changed.
  // The undo list asks for it at the end of every user action and after
  // every undo and redo, so that what it changes is part of the same step;
  // whatever changes an input needs to tell nobody. Nothing here.
  virtual BOOL AlignDerivedInputs();

  // --- Default page settings ---------------------------------------------------
  // Copies the default page settings (the registry's project settings) into
  // the record: page layout, fonts and blank lines.
  void LoadDefaultPageSettings();
  void ReadPageLayout(const CProjectIniFile& store);
  // Appends the store's fonts, then the built-in defaults up to seven.
  void ReadFonts(const CProjectIniFile& store);
  // Appends seven blank-line records: the store's counts, then the defaults.
  void ReadBlankLines(const CProjectIniFile& store);

  CVnRecordList& GetFonts() { return m_fonts; }
  CVnRecordList& GetBlankLines() { return m_blankLines; }

  // TRUE when the list holds a record and every record of it is of the
  // class (or one derived from it).
  static BOOL HoldsRecordsOf(CVnRecordList* list, const CRuntimeClass* recordClass);

  CVnRecordList m_fonts;       // CSkriftRecord, one per text type
  CVnRecordList m_blankLines;  // CBlankeRecord, one per place
  LONG m_nLayoutFlags = 0;
  float m_fTopMargin = 0.0f;
  float m_fBottomMargin = 0.0f;
  float m_fLeftMargin = 0.0f;
  float m_fRightMargin = 0.0f;
  float m_fPenWidth1 = 0.0f;
  float m_fPenWidth2 = 0.0f;
  int m_nPageNoStart = 0;
  std::string m_strPageNoPrefix;
  std::string m_strSignature;
  std::string m_strHeaderDocHeading;
  std::string m_strFooterText;
  std::string m_strFirstPageDocHeading;
  std::string m_strLastPageText;
  std::string m_strHeaderProjectHeading;
  std::string m_strFirstPageProjectHeading;
};
