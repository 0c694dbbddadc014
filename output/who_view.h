// The who list: the registered characters in the game, mortals first, then
// immortals apart, with the count and the highest count since start.
#pragma once

// Sends the list to the viewer; raises max_kol_players when it counted more.
void CoutWhoOnlineList(int viewer);
