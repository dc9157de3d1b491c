#pragma once
// The words of a printed PDF file with their boxes on the page, as
// `pdftotext -bbox` finds them, and the check that a report keeps its words
// between the page's margins.

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "framework/output/tests/PlayerTestSupport.h"

struct PdfWord {
  int page = 0;  // from 1
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points
  std::string text;
};

struct PdfWords {
  double pageWidth = 0, pageHeight = 0;  // points, of the first page
  int pages = 0;
  std::vector<PdfWord> words;
};

inline constexpr double kPointsPerMm = 72.0 / 25.4;

inline PdfWords ReadPdfWords(const std::string& pdf) {
  PdfWords out;
  const std::string html = CommandOutput("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
  static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
  static const std::regex word(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
  size_t at = 0;
  std::vector<size_t> pageStarts;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), page); it != std::sregex_iterator(); ++it) {
    if (pageStarts.empty()) {
      out.pageWidth = std::stod((*it)[1]);
      out.pageHeight = std::stod((*it)[2]);
    }
    pageStarts.push_back(static_cast<size_t>(it->position()));
  }
  out.pages = static_cast<int>(pageStarts.size());
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
    PdfWord w;
    const size_t position = static_cast<size_t>(it->position());
    while (at < pageStarts.size() && pageStarts[at] < position) ++at;
    w.page = static_cast<int>(at);
    w.xMin = std::stod((*it)[1]);
    w.yMin = std::stod((*it)[2]);
    w.xMax = std::stod((*it)[3]);
    w.yMax = std::stod((*it)[4]);
    w.text = (*it)[5];
    out.words.push_back(w);
  }
  return out;
}

// The words that reach left of the left margin or right of the right
// margin (millimetres) by more than the slack, one line each.
inline std::vector<std::string> WordsOutsideMargins(const PdfWords& pdf, double leftMm, double rightMm,
                                                    double slackMm = 1.0) {
  std::vector<std::string> outside;
  const double left = (leftMm - slackMm) * kPointsPerMm;
  const double right = pdf.pageWidth - (rightMm - slackMm) * kPointsPerMm;
  for (const PdfWord& w : pdf.words) {
    if (w.xMin >= left && w.xMax <= right) continue;
    char line[200];
    std::snprintf(line, sizeof line, "page %d: '%s' from %.1f to %.1f mm", w.page, w.text.c_str(),
                  w.xMin / kPointsPerMm, w.xMax / kPointsPerMm);
    outside.push_back(line);
  }
  return outside;
}

// The first word whose text is the given one, or none.
inline const PdfWord* FindPdfWord(const PdfWords& pdf, const std::string& text) {
  for (const PdfWord& w : pdf.words)
    if (w.text == text) return &w;
  return nullptr;
}
