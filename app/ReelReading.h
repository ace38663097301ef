#pragma once
// The reel area as a screen reader reads it: a table of three rows by five reels whose fifteen
// cells are named by their symbols as the legend names them ("Картофи", "Водка"), described by
// the result of the last spin ("Печалба 30. Линия 2: 3 Бира x2, 30.").

namespace zebrovanta {

// Makes Qt ask for the reel area's description here (once per program).
void DescribeReelArea();

}  // namespace zebrovanta
