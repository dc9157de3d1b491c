/*
 * Lets the user edit the font description and colour held in a CFontDialog. DoModal keeps a copy
 * of both, then runs either the test responder or the Qt dialog, and puts the copy back unless the
 * answer is IDOK. The Qt dialog fills its fields from the CFontDialog when built and writes to it
 * only in accept, once the size and the face have passed their checks. The size is held twice, as
 * a height in pixels and in tenths of a point, and the two must be changed together.
 */
#include "platform/gui/FontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Font.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/AppIdle.h"
#include "platform/gui/impl/DialogHelp.h"

namespace {

// One responder for all dialogs, built on first use so that it does not depend on the order in
// which static objects are initialized.
CFontDialog::Responder& TheResponder() {
  static CFontDialog::Responder responder;
  return responder;
}

constexpr UINT kIdsTitle = 62310;
constexpr UINT kIdsFace = 62311;
constexpr UINT kIdsStyle = 62312;
constexpr UINT kIdsSize = 62313;
constexpr UINT kIdsEffects = 62314;
constexpr UINT kIdsStrikeOut = 62315;
constexpr UINT kIdsUnderline = 62316;
constexpr UINT kIdsColour = 62317;
constexpr UINT kIdsSample = 62318;
constexpr UINT kIdsFirstStyle = 62319;   // Normal, Kursiv, Fet, Fet kursiv
constexpr UINT kIdsFirstColour = 62323;  // the sixteen colours by name
constexpr UINT kIdsCustomColour = 62339;
constexpr UINT kIdsBadSize = 62340;
constexpr UINT kIdsBadFace = 62341;

// The sixteen colours of the system palette, in the order of their names.
constexpr COLORREF kColours[16] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128),
    RGB(192, 192, 192), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};

// Only suggestions: any other size within the limits below can be typed.
constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// Sizes the dialog takes, in points.
constexpr double kMinPoints = 1.0;
constexpr double kMaxPoints = 1638.0;

QString Text(UINT id) { return QString::fromStdString(LoadString(id)); }

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QIcon Swatch(COLORREF c) {
  QPixmap pixmap(24, 12);
  pixmap.fill(ToQColor(c));
  QPainter p(&pixmap);
  p.setPen(Qt::black);
  // drawRect with a one-pixel pen covers one pixel more than the width and height given, so 23 by
  // 11 frames the whole 24 by 12 pixmap.
  p.drawRect(0, 0, 23, 11);
  return QIcon(pixmap);
}

// The faces offered: the installed families, the ones that stand for
// Windows faces under the Windows names, sorted and each once.
QStringList Faces() {
  QStringList faces;
  for (const QString& family : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(family)) continue;
    QString face = QString::fromStdString(WindowsFontFace(family.toStdString()));
    // Two families can yield one name: Liberation Sans and an installed Arial both become "Arial".
    // Case is ignored here as it is when ChosenFace looks a name up.
    if (!faces.contains(face, Qt::CaseInsensitive)) faces.push_back(face);
  }
  faces.sort(Qt::CaseInsensitive);
  return faces;
}

// A size typed in the size field: points, with a decimal point or comma;
// false when it is no number within the limits.
bool ParsePoints(const QString& text, double& points) {
  // "10,5" gives 10.5, while "1,000.5" turns into "1.000.5" and fails. points is written even when
  // the result is false, so callers must test the result first.
  QString t = text.trimmed();
  t.replace(',', '.');
  bool ok = false;
  points = t.toDouble(&ok);
  return ok && std::isfinite(points) && points >= kMinPoints && points <= kMaxPoints;
}

// Whole sizes carry no decimals, so that they match the entries of the size list: 100 gives "10",
// 105 gives "10,5". ParsePoints reads the comma back.
QString FormatPoints(int tenths) {
  if (tenths % 10 == 0) return QString::number(tenths / 10);
  return QString::number(tenths / 10.0, 'f', 1).replace('.', ',');
}

// Up and Down in a choice's field move through its list, as in a combo box.
class ListKeys : public QObject {
 public:
  // The field is passed as the parent and so deletes the filter with itself.
  ListKeys(QListWidget* list, QObject* parent) : QObject(parent), m_list(list) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    // With no row selected (-1) either key leads to row 0; at the ends the row stays where it is.
    const int row = std::clamp(m_list->currentRow() + (key == Qt::Key_Down ? 1 : -1), 0, m_list->count() - 1);
    if (row >= 0) m_list->setCurrentRow(row);
    // The key is consumed even when the row did not change, so the field never handles it.
    return true;
  }

 private:
  QListWidget* m_list;
};

