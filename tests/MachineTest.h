#pragma once
// The base of the window tests that play on the whole program: each test function builds the
// program afresh, shows its machine, and finds the machine's buttons as a screen reader names
// them. What a test scripts (draws, pauses) and what it checks at the end stay its own.

#include <QObject>
#include <QTest>

#include <memory>

#include "app/Program.h"
#include "app/Unit1.h"
#include "kit/Picture.h"

namespace zebrovanta::testing {

class MachineTest : public QObject {
protected:
    std::unique_ptr<Program> program;

    TForm1& Form1() { return program->Form1; }
    MachineState& State() { return program->Form1.State; }

    // Builds the program and shows its machine; false if the machine never came on screen.
    [[nodiscard]] bool OpenMachine() {
        program = std::make_unique<Program>();
        program->Form1.show();
        return QTest::qWaitForWindowExposed(&program->Form1);
    }

    // The machine's button or meter box that a screen reader calls `name`.
    Picture* Button(const QString& name) {
        for (Picture* picture : Form1().findChildren<Picture*>())
            if (picture->accessibleName() == name && picture->window() == &Form1()) return picture;
        qFatal("no button %s", qPrintable(name));
    }
};

}  // namespace zebrovanta::testing
