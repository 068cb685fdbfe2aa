#include "place.h"

#include <gtest/gtest.h>

#include "fake_platform.h"

namespace quentor {
namespace {

const std::string kLesson = "<!DOCTYPE html>\n<html lang=\"en\">lesson…</html>";
const std::string kCompanion = "<!DOCTYPE html>\n<html lang=\"en\">Ionarium…</html>";
const std::string kHome = "C:\\Users\\ana\\AppData\\Local\\Orvanta\\Quentor\\OVT_Quentor.html";
const std::string kHomeCompanion = "C:\\Users\\ana\\AppData\\Local\\Orvanta\\ionarium\\index.html";
const std::string kTempTree = "C:\\Temp\\Orvanta\\Quentor\\OVT_Quentor.html";
const std::string kTempTreeCompanion = "C:\\Temp\\Orvanta\\ionarium\\index.html";
const std::string kTemp = "C:\\Temp\\OVT_Quentor.html";

struct Row {
  const char* situation;  // the test's name: letters only
  bool dataDirSet;
  std::set<std::string> unwritable, throwing;
  std::vector<std::string> writes;           // attempted, in order
  std::optional<std::string> opened;         // the path handed to the opener, if any
  std::map<std::string, std::string> files;  // what is written afterwards
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.situation; }

class Placing : public ::testing::TestWithParam<Row> {};

TEST_P(Placing, WritesTheseFilesAndOpensOnlyTheLessonItWrote) {
  const Row& row = GetParam();
  FakePlatform p;
  if (!row.dataDirSet) p.dataDir.reset();
  p.unwritable = row.unwritable;
  p.throwing = row.throwing;

  const std::optional<std::string> target = placeAndOpen(p, {kLesson, kCompanion});

  EXPECT_EQ(target, row.opened);
  EXPECT_EQ(p.writes, row.writes);
  EXPECT_EQ(p.files, row.files);
  if (!row.opened) {
    EXPECT_TRUE(p.started.empty()) << "an opener was started on a page this run did not write";
    return;
  }
  ASSERT_EQ(p.started.size(), 1u);
  EXPECT_EQ(p.started[0].program, "rundll32");
  EXPECT_EQ(p.started[0].args, (std::vector<std::string>{"url.dll,FileProtocolHandler", *row.opened}));
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, Placing,
    ::testing::Values(
        Row{"DataFolderSet", true, {}, {}, {kHome, kHomeCompanion}, kHome,
            {{kHome, kLesson}, {kHomeCompanion, kCompanion}}},
        Row{"DataFolderUnsetSoTheTemporaryFolderIsTheBase", false, {}, {}, {kTempTree, kTempTreeCompanion}, kTempTree,
            {{kTempTree, kLesson}, {kTempTreeCompanion, kCompanion}}},
        Row{"LessonWriteFailsSoItGoesStraightIntoTheTemporaryFolderWithoutCompanion", true, {kHome}, {},
            {kHome, kTemp}, kTemp, {{kTemp, kLesson}}},
        Row{"BothLessonWritesFailSoNothingIsOpened", true, {kHome, kTemp}, {}, {kHome, kTemp}, std::nullopt, {}},
        Row{"DataFolderUnsetAndItsWriteFails", false, {kTempTree}, {}, {kTempTree, kTemp}, kTemp, {{kTemp, kLesson}}},
        Row{"CompanionWriteFailsAndTheLessonIsOpenedAllTheSame", true, {kHomeCompanion}, {},
            {kHome, kHomeCompanion}, kHome, {{kHome, kLesson}}},
        Row{"CompanionWriteThrowsAndTheLessonIsOpenedAllTheSame", true, {}, {kHomeCompanion},
            {kHome, kHomeCompanion}, kHome, {{kHome, kLesson}}}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.situation); });

}  // namespace
}  // namespace quentor
