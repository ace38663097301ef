#pragma once
// What the game needs of the window system beyond Qt's own calls.

class QWidget;

namespace zebrovanta {

// On X11, a round trip to the server: when it returns, the server has drawn everything the
// program sent it, and every input event the player made before now is on its way to the
// program. Elsewhere (offscreen, Wayland) it does nothing.
void SyncWithWindowSystem();

// Delivers every input event the player made on the window system before now: clicks, keys
// and close requests that have reached the window system but perhaps not yet the program. On
// X11 the server holds them in order on the program's connection, maybe not yet read: a mark
// sent to the window through the server comes back behind all of them, and the event loop runs
// until it has. Elsewhere (offscreen, Wayland) one turn of the event loop delivers what is
// queued. Timers and the other events due meanwhile run as in any turn of the loop.
void DeliverInputMadeUntilNow(const QWidget& window);

// Queues a left click (press and release) on a component where the window system queues the
// player's mouse: at a point of the component that no other component covers, on its window.
// The click is input made now, so it waits behind a pause and the input rule judges it when it
// is delivered, exactly as a mouse click made at this moment. Nothing happens for a component
// whose window has not been shown or that is covered everywhere.
void QueueClick(const QWidget& component);

}  // namespace zebrovanta
