/*
 * Runs the world loaders in a fixed order from one table, first writing each step's name to the
 * log when `announce` is set.
 */
#include "store/world_files.h"

#include "foundation/log.h"
#include "store/area_file.h"
#include "store/calendar_file.h"
#include "store/tables.h"

void LoadWorldFiles(bool announce) {
  const struct {
    const char* what;
    void (*load)();
  } steps[] = {
      {"Loading list times world\n", load_list_time_world},
      {"Initialization world time\n", load_world_time_now_null},
      {"Loading naps\n", load_naps},
      {"Loading races mobs\n", load_races_mobs},
      {"Loading races players\n", load_races},
      {"Loading areas\n", load_areas},
  };
  for (const auto& step : steps) {
    if (announce) TypeString(step.what, true);
    step.load();
  }
}
