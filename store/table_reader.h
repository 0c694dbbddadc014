// The line source of the small table files (races, liquids, calendars): the
// area reader's line handling with the line limit of each file.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

#include "store/area_reader.h"

inline AreaReader OpenTableReader(std::istream& in, const std::string& file, std::size_t limit) {
    AreaReader r;
    r.lines.in = &in;
    r.lines.file = file;
    r.lines.limit = limit;
    return r;
}
