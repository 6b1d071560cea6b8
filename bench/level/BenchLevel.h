#pragma once
// The text of a level the size of a real one: 60 x 60 m on two storeys of 50 rooms
// each (6 x 12 m below, 12 x 6 m above), every inner wall with a doorway, windows in
// the outer walls, a ceiling lamp, a table and a crate in every room, four kinds of
// floor. The plans' north-west corner is at the world origin.

#include <initializer_list>
#include <string>

std::string BenchLevelText();

// A content folder of its own under the temporary folder, `name`: that level as
// "levels/Bench.level", the scene "Bench" holding it, and the game's content folders
// `copied` beside them; made the content root, with a home inside. Returns its path.
std::string MakeBenchContent(const std::string& name, std::initializer_list<const char*> copied);
