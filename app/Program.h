#pragma once
// The six windows of the program, created once in this order and living until it ends: the main
// window first (it owns the machine state), then the pay table, the bottle pick, the glass pick,
// the bonus win and the double-up.

#include "app/RealityCheckWindow.h"
#include "app/RecallWindow.h"
#include "app/ReelArea.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "bonus/Unit3.h"
#include "bonus/Unit4.h"
#include "bonus/Unit5.h"
#include "double/Unit6.h"
#include "kit/ArtworkQueue.h"
#include "kit/FocusMarks.h"
#include "kit/InputGate.h"
#include "kit/ModalKeyboard.h"
#include "kit/Sound.h"

namespace zebrovanta {

struct Program {
    Program();

    // Input counts only on a window that is open and not blocked when the player acts.
    InputGate Gate;
    // The focused button wears its mark once the player uses the keyboard.
    FocusMarks Marks;
    // On Wayland the open modal window keeps the keyboard, as on X11.
    ModalKeyboard Keyboard;

    TForm1 Form1;
    TForm2 Form2;
    TForm3 Form3;
    TForm4 Form4;
    TForm5 Form5;
    TForm6 Form6;
    // The player's record: the recall, and the reality check the command line may ask for.
    RecallWindow Recall{&Form1, Form1.State, Form1.PaintBox1->Image, &Form2};
    RealityCheckWindow RealityCheck{&Form1};

    // The sounds of every window, found through the main window; the speaker button toggles
    // the mute.
    Sound Sounds{Form1};

    // The pictures the first frame does not show, rendered once it is on screen.
    ArtworkQueue Art{Form1};
};

}  // namespace zebrovanta
