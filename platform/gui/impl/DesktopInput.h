#pragma once
// The simulated input of the tests given through the X server instead of as
// toolkit events, when the tests run on a real desktop (an X server with a
// window manager; QV_DESKTOP_INPUT=1 in the environment): the window
// manager, the server's focus and pointer grabs and the toolkit's popups
// then meet the input as they meet a user's hand. Every call returns when
// the input has arrived and the events it caused have been handled. What
// sends the input through the server is installed by the test programs
// (ServerInput.h); the programs send none.

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace qv::desktop {

// Whether the simulated input goes through the X server.
bool On();
// Clicks (1 a click, 2 a double click) of the button at a point of the screen,
// the modifier keys held.
void Click(QPoint global, Qt::MouseButton button, int clicks, Qt::KeyboardModifiers mods = {});
// The same at a point of the widget.
void Click(QWidget* widget, QPoint local, Qt::MouseButton button, int clicks,
           Qt::KeyboardModifiers mods = {});
// The pointer moved to a point of the screen, no button held.
void MoveTo(QPoint global);
// The left button pressed at one point of the screen, moved to the other in a
// few steps and released there.
void Drag(QPoint from, QPoint to);
// A key (Qt's key code; the text it types where that tells the symbol)
// pressed and released, the modifiers held; press or release alone.
bool Key(int key, Qt::KeyboardModifiers mods, const QString& text);
bool KeyDown(int key, Qt::KeyboardModifiers mods, const QString& text);
bool KeyUp(int key, Qt::KeyboardModifiers mods, const QString& text);
// The key pressed and released, the modifiers held, and left with the X
// server: the toolkit reads it whenever the program next handles its
// events, in the window the server gave it to then, as it reads keys a
// user typed while the program was busy.
bool KeyAhead(int key, Qt::KeyboardModifiers mods, const QString& text);
// The text typed character by character.
void Type(const QString& text);
// Shows the window and waits until the window manager has made it the
// active window (at most a few seconds).
void ShowActive(QWidget* window);
// Waits until the input sent has arrived and what it caused has been
// handled.
void Settle();

}  // namespace qv::desktop
