// The world's area files: areas.lst names them, each holds one area with its
// rooms, exits and doors, its mob and object templates and the lines that
// place mobs and objects in the rooms. Read once at start-up.
#pragma once

#include <istream>
#include <string>

// Reads areas.lst and every area file it names, in order; each listed line
// takes one load index (ar), also when its file cannot be loaded.
void load_areas();

// Reads one area file (relative to the working directory) at load index ar.
// An unreadable file, or one whose header number is 0 or less or repeats an
// area already loaded, leaves that index without an entry (logged).
void load_are(const std::string& path);

// The same on a stream; `file` names it in the log lines.
void LoadAreaStream(std::istream& in, const std::string& file);

// Reads every "#OBJ" block of `in` as the next object templates of area
// `area_number`, whatever "#AREA" header the text carries; other blocks are
// skipped. The player's object file is read this way into area 0 (the caller
// empties the area first). `file` names the text in the log lines.
void ReadObjBlocks(std::istream& in, const std::string& file, int area_number);

// Raises a "level N" line of a mob template applies at most; a larger N is
// logged and capped.
constexpr int kMaxLevelRaises = 1000;
