/*
 * Generates a two-storey level as text and prepares a content folder from which it can be loaded.
 * Plan draws one storey as rows of characters, BenchLevelText puts the legend for those characters
 * in front of two such plans, and MakeBenchContent writes the text to disk beside a scene that
 * names it. The content root and the home are set through static calls, so a second call moves
 * both to its own folder.
 */
#include "BenchLevel.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Content.h"
#include "platform/core/Log.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kCells = 120;  // per side, half a metre each

// Rooms of `across` x `down` cells, walls on their edges, doorways two cells wide
// in the middle of every inner wall, windows in the middle of the outer ones.
std::vector<std::string> Plan(int across, int down) {
    // One more than the cells, because walls stand on both edges, at index 0 and index 120. Both
    // room sizes must divide 120, or the far edge would miss the wall lines and come out as floor.
    const int size = kCells + 1;
    std::vector<std::string> rows(static_cast<size_t>(size), std::string(static_cast<size_t>(size), '.'));
    const char floors[] = {'m', 'w', 'c', 't'};
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) {
            const bool wallColumn = c % across == 0, wallRow = r % down == 0;
            const bool outer = c == 0 || r == 0 || c == size - 1 || r == size - 1;
            char& cell = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (wallColumn || wallRow) {
                // Position along the wall, counted from the last crossing. In Plan(12, 24), column
                // 24 and row 37 give 13 of a span of 24, one of the two middle cells (12 and 13),
                // so an inner wall gets 'D' there.
                const int along = wallColumn && !wallRow ? r % down : c % across;
                const int span = wallColumn && !wallRow ? down : across;
                const bool middle = along == span / 2 || along == span / 2 + 1;
                cell = wallColumn && wallRow ? '#' : middle ? (outer ? 'W' : 'D') : '#';
                continue;
            }
            // Rooms are numbered row by row, ten to a row when `across` is 12. Room 13 gets floor
            // 'w' (13 % 4 = 1) and lamp 'L' (13 % 3 = 1).
            const int room = (r / down) * (kCells / across) + c / across;
            cell = floors[room % 4];
            const int inC = c % across, inR = r % down;
            if (inC == across / 2 && inR == down / 2) cell = room % 3 == 0 ? 'H' : 'L';
            if (inC == 2 && inR == 2) cell = 'T';
            if (inC == across - 3 && inR == down - 3) cell = 'X';
        }
    return rows;
}

}  // namespace

std::string BenchLevelText() {
    std::string text = R"(cell 0.5
height 3
ceilings Concrete
tiling Wallpaper 1.2
tiling Carpet 1.5
tiling Concrete 2.5
wall # material=Wallpaper
floor m tag=Moqueta material=Carpet
floor w tag=Madera material=Wood
floor c tag=Cemento material=Concrete walls=Concrete
floor t tag=Cemento material=Ceramic ceiling=2.6
door D height=2.1
window W sill=0.9 top=2.1
light L point color=1,0.85,0.6 intensity=0.7 range=7 fixture=LampGlow size=0.6
light H point color=1,0.92,0.7 intensity=0.8 range=6 fixture=LampGlow size=0.6 hum
mark T template=Table y=0.375
mark X template=Crate y=0.4
)";
    auto storey = [&](const char* head, const std::vector<std::string>& rows) {
        text += std::string("\n") + head + "\n";
        for (const std::string& row : rows) text += row + "\n";
    };
    storey("storey Ground", Plan(12, 24));
    // The elevation equals the `height 3` of the header, so this storey starts where the walls
    // below end.
    storey("storey Upper elevation=3", Plan(24, 12));
    return text;
}

std::string MakeBenchContent(const std::string& name, std::initializer_list<const char*> copied) {
    using namespace platform;
    Debug::SetConsoleEnabled(false);
    const auto dir = std::filesystem::temp_directory_path() / name;
    // Clears an earlier run's files, its home included. The recursive copy below does not
    // overwrite and would throw on a file already there.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "levels");
    std::filesystem::create_directories(dir / "scenes");
    for (const char* folder : copied)
        std::filesystem::copy(std::filesystem::path(VELMOOR_SOURCE_DIR) / "content" / folder, dir / folder,
                              std::filesystem::copy_options::recursive);
    std::ofstream(dir / "levels" / "Bench.level") << BenchLevelText();
    std::ofstream(dir / "scenes" / "Bench.json") << R"({"name": "Bench", "settings": {"navigation": {
        "cellSize": 0.15, "cellHeight": 0.1, "tileSize": 96,
        "agents": [{"id": 0, "radius": 0.3, "height": 1.8, "stepHeight": 0.4, "maxSlope": 45}]}},
      "objects": [{"level": "Bench"}]})";
    Content::SetRoot(dir.string());
    AppPaths::SetHome((dir / "home").string());
    return dir.string();
}
