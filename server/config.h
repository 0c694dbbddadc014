// server.ini: the settings of the server, read once at start into `world`.
#pragma once

#include <istream>

struct World;

// Reads ./server.ini into `world`. False when the file cannot be opened.
bool ServerIni();

// The reading itself: every line that begins with a key sets its field of
// `w`; other lines are ignored and the last line of a key counts.
void ReadServerIni(std::istream& in, World& w);
