#include "Program.h"

namespace zebrovanta {

Program::Program()
    : Form2(&Form1),
      Form3(Form1.State, Form1.Random, Form1.Pause, &Form1),
      Form4(Form1.State, Form1.Random, Form1.Pause, Form3, &Form1),
      Form5(Form1.State, &Form1),
      Form6(Form1.State, Form1.Random, Form1.Pause, Form1) {
    Form1.SetWindows(&Form2, &Form3, &Form4, &Form5, &Form6);
}

}  // namespace zebrovanta
