// The fixture world of the end-to-end tests and the sample world that ships
// with the project load without a single complaint in the log, and hang
// together: exits both ways, doors with keys, portals, shops, every kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "foundation/foundation.h"
#include "mechanics/calendar.h"
#include "store/area_file.h"
#include "store/calendar_file.h"
#include "store/tables.h"
#include "store/world_files.h"
#include "support/fixture_world.h"
#include "support/fresh_test.h"
#include "support/read_file.h"
#include "support/sample_world.h"
#include "support/work_dir.h"

namespace {

namespace fs = std::filesystem;

class WorldLoad : public test_support::FreshTest {
 protected:
  void SetUp() override { ASSERT_TRUE(work_.Enter("velmora_world", {"data/logs"})); }
  void TearDown() override { work_.Leave(); }

  // Lays the files out, runs the loaders in start-up order and returns the log.
  std::string LoadWorld(const std::map<std::string, std::string>& files) {
    for (const auto& [rel, text] : files) {
      const fs::path folder = fs::path(rel).parent_path();
      if (!folder.empty()) fs::create_directories(folder);
      std::ofstream(rel, std::ios::binary) << text;
    }
    LoadWorldFiles();
    InitWorld();
    return test_support::ReadFile("data/logs/game.log");
  }

  test_support::WorkDir work_;
};

bool RoomExists(int area_number, int room_number) {
  const AREA* a = FindArea(area_number);
  return a && a->number == area_number && a->rooms.count(room_number) > 0;
}

// Walks every loaded room; returns the kinds of objects and mobs found, and
// checks that exits lead to rooms that lead back and that locked doors have
// a key object somewhere in the world.
std::set<std::string> CheckWorld() {
  std::set<std::string> kinds;
  for (int i = 0; i < ar; ++i) {
    int an = AreaNumberAt(i);
    if (an == 0) continue;
    const AREA& a = AreaOrEmpty(an);
    for (int k = 0; k < a.kol_rooms - 1; ++k) {
      int rn = a.number_rooms.at(k);
      const ROOM& r = a.rooms.at(rn);
      std::string where = std::to_string(an) + "/" + std::to_string(rn);
      for (int d = 0; d < NUM_DIRECTIONS; ++d) {
        const EXITS& e = r.exits;
        if (!ExitLeads(e, d)) continue;
        int ta = e.exit[d] ? an : e.exit_area[d];
        int tr = e.exit[d] ? e.exit[d] : e.exit_area_room[d];
        EXPECT_TRUE(RoomExists(ta, tr)) << where << " dir " << d;
        if (!RoomExists(ta, tr)) continue;
        const EXITS& back = RoomOrEmpty(ta, tr).exits;
        int opposite = (d == DIR_UP || d == DIR_DOWN) ? (d ^ 1) : (d + 2) % 4;
        bool leads_back =
            ta == an ? back.exit[opposite] == rn
                     : back.exit_area[opposite] == an && back.exit_area_room[opposite] == rn;
        EXPECT_TRUE(leads_back) << where << " dir " << d;
        if (e.door[d] == DOOR_LOCKED) {
          int key_area = e.key_area[d] ? e.key_area[d] : an;
          EXPECT_NE(FindObjTemplateInArea(key_area, e.key[d]), nullptr) << where << " key";
          EXPECT_EQ(back.door[opposite], DOOR_LOCKED) << where << " door both sides";
          kinds.insert("locked door");
        }
      }
      for (int j = 0; j < r.kol_objs; ++j) {
        const OBJ& o = ObjOrEmpty(r.objs.at(j));
        kinds.insert(o.type);
        if (o.type == "portal") {
          int pa = o.portal->area ? o.portal->area : o.number_area;
          EXPECT_TRUE(RoomExists(pa, o.portal->room)) << where << " portal";
        }
        if (o.type == "container" && o.container->door == DOOR_LOCKED)
          kinds.insert("locked container");
        for (int c = 0; c < o.container->size_inv; ++c) {
          EXPECT_NE(o.container->objs.at(c), 0) << where << " content";
        }
      }
      for (int j = 0; j < r.kol_mobs; ++j) {
        const MOB& m = MobOrEmpty(r.mobs.at(j));
        if (m.type == "shopper") {
          kinds.insert("shopper");
          for (int g = 0; g < m.torg_list->kol; ++g) {
            EXPECT_NE(FindObjTemplateInArea(m.number_area, m.torg_list->number_obj.at(g)), nullptr)
                << m.name_1;
          }
        }
        kinds.insert(m.flags.find("ne_hodit, ") == std::string::npos ? "wanderer" : "stayer");
      }
    }
  }
  for (int i = 0; i < kol_races; ++i) {
    const RACE& race = RaceOrEmpty(i);
    EXPECT_TRUE(RoomExists(race.area, race.room)) << race.name;
  }
  return kinds;
}

TEST_F(WorldLoad, FixtureWorldLoadsCleanly) {
  EXPECT_EQ(LoadWorld(e2e::FixtureWorld()), "");
  EXPECT_EQ(ar, 2);
  EXPECT_EQ(kol_races, 6);
  EXPECT_EQ(AreaOrEmpty(1).kol_rooms - 1 + AreaOrEmpty(2).kol_rooms - 1, 6);
  std::set<std::string> kinds = CheckWorld();
  for (const char* kind :
       {"mebel_sit", "меч", "container", "portal", "sosud", "shopper", "stayer"}) {
    EXPECT_EQ(kinds.count(kind), 1u) << kind;
  }
  const ROOM& square = RoomOrEmpty(1, 101);
  EXPECT_EQ(square.kol_objs, 3);
  EXPECT_GT(world.string_times.kol_mons, 0);
  EXPECT_EQ(NapOrEmpty(1).name_1, "вода");
}

TEST_F(WorldLoad, SampleWorldLoadsCleanlyAndHasEveryKind) {
  EXPECT_EQ(LoadWorld(e2e::SampleWorld()), "");
  EXPECT_EQ(ar, 3);
  EXPECT_GE(kol_races, 6);
  int rooms = 0;
  for (int i = 0; i < ar; ++i) rooms += AreaOrEmpty(AreaNumberAt(i)).kol_rooms - 1;
  EXPECT_EQ(rooms, 15);
  std::set<std::string> kinds = CheckWorld();
  for (const char* kind : {"container", "locked container", "sosud", "eat", "mebel_sit", "portal",
                           "locked door", "shopper", "wanderer", "stayer", "шлем"}) {
    EXPECT_EQ(kinds.count(kind), 1u) << kind;
  }
  EXPECT_GE(kol_naps, 2);
  EXPECT_EQ(world.string_times.kol_mons, 12);
  EXPECT_GT(world.string_times.kol_days, 0);
}

}  // namespace
