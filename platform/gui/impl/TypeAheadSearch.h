#pragma once
// Platform-internal (Qt): the type-ahead search of a drop-down list. Letters
// typed in quick succession build one prefix, and the first item that
// begins with it (case not mattering) is chosen; after a pause longer than
// the desktop's keyboard input interval the next letter starts a new search,
// which begins after the chosen item, so that one letter typed again steps
// through the items beginning with it. A prefix that matches nothing keeps
// the chosen item.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QComboBox;

namespace qv {

class TypeAheadSearch {
 public:
  // The item to choose after one more typed text (a character) at the time
  // now (milliseconds of a steady clock), the chosen item being current (-1
  // for none); -1 when no item fits: the choice stays.
  int Type(const QString& typed, const QStringList& items, int current, qint64 now);
  // The same at the present time, with the desktop's interval.
  int Type(const QString& typed, const QStringList& items, int current);
  // A character typed into a drop-down list that cannot be written in:
  // chooses the item (as the user's choice). False when the text is no
  // printable character, which the list handles as it does.
  bool TypeInto(QComboBox& combo, const QString& typed);
  // The same in the open list of a drop-down list: moves the list's current
  // item, which Enter takes.
  bool TypeInto(QAbstractItemView& list, const QString& typed);
  // Starts the prefix over with a text already typed (the letter that opened
  // the list) at the time now.
  void Begin(const QString& typed, qint64 now);
  void Begin(const QString& typed);
  // Forgets the prefix: the next letter starts a new search.
  void Reset();
  const QString& Prefix() const { return m_prefix; }
  // Milliseconds that continue a prefix; the desktop's setting unless set.
  void SetInterval(int ms) { m_interval = ms; }
  int Interval() const;
  // The steady clock the searches use without a given time.
  static qint64 Now();

 private:
  static int FindFrom(const QString& prefix, const QStringList& items, int first);

  QString m_prefix;
  qint64 m_last = 0;
  bool m_typing = false;
  int m_interval = -1;
};

}  // namespace qv
