#pragma once
// The text of a level the size of a real one: 60 x 60 m on two storeys of 50 rooms
// each (6 x 12 m below, 12 x 6 m above), every inner wall with a doorway, windows in
// the outer walls, a ceiling lamp, a table and a crate in every room, four kinds of
// floor. The plans' north-west corner is at the world origin.

#include <string>

std::string BenchLevelText();
