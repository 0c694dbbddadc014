// Shared setup of the table, calendar and mob tests: an empty world and a
// temporary working directory with data/logs/ and database/, so that files
// can be written and log lines read back.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/foundation.h"

namespace tables_test {

// Empties the global tables the tests use (mobs, areas, objects, races, naps, their counters and
// every player slot) so each test starts from a bare world; the uid counters restart at 1, not 0.
inline void ClearWorld() {
    mobs.clear();
    number_mobs.clear();
    areas.clear();
    number_areas.clear();
    objs.clear();
    number_objs.clear();
    races.clear();
    kol_races = 0;
    races_mob.clear();
    kol_races_mob = 0;
    naps.clear();
    number_naps.clear();
    kol_naps = 0;
    ar = ro = mo = ob = sc = 0;
    max_uid_mobs = 1;
    max_uid_objs = 1;
    time_area_null = TIME_AREA();
    world = World();
    for (Player& p : players) p = Player();
}

class WorldTest : public ::testing::Test {
 protected:
    void SetUp() override {
        ClearWorld();
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable array
        // and afterwards holds the real directory name.
        char pattern[] = "/tmp/velmora_tables_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // The old directory is kept so TearDown can step out of the temporary tree before deleting
        // it.
        old_ = std::filesystem::current_path();
        std::filesystem::create_directories(dir_ + "/data/logs");
        std::filesystem::create_directories(dir_ + "/database");
        // From here on, relative paths such as data/logs/game.log resolve inside the temporary
        // directory.
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
        // Cleared again so a test's leftovers cannot reach the next test.
        ClearWorld();
    }

    static void Write(const std::string& path, const std::string& text) {
        // Binary mode writes the bytes unchanged; the unnamed stream flushes and closes at the end
        // of the statement.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string Log() { return Read("data/logs/game.log"); }

    std::string dir_;
    std::filesystem::path old_;
};

}  // namespace tables_test
