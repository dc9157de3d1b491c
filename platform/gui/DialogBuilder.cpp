/*
 * Turns the items of a dialog template into Qt widgets, each held by a CWnd object that the caller
 * receives. BuildDialogControls takes the items in order and gives a registered factory the first
 * chance; otherwise a helper creates the widget and collects its style bits, after which the
 * widget is bound to its control object, configured and connected so that it sends WM_COMMAND to
 * the parent. The current radio group and a label waiting for its partner carry over from item to
 * item, so template order matters for more than the Tab key.
 */
#include "platform/gui/DialogBuilder.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <cstdlib>
#include <map>

#include "platform/base/GdiTypes.h"
#include "platform/gui/BitmapButton.h"
#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/CmdTarget.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Font.h"
#include "platform/gui/Static.h"
#include "platform/gui/impl/BitmapResource.h"
#include "platform/gui/impl/ControlWidgets.h"
#include "platform/gui/impl/WndImpl.h"

namespace {

// Created on first use, so classes can be registered during static initialisation whatever the
// order of the source files, and never deleted, so it stays usable while the program exits.
std::map<std::string, DialogControlFactory>& Factories() {
  static auto* factories = new std::map<std::string, DialogControlFactory>;
  return *factories;
}

QFont FontOf(const CDialogTemplate& t) {
  QFont font(QString::fromStdString(MapFontFace(t.m_strFaceName)));
  font.setPointSize(std::max(t.m_nPointSize, 1));
  return font;
}

// Tells the parent of a control's notification.
void Notify(HWND parent, HWND control, int id, UINT code) {
  // The parent is looked up by handle each time a notification fires; when the handle no longer
  // leads to a window, nothing is sent. The id travels in the low word of wParam and the code in
  // the high word.
  if (CWnd* p = CWnd::FromHandle(parent))
    p->SendMessage(WM_COMMAND, MAKEWPARAM(id, static_cast<int>(code)), reinterpret_cast<LPARAM>(control));
}

DWORD CommonStyle(const CDialogItemTemplate& item) {
  DWORD style = WS_CHILD;
  if (!item.HasStyle("HIDDEN")) style |= WS_VISIBLE;
  if (item.HasStyle("DISABLED")) style |= WS_DISABLED;
  if (item.HasStyle("TABSTOP")) style |= WS_TABSTOP;
  if (item.HasStyle("GROUP")) style |= WS_GROUP;
  if (item.HasStyle("BORDER")) style |= WS_BORDER;
  return style;
}

DWORD StaticKind(const CDialogItemTemplate& item) {
  struct Word {
    const char* word;
    DWORD kind;
  };
  // The order of this list decides, not the order of the words in the template: an item with both
  // CENTER and RIGHT becomes SS_CENTER. An item with none of the words falls through to SS_LEFT.
  for (const Word& w : {Word{"CENTER", SS_CENTER}, Word{"RIGHT", SS_RIGHT}, Word{"ICON", SS_ICON},
                        Word{"BLACKRECT", SS_BLACKRECT}, Word{"GRAYRECT", SS_GRAYRECT},
                        Word{"WHITERECT", SS_WHITERECT}, Word{"BLACKFRAME", SS_BLACKFRAME},
                        Word{"GRAYFRAME", SS_GRAYFRAME}, Word{"WHITEFRAME", SS_WHITEFRAME},
                        Word{"SIMPLE", SS_SIMPLE}, Word{"LEFTNOWORDWRAP", SS_LEFTNOWORDWRAP},
                        Word{"BITMAP", SS_BITMAP}, Word{"ETCHEDHORZ", SS_ETCHEDHORZ},
                        Word{"ETCHEDVERT", SS_ETCHEDVERT}, Word{"ETCHEDFRAME", SS_ETCHEDFRAME}}) {
    if (item.HasStyle(w.word)) return w.kind;
  }
  return SS_LEFT;
}

QWidget* MakeStatic(QWidget* parent, const CDialogItemTemplate& item, DWORD& style) {
  const DWORD kind = StaticKind(item);
  style |= kind;
  // The range tests rely on the constants from SS_BLACKRECT to SS_WHITEFRAME being consecutive,
  // with the three RECT kinds before the three FRAME kinds. The etched kinds lie outside that
  // range and are tested one by one.
  if ((kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME) || kind == SS_ETCHEDFRAME || kind == SS_ETCHEDHORZ ||
      kind == SS_ETCHEDVERT) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(kind == SS_ETCHEDHORZ   ? QFrame::HLine
                         : kind == SS_ETCHEDVERT ? QFrame::VLine
                         : kind >= SS_BLACKRECT && kind <= SS_WHITERECT ? QFrame::Panel
                                                                       : QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
  }
  auto* label = new QLabel(parent);
  if (item.HasStyle("ICON")) {
    // The item's text plays no part here: an ICON item shows the application's window icon, or the
    // style's information icon when the application has none.
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    label->setPixmap(icon.pixmap(32, 32));
    return label;
  }
  if (item.HasStyle("BITMAP")) {
    // The bitmap id may be written with or without a leading '#': "#120" and "120" both give 120.
    // Text that is not a number gives 0, and the label then stays without a picture, as it does
    // when loading fails.
    std::string number = item.m_strText;
    if (!number.empty() && number[0] == '#') number.erase(0, 1);
    QImage image;
    UINT id = static_cast<UINT>(std::strtoul(number.c_str(), nullptr, 10));
    if (id && qv::LoadBitmapResource(id, image)) label->setPixmap(QPixmap::fromImage(image));
    return label;
  }
  label->setText(QString::fromStdString(item.m_strText));
  Qt::Alignment align = item.HasStyle("CENTER")  ? Qt::AlignHCenter
                        : item.HasStyle("RIGHT") ? Qt::AlignRight
                                                 : Qt::AlignLeft;
  label->setAlignment(align | Qt::AlignTop);
  label->setWordWrap(!item.HasStyle("LEFTNOWORDWRAP"));
  label->setFocusPolicy(Qt::NoFocus);
  return label;
}

QWidget* MakeEdit(QWidget* parent, const CDialogItemTemplate& item, DWORD& style) {
  QWidget* widget;
  if (item.HasStyle("MULTILINE")) {
    auto* text = new QPlainTextEdit(parent);
    text->setPlainText(QString::fromStdString(item.m_strText));
    text->setReadOnly(item.HasStyle("READONLY"));
    // Makes Tab move on to the next control; by default QPlainTextEdit would insert a tab
    // character and hold the keyboard user in the field.
    text->setTabChangesFocus(true);
    style |= ES_MULTILINE;
    widget = text;
  } else {
    auto* line = new QLineEdit(parent);
    line->setText(QString::fromStdString(item.m_strText));
    line->setReadOnly(item.HasStyle("READONLY"));
    if (item.HasStyle("PASSWORD")) line->setEchoMode(QLineEdit::Password);
    if (item.HasStyle("RIGHT")) {
      line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      style |= ES_RIGHT;
    } else if (item.HasStyle("CENTER")) {
      line->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
      style |= ES_CENTER;
    }
    qv::EditUndo::Of(line);
    widget = line;
  }
  if (item.HasStyle("READONLY")) style |= ES_READONLY;
  if (item.HasStyle("NUMBER")) style |= ES_NUMBER;
  if (item.HasStyle("WANTRETURN")) style |= ES_WANTRETURN;
  return widget;
}

// The type words are tested from group box to owner-drawn, and an item with none of them becomes a
// push button. radioGroup is both input and output: it holds the group opened by an earlier radio
// button and is replaced when a new one begins.
QWidget* MakeButton(QWidget* parent, const CDialogItemTemplate& item, DWORD& style,
                    QButtonGroup*& radioGroup) {
  QString text = QString::fromStdString(item.m_strText);
  if (item.HasStyle("GROUPBOX")) {
    style |= BS_GROUPBOX;
    auto* box = new QGroupBox(text, parent);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
  }
  if (item.HasStyle("CHECKBOX") || item.HasStyle("AUTOCHECKBOX") || item.HasStyle("3STATE") ||
      item.HasStyle("AUTO3STATE")) {
    // HasStyle compares whole words, so "3STATE" does not match an item that says "AUTO3STATE".
    // The last branch can only be AUTOCHECKBOX, because the enclosing test let no other word
    // through.
    style |= item.HasStyle("3STATE")       ? BS_3STATE
             : item.HasStyle("AUTO3STATE") ? BS_AUTO3STATE
             : item.HasStyle("CHECKBOX")   ? BS_CHECKBOX
                                           : BS_AUTOCHECKBOX;
    auto* box = new QCheckBox(text, parent);
    box->setTristate(item.HasStyle("3STATE") || item.HasStyle("AUTO3STATE"));
    return box;
  }
  if (item.HasStyle("RADIOBUTTON") || item.HasStyle("AUTORADIOBUTTON")) {
    style |= item.HasStyle("RADIOBUTTON") ? BS_RADIOBUTTON : BS_AUTORADIOBUTTON;
    auto* radio = new QRadioButton(text, parent);
    // Radio buttons belong together from one with GROUP to the next.
    if (!radioGroup || item.HasStyle("GROUP")) {
      radioGroup = new QButtonGroup(parent);
      radioGroup->setExclusive(true);
    }
    radioGroup->addButton(radio);
    // The Tab stop of a group is its checked button.
    QObject::connect(radio, &QRadioButton::toggled, radio, [radio](bool on) {
      QButtonGroup* group = radio->group();
      if (!on || !group) return;
      bool stop = false;
      for (QAbstractButton* b : group->buttons()) stop = stop || b->focusPolicy() == Qt::StrongFocus;
      if (!stop) return;
      for (QAbstractButton* b : group->buttons()) b->setFocusPolicy(b == radio ? Qt::StrongFocus : Qt::ClickFocus);
    });
    return radio;
  }
  if (item.HasStyle("OWNERDRAW")) {
    style |= BS_OWNERDRAW;
    auto* button = new qv::BitmapButtonWidget(parent);
    button->setText(text);
    button->setAutoDefault(false);
    return button;
  }
  auto* push = new QPushButton(text, parent);
  if (item.HasStyle("USERBUTTON")) style |= BS_USERBUTTON;
  if (item.HasStyle("DEFPUSHBUTTON")) {
    style |= BS_DEFPUSHBUTTON;
    push->setDefault(true);
  }
  push->setAutoDefault(true);
  return push;
}

}  // namespace

