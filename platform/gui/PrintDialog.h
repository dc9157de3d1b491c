#pragma once
// The print dialog: the printer, the page range and the number of copies. Its
// printer becomes the device context of the print job.

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Types.h"

class CPrinterDC;
class CWnd;
class QPrinter;

inline constexpr DWORD PD_ALLPAGES = 0x0000;
inline constexpr DWORD PD_SELECTION = 0x0001;
inline constexpr DWORD PD_PAGENUMS = 0x0002;
inline constexpr DWORD PD_NOSELECTION = 0x0004;
inline constexpr DWORD PD_NOPAGENUMS = 0x0008;
inline constexpr DWORD PD_RETURNDEFAULT = 0x0400;

struct PRINTDLG {
  DWORD Flags = PD_ALLPAGES | PD_NOSELECTION;
  UINT nFromPage = 1;
  UINT nToPage = 0xFFFF;
  UINT nMinPage = 1;
  UINT nMaxPage = 0xFFFF;
  UINT nCopies = 1;
};

class CPrintDialog {
 public:
  // With bPrintSetupOnly the dialog is the print set-up: the printer, its
  // paper size and the orientation, which the program keeps for the rest of
  // the session; printing (GetDefaults, and the print dialog's first choice)
  // then uses that printer instead of the desktop's default.
  explicit CPrintDialog(BOOL bPrintSetupOnly = FALSE, CWnd* pParentWnd = nullptr);
  ~CPrintDialog();

  PRINTDLG m_pd;
  // The help id (F1 in the dialog): the print set-up's or the print
  // dialog's (CommandIds.h).
  UINT m_nIDHelp;

  // Shows the dialog; IDOK or IDCANCEL.
  int DoModal();
  // Chooses the printer without asking: the one of the print set-up, else the
  // default printer; FALSE when there is none.
  BOOL GetDefaults();
  BOOL IsSetupOnly() const;
  // Prints into a PDF file instead of a printer.
  void SetPdfOutput(const std::string& path);
  // The document printed (its file's path, empty before it has one, and its
  // title): the file a print to a file is offered is the document's own
  // name with ".pdf" in the document's folder (an untitled document's
  // title with ".pdf", in the folder printed to last, else the home
  // folder). Without a document the file printed to last is offered.
  void SetDocumentFile(const std::string& documentPath, const std::string& title);
  // The file the dialog offers, or prints to once chosen (empty: none).
  std::string GetOutputFileName() const;
  BOOL PrintAll() const { return (m_pd.Flags & (PD_PAGENUMS | PD_SELECTION)) == 0; }
  BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
  int GetFromPage() const { return static_cast<int>(m_pd.nFromPage); }
  int GetToPage() const { return static_cast<int>(m_pd.nToPage); }
  std::string GetDeviceName() const;
  // The device context of the chosen printer (null before a choice).
  std::unique_ptr<CPrinterDC> CreatePrinterDC();
  QPrinter* GetPrinter() const;
  // The device context of the file printer (PDF) that the print dialog
  // offers when no printer is chosen, with the session's orientation: the
  // page a preview shows when there is no printer, so that the preview and
  // the printed file lay the report out alike.
  static std::unique_ptr<CPrinterDC> CreateFilePrinterDC();

  // Tests: answers instead of the user (may choose PDF output and a page
  // range; returns IDOK or IDCANCEL). Null restores the dialog.
  using Responder = std::function<int(CPrintDialog&)>;
  static void SetResponder(Responder responder);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
};
