#pragma once
// What the game needs of the window system beyond Qt's own calls.

class QWidget;

namespace zebrovanta {

// On X11, a round trip to the server: when it returns, the server has drawn everything the
// program sent it, and every input event the player made before now is on its way to the
// program. Elsewhere (offscreen, Wayland) it does nothing.
void SyncWithWindowSystem();

// Queues a left click (press and release) on a component where the window system queues the
// player's mouse: at a point of the component that no other component covers, on its window.
// The click is input made now, so it waits behind a pause and the input rule judges it when it
// is delivered, exactly as a mouse click made at this moment. Nothing happens for a component
// whose window has not been shown or that is covered everywhere.
void QueueClick(const QWidget& component);

}  // namespace zebrovanta
