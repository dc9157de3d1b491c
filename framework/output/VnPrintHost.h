#pragma once
// What the print view asks of the window it prints for (the program's main
// frame): the print options, and the print stream of a document. The main
// frame (framework/ui) answers; the print view finds it as the application's
// main window.

#include <memory>

#include "platform/base/Types.h"

class CDocument;
class CVnPrintFile;

class CVnPrintHost {
 public:
  virtual ~CVnPrintHost() = default;

  // The print options of the next printout; FALSE cancels printing.
  virtual BOOL GetPrintOptions(int& options) = 0;
  // The document's whole report as a closed (rewound) print stream. FALSE,
  // or TRUE with no stream, means no printout (the builder reports its own
  // errors).
  virtual BOOL BuildPrintFile(CDocument* pDocument, std::unique_ptr<CVnPrintFile>& printFile) = 0;
};
