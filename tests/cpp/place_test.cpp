#include "place.h"

#include <gtest/gtest.h>

#include "fake_platform.h"

namespace quentor {
namespace {

const std::string kPage = "<!DOCTYPE html>\n<html lang=\"en\">…</html>";
const std::string kHomeTarget = "C:\\Users\\ana\\AppData\\Local\\Orvanta\\Quentor\\OVT_Quentor.html";

struct Row {
  const char* situation;
  bool dataDirSet;
  std::vector<std::string> unwritable;
  std::string expectedTarget;           // the path handed to the opener
  std::vector<std::string> expectedWrites;
  bool pageAtTarget;                    // the page bytes are at the target afterwards
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.situation; }

class FailureTable : public ::testing::TestWithParam<Row> {};

TEST_P(FailureTable, PlacesThePageAndAlwaysStartsTheOpener) {
  const Row& row = GetParam();
  FakePlatform p;
  if (!row.dataDirSet) p.dataDir.reset();
  for (const auto& u : row.unwritable) p.unwritable.insert(u);

  const std::string target = placeAndOpen(p, kPage);

  EXPECT_EQ(target, row.expectedTarget);
  EXPECT_EQ(p.writes, row.expectedWrites);
  ASSERT_EQ(p.started.size(), 1u);
  EXPECT_EQ(p.started[0].program, "rundll32");
  EXPECT_EQ(p.started[0].args, (std::vector<std::string>{"url.dll,FileProtocolHandler", row.expectedTarget}));
  if (row.pageAtTarget) {
    EXPECT_EQ(p.files.at(target), kPage);
  } else {
    EXPECT_EQ(p.files.count(target), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, FailureTable,
    ::testing::Values(
        Row{"normal", true, {}, kHomeTarget, {kHomeTarget}, true},
        Row{"data folder unset", false, {},
            "C:\\Temp\\Orvanta\\Quentor\\OVT_Quentor.html", {"C:\\Temp\\Orvanta\\Quentor\\OVT_Quentor.html"}, true},
        Row{"first write fails (locked, no folder, disk full)", true, {kHomeTarget},
            "C:\\Temp\\OVT_Quentor.html", {kHomeTarget, "C:\\Temp\\OVT_Quentor.html"}, true},
        Row{"both writes fail", true, {kHomeTarget, "C:\\Temp\\OVT_Quentor.html"},
            "C:\\Temp\\OVT_Quentor.html", {kHomeTarget, "C:\\Temp\\OVT_Quentor.html"}, false},
        Row{"data folder unset and its write fails", false, {"C:\\Temp\\Orvanta\\Quentor\\OVT_Quentor.html"},
            "C:\\Temp\\OVT_Quentor.html",
            {"C:\\Temp\\Orvanta\\Quentor\\OVT_Quentor.html", "C:\\Temp\\OVT_Quentor.html"}, true}),
    [](const ::testing::TestParamInfo<Row>& info) { return "row" + std::to_string(info.index); });

TEST(Launcher, CreatesTheTwoFoldersUnderTheBase) {
  FakePlatform p;
  placeAndOpen(p, kPage);
  EXPECT_EQ(p.madeDirs, (std::vector<std::string>{"C:\\Users\\ana\\AppData\\Local\\Orvanta\\Quentor"}));
}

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

}  // namespace
}  // namespace quentor
