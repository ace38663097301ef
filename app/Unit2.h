#pragma once
// The pay table: one picture of the pays and the 50 lines, which a screen reader reads as a list
// of sentences.
// No behaviour of its own; the close box or Escape ends it.

#include "kit/ModalWindow.h"

namespace zebrovanta {

class Picture;

class TForm2 : public ModalWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* mainWindow);

    Picture* Image1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool decoded_ = false;
};

}  // namespace zebrovanta