// A list with a field above it that shows its choice and takes typing; the
// Tab key goes from field to field, as through the combo boxes of a dialog.
struct ChoiceBox {
  QLineEdit* edit = nullptr;
  QListWidget* list = nullptr;

  void Build(QGridLayout* grid, int column, const QString& label, const QStringList& items) {
    auto* caption = new QLabel(label);
    edit = new QLineEdit;
    list = new QListWidget;
    list->addItems(items);
    // Focus by click only, which keeps the list out of the Tab order.
    list->setFocusPolicy(Qt::ClickFocus);
    edit->installEventFilter(new ListKeys(list, edit));
    caption->setBuddy(edit);
    grid->addWidget(caption, 0, column);
    grid->addWidget(edit, 1, column);
    grid->addWidget(list, 2, column);
    QListWidget* l = list;
    QLineEdit* e = edit;
    // List to field. The text is empty when no item is current, and the field then keeps what it
    // has.
    QObject::connect(list, &QListWidget::currentTextChanged, edit, [e](const QString& text) {
      if (!text.isEmpty() && e->text() != text) e->setText(text);
    });
    // Field to list. textEdited comes from typing only, not from setText, so a choice made in the
    // list does not come back here. When no item matches, the former row stays selected.
    QObject::connect(edit, &QLineEdit::textEdited, list, [l](const QString& text) {
      // Typing selects the first item that begins with the text.
      for (int i = 0; i < l->count(); ++i) {
        if (l->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
          // Without the block the list would write its item into the field: typing "Ar" would at
          // once become "Arial" under the user's hands.
          QSignalBlocker block(l);
          l->setCurrentRow(i);
          l->scrollToItem(l->item(i));
          return;
        }
      }
    });
  }

  // The field is set first, so a value the list lacks, such as "10,5", still shows. When an item
  // matches, selecting it also puts the list's spelling in the field.
  void Choose(const QString& text) {
    edit->setText(text);
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchFixedString);
    if (!found.isEmpty()) {
      list->setCurrentItem(found.front());
      list->scrollToItem(found.front());
    }
  }
};

class FontDialogWidget : public QDialog {
 public:
  // Keeps a reference to data, which must outlive the widget.
  FontDialogWidget(CFontDialog& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setWindowTitle(Text(kIdsTitle));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    m_face.Build(grid, 0, Text(kIdsFace), Faces());
    QStringList styles;
    for (UINT i = 0; i < 4; ++i) styles << Text(kIdsFirstStyle + i);
    m_style.Build(grid, 1, Text(kIdsStyle), styles);
    QStringList sizes;
    for (int s : kSizes) sizes << QString::number(s);
    m_size.Build(grid, 2, Text(kIdsSize), sizes);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);

