#pragma once
// The file open and save dialogs. The filter is written the Windows way:
// "Dokument (*.vnf)|*.vnf|Alle filer (*.*)|*.*||". The save dialog adds the
// default extension to a name typed without one and, with
// OFN_OVERWRITEPROMPT, asks before replacing a file (a message box, also
// after a test's responder chose the file); No lets the user choose again.

#include <functional>
#include <string>

#include "platform/base/Types.h"

class CWnd;

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

class CFileDialog {
 public:
  CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr, const char* lpszFileName = nullptr,
              DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* lpszFilter = nullptr,
              CWnd* pParentWnd = nullptr);

  // IDOK with a chosen path, or IDCANCEL.
  int DoModal();
  std::string GetPathName() const { return m_strPathName; }
  std::string GetFileName() const;
  std::string GetFileExt() const;

  BOOL m_bOpenFileDialog;
  DWORD m_dwFlags;
  std::string m_strTitle;
  std::string m_strDefExt;
  std::string m_strFilter;
  std::string m_strInitialDir;
  std::string m_strFileName;  // the proposed name
  // The folder the dialog opens in; empty: the folder of a proposed name
  // with a path, else the one a file dialog visited last.
  int m_nFilterIndex = 1;  // 1-based
  CWnd* m_pParentWnd;
  // The help id (F1 in the dialog): the open or the save dialog's
  // (CommandIds.h).
  UINT m_nIDHelp;

  // Tests: answers instead of the user (sets the path and returns IDOK or
  // IDCANCEL). Null restores the dialog.
  using Responder = std::function<int(CFileDialog&)>;
  static void SetResponder(Responder responder);
  void SetPathName(const std::string& path) { m_strPathName = path; }

 private:
  // The Qt dialog; IDOK with the path chosen.
  int RunDialog();
  std::string m_strPathName;
};

// The user's documents folder (the desktop's documents folder, else the home
// folder): where the save dialog of a document never saved opens.
std::string GetDocumentsDirectory();
