#pragma once
// What was set for each span of a beam whose span records a paste of the
// main geometry replaces: the pasted span of a number stands for the span
// of that number, as it takes over its loads, and takes its settings too
// (CSpanSettings). Kept by value before the spans go, given afterwards to
// the spans that have a number the old beam had; a span beyond them stays
// as new.

#include <functional>
#include <vector>

#include "beam/statics/model/SpanSettings.h"

class CVnRecord;
class CVnRecordList;

class CKeptSpanSettings {
 public:
  // A cell the paste wrote into the span of the index from its stream: the
  // paste's value stands.
  using Pasted = std::function<bool(int span, CVnRecord* record, int column)>;

  // Keeps the settings of every span of the list.
  explicit CKeptSpanSettings(CVnRecordList* spans);
  ~CKeptSpanSettings();
  CKeptSpanSettings(const CKeptSpanSettings&) = delete;
  CKeptSpanSettings& operator=(const CKeptSpanSettings&) = delete;

  // After the replacement: span i of the list takes what span i had, each
  // change an edit with undo, but for the cells the paste wrote.
  void GiveBack(const Pasted& pasted);

 private:
  CVnRecordList* m_pSpans;
  std::vector<CSpanSettings> m_spans;
};
