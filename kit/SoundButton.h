#pragma once
// The speaker button in a corner of the machine: shows whether the game plays its sounds and
// toggles the mute, by click, by M (or М) and by a screen reader's press, like every button.
// Beside it the music's button, a note, does the same for the music with N (or Н).

class QWidget;

namespace zebrovanta {

class Picture;
class Sound;

Picture* MakeSoundButton(QWidget& window, Sound& sound, int left, int top);
Picture* MakeMusicButton(QWidget& window, Sound& sound, int left, int top);

}  // namespace zebrovanta
