#pragma once
// Clipboard formats and plain text. A format registered by name ("CF_VN_
// DATAGROUP") gets a number from 0xC000 up (the same number for the same name,
// whatever its case) and travels as the MIME type "application/x-qvint-" +
// the name in lower-case ASCII with every other character as "-". The data of
// such a format is a byte stream; text is UTF-8 in memory.

#include <string>
#include <string_view>

#include "platform/base/Types.h"

inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_UNICODETEXT = 13;

// The number of a named format (0 for an empty name).
UINT RegisterClipboardFormat(std::string_view name);
// The name of a registered format, empty for other numbers.
std::string GetClipboardFormatName(UINT format);
// The MIME type a format travels as ("text/plain" for text), empty when unknown.
std::string ClipboardMimeType(UINT format);
// The MIME type of a format name.
std::string ClipboardMimeTypeForName(std::string_view name);

BOOL IsClipboardFormatAvailable(UINT format);
// Replaces the clipboard's contents with the text; its CR LF line ends
// become the desktop's LF.
BOOL SetClipboardText(const std::string& text);
// The clipboard's text (empty when it has none), its lines ending with CR LF
// as the programs expect, whether the desktop gave LF or CR LF.
std::string GetClipboardText();
