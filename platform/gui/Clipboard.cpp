/*
 * Moves data between the program and the desktop by clipboard and by drag, translating between
 * Windows format numbers and MIME types. Registered names sit in one list shared by the process,
 * and both directions rely on it. A data source turns its cached bytes into QMimeData; a data
 * object copies the formats it recognises out of one. A format must therefore be registered before
 * a data object attaches, or its data is passed over. Both text formats share the entry CF_TEXT.
 */
#include "platform/gui/Clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QWidget>
#include <vector>

#include "platform/base/MemFile.h"
#include "platform/gui/OleDataObject.h"
#include "platform/gui/OleDataSource.h"

IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)

namespace {

// Windows numbers registered formats from here. A format's number is this base plus its place in
// the list, so the third name gets 0xC002.
constexpr UINT kFirstRegistered = 0xC000;

// The list is never destroyed, so it can still be used while other statics are torn down. Entries
// may only be appended: moving or removing one would change the numbers already given out.
std::vector<std::string>& Names() {
  static auto* names = new std::vector<std::string>;
  return *names;
}

// Lowers A to Z only, whatever the locale, and leaves UTF-8 bytes as they are.
std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return r;
}

// Null when no QApplication is running, as in a console program; callers then report failure or do
// nothing.
QClipboard* Board() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::clipboard() : nullptr;
}

// The format number of a MIME type, 0 when it is not one of ours.
UINT FormatOfMime(const QString& mime) {
  if (mime == QStringLiteral("text/plain")) return CF_TEXT;
  for (size_t i = 0; i < Names().size(); ++i) {
    if (mime.toStdString() == ClipboardMimeTypeForName(Names()[i]))
      return kFirstRegistered + static_cast<UINT>(i);
  }
  return 0;
}

}  // namespace

// Registering a name again, in any ASCII case, gives the same number, and the first spelling is
// kept. An empty name gives 0.
UINT RegisterClipboardFormat(std::string_view name) {
  if (name.empty()) return 0;
  std::string key = Lower(name);
  auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i) {
    if (Lower(names[i]) == key) return kFirstRegistered + static_cast<UINT>(i);
  }
  names.emplace_back(name);
  return kFirstRegistered + static_cast<UINT>(names.size() - 1);
}

std::string GetClipboardFormatName(UINT format) {
  // The first test must come first: below the base the unsigned subtraction would wrap round.
  if (format < kFirstRegistered || format - kFirstRegistered >= Names().size()) return {};
  return Names()[format - kFirstRegistered];
}

// Letters are lowered, digits kept, and other characters become "-". "Møte 1" gives the ending
// "m-te-1": the first byte of "ø" adds the "-" and its second byte adds nothing.
std::string ClipboardMimeTypeForName(std::string_view name) {
  std::string mime = "application/x-qvint-";
  for (size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (c >= 0x80) {
      // One "-" for each character, however many bytes it takes in UTF-8.
      if ((c & 0xC0) == 0xC0 || i == 0 || (static_cast<unsigned char>(name[i - 1]) & 0x80) == 0) mime += '-';
      continue;
    }
    if (c >= 'A' && c <= 'Z') {
      mime += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      mime += static_cast<char>(c);
    } else {
      mime += '-';
    }
  }
  return mime;
}

// Empty for a number that is not registered, which callers take as a format they cannot exchange.
std::string ClipboardMimeType(UINT format) {
  if (format == CF_TEXT || format == CF_UNICODETEXT) return "text/plain";
  std::string name = GetClipboardFormatName(format);
  return name.empty() ? std::string() : ClipboardMimeTypeForName(name);
}

BOOL IsClipboardFormatAvailable(UINT format) {
  QClipboard* board = Board();
  if (!board) return FALSE;
  const QMimeData* data = board->mimeData();
  if (!data) return FALSE;
  if (format == CF_TEXT || format == CF_UNICODETEXT) return data->hasText();
  std::string mime = ClipboardMimeType(format);
  return !mime.empty() && data->hasFormat(QString::fromStdString(mime));
}

BOOL SetClipboardText(const std::string& text) {
  QClipboard* board = Board();
  if (!board) return FALSE;
  // The desktop's text ends its lines with LF.
  QString q = QString::fromUtf8(text.c_str());
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  board->setText(q);
  return TRUE;
}

std::string GetClipboardText() {
  QClipboard* board = Board();
  if (!board) return std::string();
  // The programs see lines ending with CR LF, whatever the desktop put there.
  QString q = board->text();
  // Going down to LF first keeps an existing CR LF from becoming CR CR LF: "a\r\nb\nc" ends as
  // "a\r\nb\r\nc".
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return q.toStdString();
}

// ---------------------------------------------------------------------------

void COleDataSource::CacheData(UINT format, std::vector<BYTE> bytes) {
  if (format == CF_UNICODETEXT) format = CF_TEXT;
  // Data cached earlier for the same format is replaced.
  m_data[format] = std::move(bytes);
}

