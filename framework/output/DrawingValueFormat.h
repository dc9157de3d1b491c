#pragma once
// The printf formats of the values that dimension lines and scale lines write.
// Such a format travels inside print streams, so it is outside input to the
// code that applies it: only a format with at most one floating conversion
// (f, F, e, E, g or G; flags "-+ #0"; width up to 40; precision up to 20; an
// optional "l") and any literal text with "%%" is accepted; one without a
// conversion is a label written as it is (the sketches' "h", "b"). The writer refuses
// other formats and the reader rejects them; drawing surfaces apply them
// through FormatDrawingValue.

#include <string>
#include <string_view>

// Longest value text in characters; a longer result is cut.
inline constexpr size_t kMaxDrawingValueText = 40;
inline constexpr int kMaxDrawingValueWidth = 40;
inline constexpr int kMaxDrawingValuePrecision = 20;
// The format of a null or empty format text.
inline constexpr const char* kDefaultDrawingValueFormat = "%.0f";

// TRUE for a format of the form described above.
bool IsValidDrawingValueFormat(std::string_view format);

// The value printed with the format (the default for null or empty), cut to
// kMaxDrawingValueText characters. FALSE, with an empty text, for a format
// that IsValidDrawingValueFormat refuses.
bool FormatDrawingValue(const char* format, double value, std::string& text);
