#include "store/world_files.h"

#include "store/area_file.h"
#include "store/calendar_file.h"
#include "store/tables.h"

void LoadWorldFiles() {
  load_list_time_world();
  load_world_time_now_null();
  load_naps();
  load_races_mobs();
  load_races();
  load_areas();
}