    auto* lower = new QHBoxLayout;
    layout->addLayout(lower);
    auto* effects = new QGroupBox(Text(kIdsEffects));
    auto* effectsLayout = new QVBoxLayout(effects);
    m_strikeOut = new QCheckBox(Text(kIdsStrikeOut));
    m_underline = new QCheckBox(Text(kIdsUnderline));
    effectsLayout->addWidget(m_strikeOut);
    effectsLayout->addWidget(m_underline);
    auto* colourLabel = new QLabel(Text(kIdsColour));
    m_colour = new QComboBox;
    colourLabel->setBuddy(m_colour);
    // The item's index is also its index in kColours; ChosenColour depends on this.
    for (UINT i = 0; i < 16; ++i) m_colour->addItem(Swatch(kColours[i]), Text(kIdsFirstColour + i));
    effectsLayout->addWidget(colourLabel);
    effectsLayout->addWidget(m_colour);
    lower->addWidget(effects);
    auto* sampleBox = new QGroupBox(Text(kIdsSample));
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    m_sample = new QLabel(QStringLiteral("AaBbYyZz"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumSize(160, 60);
    m_sample->setAutoFillBackground(true);
    sampleLayout->addWidget(m_sample);
    lower->addWidget(sampleBox, 1);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(Text(kIdsButtonOk), QDialogButtonBox::AcceptRole);
    buttons->addButton(Text(kIdsButtonCancel), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    layout->addWidget(buttons);
    // accept is virtual, so this runs the override below with its checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Loaded before the signals are connected, so that filling the fields does not redraw the
    // sample each time; one ShowSample follows. A choice in a list reaches the sample through its
    // field's textChanged.
    Load();
    for (QLineEdit* e : {m_face.edit, m_style.edit, m_size.edit})
      connect(e, &QLineEdit::textChanged, this, [this] { ShowSample(); });
    connect(m_strikeOut, &QCheckBox::toggled, this, [this] { ShowSample(); });
    connect(m_underline, &QCheckBox::toggled, this, [this] { ShowSample(); });
    connect(m_colour, &QComboBox::currentIndexChanged, this, [this] { ShowSample(); });
    ShowSample();
    m_face.edit->setFocus();
    m_face.edit->selectAll();
  }

  // Both checks come before the first write, so a refused OK leaves m_data untouched and the
  // dialog open with the faulty field selected.
  void accept() override {
    double points = 0;
    if (!ParsePoints(m_size.edit->text(), points)) {
      ShowMessage(kIdsBadSize);
      m_size.edit->setFocus();
      m_size.edit->selectAll();
      return;
    }
    const QString face = ChosenFace();
    if (face.isEmpty()) {
      ShowMessage(kIdsBadFace);
      m_face.edit->setFocus();
      m_face.edit->selectAll();
      return;
    }
    LOGFONT& lf = m_data.m_lf;
    const int style = StyleIndex();
    lf.SetFaceName(face.toStdString());
    // Rounded to a tenth: 10,25 points become 103, and the height follows from that rounded size,
    // -14 at 96 dpi.
    m_data.m_cf.iPointSize = static_cast<int>(std::lround(points * 10.0));
    lf.lfHeight = HeightOfPointSize(m_data.m_cf.iPointSize);
    // A width given at the start belonged to the old face and size; zero leaves the new face its
    // own proportions.
    lf.lfWidth = 0;
    // The style index is 2 for bold plus 1 for italic, so 3 is both. Other weights are not kept:
    // 900 comes back as FW_BOLD.
    lf.lfWeight = style >= 2 ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (style % 2) ? 1 : 0;
    lf.lfUnderline = m_underline->isChecked() ? 1 : 0;
    lf.lfStrikeOut = m_strikeOut->isChecked() ? 1 : 0;
    m_data.m_cf.rgbColors = ChosenColour();
    QDialog::accept();
  }

 private:
  void Load() {
    const LOGFONT& lf = m_data.m_lf;
    std::string face(lf.FaceName());
    m_face.Choose(QString::fromStdString(face.empty() ? std::string("Arial") : face));
    const int style = (lf.lfWeight >= FW_BOLD ? 2 : 0) + (lf.lfItalic ? 1 : 0);
    m_style.Choose(Text(kIdsFirstStyle + static_cast<UINT>(style)));
    // The size in tenths wins over the height, which counts only when no positive size is set. A
    // caller who changes lfHeight after construction must change iPointSize as well.
    int tenths = m_data.m_cf.iPointSize > 0 ? m_data.m_cf.iPointSize : PointSizeOfHeight(lf.lfHeight);
    m_size.Choose(FormatPoints(tenths));
    m_strikeOut->setChecked(lf.lfStrikeOut != 0);
    m_underline->setChecked(lf.lfUnderline != 0);
    // Only the red, green and blue bytes are compared; a flag in the high byte would prevent a
    // match.
    const COLORREF colour = m_data.m_cf.rgbColors & 0xFFFFFF;
    const COLORREF* known = std::find(std::begin(kColours), std::end(kColours), colour);
    if (known == std::end(kColours)) {
      // A colour of its own stays a choice under its own name.
      m_colour->addItem(Swatch(colour), Text(kIdsCustomColour));
      m_custom = colour;
      m_colour->setCurrentIndex(m_colour->count() - 1);
    } else {
      m_colour->setCurrentIndex(static_cast<int>(known - std::begin(kColours)));
    }
  }

  // An exact name in the field decides; otherwise the selected row does, which typing has moved to
  // the first match. "fet k" thus counts as "Fet kursiv", and with no row selected the style is
  // normal.
  int StyleIndex() const {
    for (UINT i = 0; i < 4; ++i) {
      if (m_style.edit->text().compare(Text(kIdsFirstStyle + i), Qt::CaseInsensitive) == 0)
        return static_cast<int>(i);
    }
    return std::max(m_style.list->currentRow(), 0);
  }

  // Gives the list's own spelling, or an empty string when the name is not offered, which accept
  // refuses. Unlike a style, a face must be typed in full: "Ari" is not taken although Arial is
  // selected.
  QString ChosenFace() const {
    const QList<QListWidgetItem*> found =
        m_face.list->findItems(m_face.edit->text().trimmed(), Qt::MatchFixedString);
    return found.isEmpty() ? QString() : found.front()->text();
  }

  COLORREF ChosenColour() const {
    const int index = m_colour->currentIndex();
    // The index past the sixteen is the extra item Load adds for a colour outside the palette.
    return index >= 0 && index < 16 ? kColours[index] : m_custom;
  }

  void ShowSample() {
    QFont font(QString::fromStdString(MapFontFace(m_face.edit->text().toStdString())));
    double points = 0;
    // The sample stops at 72 points so that a large size does not blow up the dialog, and shows 10
    // while the field holds no valid size. The size given back is not affected.
    font.setPointSizeF(ParsePoints(m_size.edit->text(), points) ? std::min(points, 72.0) : 10.0);
    const int style = StyleIndex();
    font.setBold(style >= 2);
    font.setItalic(style % 2 != 0);
    font.setUnderline(m_underline->isChecked());
    font.setStrikeOut(m_strikeOut->isChecked());
    m_sample->setFont(font);
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, ToQColor(ChosenColour()));
    m_sample->setPalette(palette);
  }

  void ShowMessage(UINT id) { MessageBox(LoadString(id), MB_ICONWARNING | MB_OK); }

  CFontDialog& m_data;
  ChoiceBox m_face;
  ChoiceBox m_style;
  ChoiceBox m_size;
  QCheckBox* m_strikeOut = nullptr;
  QCheckBox* m_underline = nullptr;
  QComboBox* m_colour = nullptr;
  QLabel* m_sample = nullptr;
  // Set by Load when the initial colour is not among the sixteen.
  COLORREF m_custom = 0;
};

}  // namespace

