/*
 * Turns typed characters into the index of the item to choose. The TypeInto overloads read the
 * item texts afresh from a combo box or a list for each character and hand them to Type, which
 * searches them with FindFrom. Between calls only the prefix, the time of the last character and a
 * flag that a search is under way are kept; Begin and Reset set them from outside.
 */
#include "platform/gui/impl/TypeAheadSearch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

namespace qv {

namespace {

bool Printable(const QString& typed) {
  if (typed.isEmpty()) return false;
  for (QChar c : typed) {
    if (!c.isPrint()) return false;
  }
  return true;
}

// All characters of a text the same (one letter typed again and again).
bool OneRepeatedChar(const QString& text) {
  const QString first = text.left(1);
  for (qsizetype i = 1; i < text.size(); ++i) {
    if (text.mid(i, 1).compare(first, Qt::CaseInsensitive) != 0) return false;
  }
  return true;
}

}  // namespace

qint64 TypeAheadSearch::Now() {
  // The clock starts at the first call, so its values mean something only against each other:
  // times given to Type or Begin by a caller must not be mixed with these.
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock.elapsed();
}

int TypeAheadSearch::Interval() const {
  return m_interval >= 0 ? m_interval : QApplication::keyboardInputInterval();
}

void TypeAheadSearch::Begin(const QString& typed, qint64 now) {
  m_prefix = typed;
  m_last = now;
  m_typing = !typed.isEmpty();
}

void TypeAheadSearch::Begin(const QString& typed) { Begin(typed, Now()); }

void TypeAheadSearch::Reset() {
  m_prefix.clear();
  m_typing = false;
}

int TypeAheadSearch::FindFrom(const QString& prefix, const QStringList& items, int first) {
  const int n = static_cast<int>(items.size());
  for (int k = 0; k < n; ++k) {
    // Wraps around the list: when the last of 5 items is chosen, first is 5 and k = 0 gives index
    // 0.
    const int i = ((first % n) + n + k) % n;
    if (items[i].startsWith(prefix, Qt::CaseInsensitive)) return i;
  }
  return -1;
}

int TypeAheadSearch::Type(const QString& typed, const QStringList& items, int current, qint64 now) {
  if (typed.isEmpty()) return -1;
  const bool goesOn = m_typing && now - m_last <= Interval();
  m_last = now;
  m_typing = true;
  if (items.isEmpty()) {
    m_prefix = goesOn ? m_prefix + typed : typed;
    return -1;
  }
  if (!goesOn) {
    // A new search: from the item after the chosen one, around the list.
    m_prefix = typed;
    return FindFrom(m_prefix, items, current < 0 ? 0 : current + 1);
  }
  m_prefix += typed;
  // The chosen item may still begin with the longer prefix.
  int found = FindFrom(m_prefix, items, current < 0 ? 0 : current);
  // With "Bar" (chosen) and "Box", a quick second "b" makes "bb", which fits neither; the search
  // then falls back to "b" from the next item and finds "Box".
  if (found < 0 && OneRepeatedChar(m_prefix))
    found = FindFrom(m_prefix.left(1), items, current < 0 ? 0 : current + 1);
  return found;
}

int TypeAheadSearch::Type(const QString& typed, const QStringList& items, int current) {
  return Type(typed, items, current, Now());
}

bool TypeAheadSearch::TypeInto(QComboBox& combo, const QString& typed) {
  if (!Printable(typed)) return false;
  QStringList items;
  items.reserve(combo.count());
  for (int i = 0; i < combo.count(); ++i) items.push_back(combo.itemText(i));
  const int found = Type(typed, items, combo.currentIndex());
  if (found >= 0 && found != combo.currentIndex()) combo.setCurrentIndex(found);
  // The character counts as handled even when no item fits.
  return true;
}

bool TypeAheadSearch::TypeInto(QAbstractItemView& list, const QString& typed) {
  QAbstractItemModel* model = list.model();
  if (!model || !Printable(typed)) return false;
  const QModelIndex current = list.currentIndex();
  const int column = current.isValid() ? current.column() : 0;
  QStringList items;
  for (int i = 0; i < model->rowCount(list.rootIndex()); ++i)
    items.push_back(model->index(i, column, list.rootIndex()).data(Qt::DisplayRole).toString());
  const int found = Type(typed, items, current.isValid() ? current.row() : -1);
  if (found >= 0) list.setCurrentIndex(model->index(found, column, list.rootIndex()));
  return true;
}

}  // namespace qv
