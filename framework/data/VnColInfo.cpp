/*
 * Base answers for a column without limits: parsing changes nothing, both texts are empty.
 */
#include "framework/data/VnColInfo.h"

IMPLEMENT_DYNAMIC(CVnColInfo, CObject)

void CVnColInfo::ParseLimits(const std::string&) {}

void CVnColInfo::FormatLimits(std::string& text) const { text.clear(); }

std::string CVnColInfo::GetFormat() const { return std::string(); }
