// The floors of the tree: every #include points down (or stays on its own
// floor), so that no lower part ever reaches up into a higher one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "foundation/text.h"

namespace {

// foundation <- store, output <- mechanics <- commands <- server; store and
// output stand side by side and include neither each other.
const std::map<std::string, int> kFloors = {
    {"foundation", 0}, {"store", 1},    {"output", 1},
    {"mechanics", 2},  {"commands", 3}, {"server", 4},
};

// The area loader's calls into the mechanics that the rules give it.
const std::set<std::pair<std::string, std::string>> kLoaderCalls = {
    {"store/area_rooms.cpp", "mechanics/mobs.h"},      // placed mobs are created
    {"store/mob_template.cpp", "mechanics/levels.h"},  // a template's "level" raises
    {"store/obj_file.cpp", "mechanics/bonuses.h"},     // a lost worn object's bonuses
};

TEST(Layers, IncludesPointDownOnly) {
  namespace fs = std::filesystem;
  std::string wrong;
  for (const auto& [floor, height] : kFloors) {
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(VELMORA_SOURCE_DIR) / floor)) {
      const std::string file = floor + "/" + entry.path().filename().string();
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        const std::string kInclude = "#include \"";
        if (!StartsWith(line, kInclude)) continue;
        const std::string target =
            line.substr(kInclude.size(), line.find('"', kInclude.size()) - kInclude.size());
        const auto to = kFloors.find(target.substr(0, target.find('/')));
        if (to == kFloors.end() || to->first == floor || to->second < height) continue;
        if (kLoaderCalls.count({file, target})) continue;
        wrong += file + " -> " + target + "\n";
      }
    }
  }
  EXPECT_EQ(wrong, "");
}

}  // namespace
