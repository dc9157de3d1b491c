#pragma once
// English words left in what a window shows a user: every text the
// programs and the toolkit's own dialogs show is Norwegian. Words that are
// Norwegian as well ("Type", "type", "Start", "Standard", "Material") are
// not listed.

#include <regex>
#include <string>
#include <vector>

inline const std::regex& EnglishWords() {
  static const std::regex words(
      "\\b(Look|File|Files|Name|Date|Modified|Size|Open|Save|Cancel|Print|Options|Output|Properties|"
      "Printer|Location|Preview|Copies|Pages|Page|Range|Current|Selection|Collate|Reverse|Color|Grayscale|"
      "Double|Sided|Binding|Folder|Directory|Back|Forward|Parent|Create|New|List|View|Detail|Sidebar|"
      "Places|Computer|Paper|Orientation|Portrait|Landscape|Margins|Layout|Width|Height|Custom|Job|"
      "Scheduled|Billing|Priority|Banner|Advanced|Odd|Even|All|Local|Write|Delete|Rename|Show|Hidden|"
      "Remove|Recent|Help|Yes|Close|Apply|Envelope|Points|Inches|Millimeters|Source|Order|Sheet|"
      "Immediately|Hold|Details|Please|verify|found|exists|directory|file|"
      "Untitled|Error|Warning|Edit|Window|Undo|Redo|Paste|Exit|About|Ready)\\b");
  return words;
}

// The texts that hold an English word.
inline std::vector<std::string> EnglishIn(const std::vector<std::string>& texts) {
  std::vector<std::string> english;
  for (const std::string& text : texts) {
    if (std::regex_search(text, EnglishWords())) english.push_back(text);
  }
  return english;
}
