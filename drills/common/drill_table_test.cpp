// The table the tests walk is the list the build makes the programs from: read here on its own,
// drills.txt names the same programs in the same order.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drill_table.h"

namespace drill {
namespace {

// The first word of every line that is neither blank nor a comment.
std::vector<std::string> ListedPrograms(const char* path) {
  std::ifstream file(path);
  EXPECT_TRUE(file.is_open()) << path;
  std::vector<std::string> names;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream words(line);
    std::string name;
    if (words >> name && name[0] != '#') names.push_back(name);
  }
  return names;
}

TEST(DrillTable, NamesTheProgramsOfTheBuildListInItsOrder) {
  std::vector<std::string> inTable;
  for (const DrillEntry& entry : AllDrills()) inTable.emplace_back(entry.name);
  const std::vector<std::string> listed = ListedPrograms(DRILL_LIST_FILE);
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(inTable, listed);
}

}  // namespace
}  // namespace drill