void COleDataSource::CacheGlobalData(UINT format, CMemFile& file) { CacheData(format, file.Detach()); }

// The caller gets a new object to hand on; QClipboard and QDrag each take ownership of what they
// are given. Formats without a MIME type are left out.
QMimeData* COleDataSource::CreateMimeData() const {
  auto* mime = new QMimeData;
  for (const auto& [format, bytes] : m_data) {
    if (format == CF_TEXT) {
      mime->setText(QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                                      static_cast<qsizetype>(bytes.size())));
      continue;
    }
    std::string type = ClipboardMimeType(format);
    if (type.empty()) continue;
    mime->setData(QString::fromStdString(type), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                           static_cast<qsizetype>(bytes.size())));
  }
  return mime;
}

namespace {

// Empty until SetDragLoop is called, and Qt then runs the drag itself.
COleDataSource::DragLoop& InstalledDragLoop() {
  static COleDataSource::DragLoop loop;
  return loop;
}

}  // namespace

void COleDataSource::SetDragLoop(DragLoop loop) { InstalledDragLoop() = std::move(loop); }

DWORD COleDataSource::DoDragDrop(DWORD dwEffects, const RECT*) {
  // The answer is cut down to the offered effects, so an installed loop that reports a move when
  // only a copy was offered yields DROPEFFECT_NONE.
  if (InstalledDragLoop()) return InstalledDragLoop()(*this, dwEffects) & dwEffects;
  // QDrag needs a source widget, and without a focused widget or an active window no drag starts.
  QWidget* source = QApplication::focusWidget();
  if (!source) source = QApplication::activeWindow();
  if (!source) return DROPEFFECT_NONE;
  Qt::DropActions actions;
  if (dwEffects & DROPEFFECT_COPY) actions |= Qt::CopyAction;
  if (dwEffects & DROPEFFECT_MOVE) actions |= Qt::MoveAction;
  if (dwEffects & DROPEFFECT_LINK) actions |= Qt::LinkAction;
  // Not deleted here: Qt disposes of the drag object once the drag is over.
  auto* drag = new QDrag(source);
  drag->setMimeData(CreateMimeData());
  // The call returns when the drag has ended. Copy is the proposed action when it is offered,
  // otherwise move.
  const Qt::DropAction done =
      drag->exec(actions, (dwEffects & DROPEFFECT_COPY) ? Qt::CopyAction : Qt::MoveAction);
  switch (done) {
    case Qt::CopyAction:
      return DROPEFFECT_COPY;
    case Qt::MoveAction:
      return DROPEFFECT_MOVE;
    case Qt::LinkAction:
      return DROPEFFECT_LINK;
    default:
      return DROPEFFECT_NONE;
  }
}

void COleDataSource::SetClipboard() {
  if (QClipboard* board = Board()) board->setMimeData(CreateMimeData());
}

// ---------------------------------------------------------------------------

BOOL COleDataObject::AttachClipboard() {
  // Cleared before the board is looked up, so a failed attach leaves no data from an earlier one.
  m_data.clear();
  QClipboard* board = Board();
  if (!board) return FALSE;
  Attach(board->mimeData());
  return TRUE;
}

// Copies the bytes out, so the object stays valid after the clipboard changes or the drag ends.
void COleDataObject::Attach(const QMimeData* data) {
  m_data.clear();
  if (!data) return;
  for (const QString& type : data->formats()) {
    UINT format = FormatOfMime(type);
    // Text is left to the step below, where Qt decodes it and it is stored as UTF-8.
    if (format == 0 || format == CF_TEXT) continue;
    QByteArray bytes = data->data(type);
    m_data[format] = std::vector<BYTE>(bytes.begin(), bytes.end());
  }
  if (data->hasText()) {
    QByteArray text = data->text().toUtf8();
    m_data[CF_TEXT] = std::vector<BYTE>(text.begin(), text.end());
  }
}

BOOL COleDataObject::IsDataAvailable(UINT format) const {
  if (format == CF_UNICODETEXT) format = CF_TEXT;
  return m_data.count(format) != 0;
}

// A missing format and one with no bytes both give an empty vector; IsDataAvailable tells them
// apart.
std::vector<BYTE> COleDataObject::GetData(UINT format) const {
  if (format == CF_UNICODETEXT) format = CF_TEXT;
  auto it = m_data.find(format);
  return it == m_data.end() ? std::vector<BYTE>() : it->second;
}

// The file gets its own copy of the bytes and belongs to the caller; null means the format is not
// there.
std::unique_ptr<CFile> COleDataObject::GetFileData(UINT format) const {
  if (!IsDataAvailable(format)) return nullptr;
  auto file = std::make_unique<CMemFile>();
  file->Attach(GetData(format));
  return file;
}

std::string COleDataObject::GetText() const {
  std::vector<BYTE> b = GetData(CF_TEXT);
  return std::string(b.begin(), b.end());
}