// A height of -13 at 96 dpi is 9.75 points and gives 100. Half points are lost: 105 tenths make a
// height of -14, which comes back as 110, so the exact size has to be kept in iPointSize.
int PointSizeOfHeight(LONG lfHeight, int logPixelsY) {
  if (lfHeight == 0 || logPixelsY <= 0) return 120;
  // Whole points, rounded, as the heights of whole point sizes give them back.
  return 10 * MulDiv(static_cast<int>(std::labs(lfHeight)), 72, logPixelsY);
}

LONG HeightOfPointSize(int pointSizeTenths, int logPixelsY) {
  // 720 is the 72 points of an inch in tenths. The minus sign marks a character height rather than
  // a cell height: 100 at 96 dpi gives -13.
  return -MulDiv(pointSizeTenths, logPixelsY, 720);
}

CFontDialog::CFontDialog(const LOGFONT* lplfInitial, DWORD dwFlags, CDC*, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd) {
  if (lplfInitial) {
    m_lf = *lplfInitial;
    dwFlags |= CF_INITTOLOGFONTSTRUCT;
  } else {
    m_lf.SetFaceName("Arial");
    m_lf.lfHeight = HeightOfPointSize(100);
    m_lf.lfWeight = FW_NORMAL;
  }
  m_cf.Flags = dwFlags;
  // Derived in both cases, so the size and the height agree from the start; the default -13 gives
  // 100 again.
  m_cf.iPointSize = PointSizeOfHeight(m_lf.lfHeight);
}

void CFontDialog::SetResponder(Responder responder) { TheResponder() = std::move(responder); }

void CFontDialog::GetCurrentFont(LOGFONT* lplf) const {
  if (lplf) *lplf = m_lf;
}

int CFontDialog::DoModal() {
  const LOGFONT initialFont = m_lf;
  const auto initial = m_cf;
  int answer = IDCANCEL;
  if (TheResponder()) {
    // Any answer other than IDOK counts as a cancel.
    answer = TheResponder()(*this) == IDOK ? IDOK : IDCANCEL;
  } else {
    // The dialog belongs to the top-level window around the parent's widget, or to none when there
    // is no parent or it has no widget.
    QWidget* parent =
        m_pParentWnd && m_pParentWnd->GetWidget() ? m_pParentWnd->GetWidget()->window() : nullptr;
    FontDialogWidget dialog(*this, parent);
    qv::SetDialogHelpId(&dialog, m_nIDHelp);
    qv::PrepareModalLoop();
    answer = dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
  }
  // The Qt dialog changes nothing before it accepts, but a responder may have altered the fields
  // before it cancelled.
  if (answer != IDOK) {
    m_lf = initialFont;
    m_cf = initial;
  }
  return answer;
}
