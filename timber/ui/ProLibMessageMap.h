#pragma once
// The message map of a layer written once as a class template over its base
// (the timber layers sit on the beam layer in one program and on the
// framework in the other): the class declares DECLARE_MESSAGE_MAP() as any
// other, and its map is written in its header between
// QV_BEGIN_TEMPLATE_MESSAGE_MAP (class template, base) and END_MESSAGE_MAP(),
// with the usual entries. Each instantiation has its own map, chained to the
// map of its base.

#include "platform/gui/CmdTarget.h"

#define QV_BEGIN_TEMPLATE_MESSAGE_MAP(theTemplate, baseClass)   \
  template <class Base>                                         \
  const CMessageMap* theTemplate<Base>::GetMessageMap() const { \
    return GetThisMessageMap();                                 \
  }                                                             \
  template <class Base>                                         \
  const CMessageMap* theTemplate<Base>::GetThisMessageMap() {   \
    using ThisClass [[maybe_unused]] = theTemplate<Base>;       \
    using TheBaseClass = baseClass;                             \
    static const CMessageMapEntry entries[] = {
