#pragma once
// The framework's private window messages, numbered from WM_APP (0x8000): the
// protocol through which the data model, bound controls, forms, views, frames
// and documents tell each other about data. Every message is sent
// (synchronous, with an answer) except VNM_DEFERREDLBUTTONDOWN and
// VNM_SELECTTREENODE, which are posted.
//
// Payloads passed by pointer in lparam live on the sender's stack for the
// length of the call; the receiver neither keeps nor frees them (the payload
// classes are in framework/data/binding/VnMessageData.h). The one posted
// payload (CVnMouseData of VNM_DEFERREDLBUTTONDOWN, framework/output/VnMouseData.h)
// is made on the heap by the sender and belongs to the receiver.
//
// A document's update hints 32771, 32785, 32807, 32809, 32810, 32817 and
// 32818 carry the meaning of the message of the same number; the form-view,
// output-view and drawing-view bases turn them into these messages.

#include "platform/base/Types.h"

// wparam column id, lparam CVnSpreadInfo*: a control binds to the column.
inline constexpr UINT VNM_BINDCELL = 0x8000;
// A control drops its binding.
inline constexpr UINT VNM_UNBIND = 0x8001;
// Controls register again with the source of their cell.
inline constexpr UINT VNM_REATTACH = 0x8002;
// Controls show their bound value again; grids reload, trees refresh.
inline constexpr UINT VNM_REFRESH = 0x8003;
// lparam CVnUpdateData*: a bound value changed.
inline constexpr UINT VNM_RECORDUPDATED = 0x8004;
// A control writes its pending value; 0 accepted, 1 refused.
inline constexpr UINT VNM_COMMIT = 0x8005;
// lparam CVnRecordRow*: a record of a bound list changed.
inline constexpr UINT VNM_RECORDCHANGED = 0x8007;
// lparam CVnRecordRange*: rows were inserted into or removed from a bound list.
inline constexpr UINT VNM_ROWSCHANGED = 0x8008;
// lparam CVnSelectRange*: a block was selected in another grid of the list.
inline constexpr UINT VNM_SELECTRANGE = 0x8009;
// wparam size type, lparam width (low word) and height (high word).
inline constexpr UINT VNM_PARENTSIZE = 0x800A;
// wparam control id, lparam child window: the form makes the framework control.
inline constexpr UINT VNM_CREATECONTROL = 0x800B;
// Validation round trip between a control and its form.
inline constexpr UINT VNM_VALIDATE = 0x800C;
// The form's answers about its flag word.
inline constexpr UINT VNM_ISVALIDATING = 0x800D;
inline constexpr UINT VNM_ISSTOREDEFERRED = 0x800E;
inline constexpr UINT VNM_ISQUIETCOMMIT = 0x800F;
inline constexpr UINT VNM_ISMODIFIED = 0x8010;
// wparam 1 set, 0 clear: the form's modified bit.
inline constexpr UINT VNM_SETMODIFIED = 0x8011;
// A keystroke or paste was refused: the form beeps.
inline constexpr UINT VNM_INPUTREJECTED = 0x8012;
// wparam status id, lparam 1 (0 from bitmap buttons): a control got the focus.
inline constexpr UINT VNM_CONTROLFOCUS = 0x8013;
// A drawing view repaints at once.
inline constexpr UINT VNM_REPAINT = 0x8014;
// The configurable colours changed.
inline constexpr UINT VNM_COLORSCHANGED = 0x8015;
// wparam the new calculation flags of the document.
inline constexpr UINT VNM_CALCFLAGS = 0x8016;
// wparam calculation flags of a bound cell: the form collects them.
inline constexpr UINT VNM_ADDCALCFLAGS = 0x8017;
// Edit command queries of the focused control.
inline constexpr UINT VNM_CANUNDO = 0x8018;
inline constexpr UINT VNM_CANCUT = 0x8019;
inline constexpr UINT VNM_CANCOPY = 0x801A;
inline constexpr UINT VNM_CANPASTE = 0x801B;
inline constexpr UINT VNM_CANINSERTLINE = 0x801C;
inline constexpr UINT VNM_CANDELETELINE = 0x801D;
inline constexpr UINT VNM_CANEDITLIMITS = 0x801E;
// wparam row, lparam the grid: the active row of a grid changed.
inline constexpr UINT VNM_ROWENTER = 0x8020;
inline constexpr UINT VNM_ROWLEAVE = 0x8021;
// One level of deferred updating begins / ends (calculations).
inline constexpr UINT VNM_BEGINUPDATE = 0x8022;
inline constexpr UINT VNM_ENDUPDATE = 0x8023;
// lparam CVnReplaceMainSourceData*: the main record behind a binding is replaced.
inline constexpr UINT VNM_REPLACESOURCE = 0x8024;
// lparam CVnDisconnectSourceData*: a binding is disconnected.
inline constexpr UINT VNM_DISCONNECTSOURCE = 0x8025;
// lparam the notification argument: a grid reloads.
inline constexpr UINT VNM_RELOAD = 0x8026;
// A control stored its value (hint 32807), or the beam figures edited data.
inline constexpr UINT VNM_CONTROLSTORED = 0x8027;
// wparam 1, lparam the hint object: data were replaced (hint 32809).
inline constexpr UINT VNM_DATAREPLACED = 0x8029;
inline constexpr UINT VNM_HINT32810 = 0x802A;
// wparam sender flag, lparam the kinds of view the bracket is for
// (CUserAction::kAllViews, kGrids, kDrawViews, kTreeViews): a change bracket
// ends / begins.
inline constexpr UINT VNM_ENDCHANGE = 0x802B;
inline constexpr UINT VNM_BEGINCHANGE = 0x802C;
// wparam 1, lparam a tree item reference or 0: tree item texts changed.
inline constexpr UINT VNM_TREEITEMCHANGED = 0x802D;
// Input views put the focus on the name edit of a new record.
inline constexpr UINT VNM_FOCUSNAME = 0x802E;
// Posted; lparam CVnMouseData* (the receiver's): a deferred mouse-down.
inline constexpr UINT VNM_DEFERREDLBUTTONDOWN = 0x802F;
// Posted; wparam the tree node: select it without re-entering the selection handler.
inline constexpr UINT VNM_SELECTTREENODE = 0x8030;
// After undo and redo (hint 32817) / after the tree's items changed (hint 32818).
inline constexpr UINT VNM_UNDONE = 0x8031;
inline constexpr UINT VNM_TREECHANGED = 0x8032;
// wparam 1, lparam the record: views that show that kind of record switch to it.
inline constexpr UINT VNM_SHOWRECORD = 0x8033;
// The focused control undoes / redoes its own edit; nonzero when it did.
inline constexpr UINT VNM_UNDO = 0x8034;
inline constexpr UINT VNM_REDO = 0x8035;
// wparam selection argument, lparam the grid.
inline constexpr UINT VNM_LISTSELECTION = 0x8036;
// wparam the record or element to select (0 clears), lparam the sending control's id.
inline constexpr UINT VNM_SELECTOBJECT = 0x8037;

// Whether a message of the protocol is posted rather than sent.
constexpr bool IsPostedVnMessage(UINT message) {
  return message == VNM_DEFERREDLBUTTONDOWN || message == VNM_SELECTTREENODE;
}