// Registering a name again replaces its factory. Since the builder searches the factories first, a
// factory registered as "Edit" would also take the place of the built-in edit control.
void RegisterDialogControlClass(const std::string& className, DialogControlFactory factory) {
  Factories()[className] = std::move(factory);
}

CSize GetDialogBaseUnits(const CDialogTemplate& dialogTemplate) {
  // Font metrics need a running application object; without one a fixed size is returned, so
  // templates can still be measured.
  if (!QApplication::instance()) return CSize(6, 13);
  QFontMetrics metrics(FontOf(dialogTemplate));
  // Averages the 52 letters and rounds to the nearest pixel: a total width of 338 gives 338 / 26 =
  // 13, and (13 + 1) / 2 = 7 for an average of 6.5.
  int width =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return CSize((width / 26 + 1) / 2, metrics.height());
}

CRect DialogUnitsToPixels(const CDialogTemplate& dialogTemplate, const CRect& units) {
  CSize base = GetDialogBaseUnits(dialogTemplate);
  // Edges are scaled, not widths, so controls that touch in dialog units also touch in pixels.
  // With a base of 6 by 13, the units (8, 8, 48, 24) become (12, 13, 72, 39).
  return CRect(MulDiv(units.left, base.cx, 4), MulDiv(units.top, base.cy, 8), MulDiv(units.right, base.cx, 4),
               MulDiv(units.bottom, base.cy, 8));
}

