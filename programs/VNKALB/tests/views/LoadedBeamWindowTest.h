#pragma once
// The fixture of the view tests that change the spans of a timber beam
// with loads of every type on them, in the window of a new design
// document: spans in GL32h of the standard section 115x450, the second
// span of 140x405, the computed self-weight, and the load cases "Snø" and
// "Vind" with the loads of a table on the spans there are; the whole model
// as text, keys and the questions' answers.

#include <string>
#include <vector>

#include "beam/statics/loads/EnkLastVnRec.h"
#include "platform/base/MessageSink.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

class CKnuteOpplKBAlfaView;
class CLastKBRec;
class CStavVnElem;
class CVnRecordList;

namespace loaded_beam {

constexpr int kUniform = CEnkLastVnRec::kUniform;
constexpr int kPoint = CEnkLastVnRec::kPoint;
constexpr int kMoment = CEnkLastVnRec::kMoment;
constexpr int kTrapezoid = CEnkLastVnRec::kTrapezoid;

// The question asked when the loads of a span lose it.
constexpr UINT kSpanHasLoads = 2577;

// One load of the beam: its case ("Snø" 0, "Vind" 1), its type and values
// as typed on its span, and by hand the stretch of the beam it loads (mm
// from the beam's start; a point or a moment where it stands).
struct PlacedLoad {
  int loadCase;
  int type;
  int span;
  float x1, x2, q1, q2;
  double from, to;
};

// The loads on spans of 6000, 7200 and 4800 mm, which start at 0, 6000
// and 13200; the beam ends at 18000.
extern const std::vector<PlacedLoad> kLoads;

// The table's loads of the case on the spans of a beam of that many.
std::vector<PlacedLoad> TableLoads(int loadCase, int spans);

// A message sink that gives one answer to every question, the default
// button's to the rest, and keeps the texts of them all, while it lives.
class CGivenAnswer : public CMessageSink {
 public:
  explicit CGivenAnswer(int answer);
  ~CGivenAnswer() override;
  CGivenAnswer(const CGivenAnswer&) = delete;
  CGivenAnswer& operator=(const CGivenAnswer&) = delete;
  int ShowMessageBox(const std::string& text, UINT type, UINT) override;

  std::vector<std::string> m_texts;

 private:
  int m_nAnswer;
  CMessageSink* m_pPrevious;
};

class LoadedBeamWindowTest : public DesignDocumentWindowTest {
 protected:
  // The beam of the spans (mm) in the window of a new design document, its
  // second span's section typed into the span grid of "Hovedgeometri";
  // m_steps the undo steps it took.
  void MakeBeam(const std::vector<double>& lengths);

  CKnuteOpplKBAlfaView* Form();
  CVnRecordList* Bars();
  CVnRecordList* Nodes();
  CStavVnElem* Bar(int i);
  // The name of the span's section, "(none)" without one.
  std::string SectionName(int span);
  // The loads of the case "Snø" (0) or "Vind" (1) in their order.
  std::vector<CEnkLastVnRec*> LoadsOf(int loadCase);
  // The whole model as text: supports, spans with their sections, every
  // load of every case with its span's number (0: none) and its values,
  // and every row of every combination with its load case's number (0:
  // none).
  std::vector<std::string> Model();
  // Ctrl and the key, the commands' states brought up to date first as
  // the idle program does.
  void Key(UINT vk);

  std::vector<CLastKBRec*> m_cases;
  int m_steps = 0;
};

}  // namespace loaded_beam
