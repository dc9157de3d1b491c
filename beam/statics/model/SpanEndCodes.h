#pragma once
// A span's end codes in one number (CStavVnElem::GetEndCodes): the degree-
// of-freedom code of its start node in the low byte, its end node's in the
// next. A code of 0 is a free (cantilever) end.

constexpr int MakeEndCodes(int startCode, int endCode) { return (startCode & 0xFF) + 256 * (endCode & 0xFF); }
constexpr int StartCode(int codes) { return codes & 0xFF; }
constexpr int EndCode(int codes) { return (codes >> 8) & 0xFF; }
// The span is a cantilever: one of its ends is free.
constexpr bool IsCantilever(int codes) { return StartCode(codes) == 0 || EndCode(codes) == 0; }
