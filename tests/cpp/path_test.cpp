#include "path.h"

#include <gtest/gtest.h>

namespace quentor {
namespace {

TEST(JoinPath, NeverDoublesSeparators) {
  struct Case { std::string dir, name; char sep; std::string joined; };
  const Case cases[] = {
      {"C:\\Temp\\", "x.html", '\\', "C:\\Temp\\x.html"},
      {"C:\\Temp", "x.html", '\\', "C:\\Temp\\x.html"},
      {"C:\\Temp/", "x.html", '\\', "C:\\Temp\\x.html"},
      {"/tmp//", "x.html", '/', "/tmp/x.html"},
      {"/", "x.html", '/', "/x.html"},
      {"/home/a b", "x.html", '/', "/home/a b/x.html"},
      // Doubled or mixed separators inside the folder are cleaned too; a network path keeps its start.
      {"C:\\Users\\\\ana\\AppData/Local", "x.html", '\\', "C:\\Users\\ana\\AppData\\Local\\x.html"},
      {"C:/Users//ana/", "x.html", '\\', "C:\\Users\\ana\\x.html"},
      {"\\\\server\\share\\\\home\\", "x.html", '\\', "\\\\server\\share\\home\\x.html"},
      {"/home//a///data", "x.html", '/', "/home/a/data/x.html"},
      {"C:\\", "x.html", '\\', "C:\\x.html"},
  };
  for (const auto& c : cases) EXPECT_EQ(joinPath(c.dir, c.name, c.sep), c.joined) << c.dir;
}

TEST(PathOf, JoinsBaseFoldersAndNameCleanly) {
  EXPECT_EQ(pathOf({"C:\\Temp\\", {}, "x.html"}, '\\'), "C:\\Temp\\x.html");
  EXPECT_EQ(pathOf({"/home/a//", {"Orvanta", "ionarium"}, "index.html"}, '/'), "/home/a/Orvanta/ionarium/index.html");
}

}  // namespace
}  // namespace quentor