// An item whose control cannot be made is skipped, so the result can be shorter than the
// template's item list and its indexes need not match. A parent without a widget gives an empty
// result.
std::vector<std::unique_ptr<CWnd>> BuildDialogControls(CWnd* pParent, const CDialogTemplate& dialogTemplate) {
  std::vector<std::unique_ptr<CWnd>> controls;
  QWidget* parentWidget = pParent ? pParent->GetWidget() : nullptr;
  if (!parentWidget) return controls;
  QFont font = FontOf(dialogTemplate);
  QButtonGroup* radioGroup = nullptr;
  QLabel* pendingBuddy = nullptr;
  HWND parentHandle = pParent->m_hWnd;
  for (const CDialogItemTemplate& item : dialogTemplate.m_items) {
    CRect rect = DialogUnitsToPixels(dialogTemplate, item.m_rect);
    DWORD style = CommonStyle(item);
    std::unique_ptr<CWnd> control;
    QWidget* widget = nullptr;
    auto factory = Factories().find(item.m_strClass);
    if (factory != Factories().end()) {
      // A factory's control must arrive complete: the font, geometry, style and notification steps
      // further down are left out for it. Only a missing class name is filled in.
      control = factory->second(pParent, item, rect);
      if (!control) continue;
      widget = control->GetWidget();
      if (control->Impl()->m_className.empty()) control->Impl()->m_className = item.m_strClass;
    } else if (item.m_strClass == "Static") {
      widget = MakeStatic(parentWidget, item, style);
      control = std::make_unique<CStatic>();
    } else if (item.m_strClass == "Edit") {
      widget = MakeEdit(parentWidget, item, style);
      control = std::make_unique<CEdit>();
    } else if (item.m_strClass == "Button") {
      widget = MakeButton(parentWidget, item, style, radioGroup);
      // The button type is a number in the low bits of the style, not a set of flags, so it has to
      // be masked out and compared as a whole.
      if ((style & BS_TYPEMASK) == BS_OWNERDRAW)
        control = std::make_unique<CBitmapButton>();
      else
        control = std::make_unique<CButton>();
    } else if (item.m_strClass == "ComboBox") {
      widget = qv::MakeComboBox(parentWidget, item, style);
      control = std::make_unique<CComboBox>();
    } else if (item.m_strClass == "ListBox") {
      widget = qv::MakeListBox(parentWidget, item, style);
      control = std::make_unique<CListBox>();
    } else if (item.m_strClass == "msctls_updown32") {
      widget = qv::MakeUpDown(parentWidget, item, style);
      control = std::make_unique<CSpinButtonCtrl>();
    } else {
      // A class without a builder: an empty window that keeps the id.
      control = std::make_unique<CWnd>();
      if (!control->Create(nullptr, item.m_strText.c_str(), style, rect, pParent,
                           static_cast<UINT>(item.m_nID)))
        continue;
      control->Impl()->m_className = item.m_strClass;
      controls.push_back(std::move(control));
      continue;
    }
    if (factory == Factories().end()) {
      widget->setFont(font);
      widget->setGeometry(rect.left, rect.top, std::max(rect.Width(), 1), std::max(rect.Height(), 1));
      // Until binding succeeds no control object manages the widget, so it is deleted here;
      // otherwise it would remain as a stray child of the parent.
      if (!control->SubclassWidget(widget, pParent, static_cast<UINT>(item.m_nID))) {
        delete widget;
        continue;
      }
      // Visibility and the enabled state are kept by the widget itself, so they are left out of
      // the stored style and applied to the widget just below.
      control->Impl()->m_style = style & ~(WS_VISIBLE | WS_DISABLED);
      control->Impl()->m_className = item.m_strClass;
      widget->setVisible((style & WS_VISIBLE) != 0);
      widget->setEnabled(!(style & WS_DISABLED));
      // Tab stops where the template says TABSTOP; elsewhere a click gives
      // the focus. Texts, pictures, frames and group boxes take none.
      const bool plain = qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget) ||
                         (qobject_cast<QFrame*>(widget) && !qobject_cast<QAbstractScrollArea*>(widget));
      if (!plain) widget->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
      if (dynamic_cast<qv::UpDownWidget*>(widget)) widget->setFocusPolicy(Qt::NoFocus);
      if (item.m_strClass == "ComboBox") qv::FinishComboBox(control.get(), rect);
      if (item.m_strClass == "ListBox") qv::FinishListBox(control.get());
      // The current control is not in the list yet, so the last entry is the control built before
      // it, which the up-down is paired with; null when there is none.
      if (item.m_strClass == "msctls_updown32")
        qv::FinishUpDown(control.get(), controls.empty() ? nullptr : controls.back().get());
      HWND controlHandle = control->m_hWnd;
      int id = item.m_nID;
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // Signals are connected only after the initial text is set, so building a dialog sends no
        // EN_CHANGE for it. The clicked signal is used because, unlike toggled, it does not fire
        // when code changes the check state.
        QObject::connect(button, &QAbstractButton::clicked, button, [parentHandle, controlHandle, id] {
          Notify(parentHandle, controlHandle, id, BN_CLICKED);
        });
      } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        QObject::connect(line, &QLineEdit::textChanged, line, [parentHandle, controlHandle, id] {
          Notify(parentHandle, controlHandle, id, EN_CHANGE);
        });
      } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        QObject::connect(text, &QPlainTextEdit::textChanged, text, [parentHandle, controlHandle, id] {
          Notify(parentHandle, controlHandle, id, EN_CHANGE);
        });
      }
    }
    // A static text with a mnemonic leads to the control after it.
    if (pendingBuddy && widget && widget->focusPolicy() != Qt::NoFocus) {
      pendingBuddy->setBuddy(widget);
      pendingBuddy = nullptr;
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && item.m_strText.find('&') != std::string::npos)
      pendingBuddy = label;
    controls.push_back(std::move(control));
  }
  return controls;
}
