/*
 * Checks how record folders and JSON files are found and read below a data root, and how the root
 * itself is located. The fixture builds a root named "data" in a temporary directory and makes it
 * the process-wide root; tests write small files below it and compare the records, or the whole
 * error text, with what they expect. Messages name files from the root's last folder on, as in
 * "data/Faces/a.json", so the expected texts don't depend on where the temporary directory is. The
 * test of locating a root passes its inputs as arguments and needs no fixture.
 */
#include "platform/store/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "platform/core/Log.h"

namespace vf {
namespace {

namespace fs = std::filesystem;
using test::TempDirectory;

// A data root named "data" inside a temporary directory, set as the root for the test.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(tmp_ / "data");
        DataFolder::SetRoot(tmp_ / "data");
    }
    // The root is static, so it is cleared before the temporary directory it points into is
    // removed with the fixture.
    void TearDown() override { DataFolder::SetRoot(""); }

    // Takes a path relative to the data root, in the same form that DataFolder is given.
    void Write(const std::string& relative, const std::string& text) { tmp_.Write("data/" + relative, text); }

    TempDirectory tmp_;
};

TEST_F(DataFolderTest, RecordsComeInTheirOrderNotTheirFileNames) {
    // By file name the records would come as angry, basic, zen; their order fields turn that round
    // to zen, basic, angry.
    Write("Faces/angry.json", R"({"order": 2, "price": 10})");
    Write("Faces/zen.json", R"({"order": 0, "price": 0})");
    Write("Faces/basic.json", R"({"order": 1, "price": 5})");
    // None of the next three may count as a record: one has another extension, one only has
    // ".json" inside its name, and one lies in a subfolder.
    Write("Faces/notes.txt", "not a record");
    Write("Faces/backup.json~", "{}");
    Write("Faces/Old/retired.json", R"({"order": 0})");

    Result<std::vector<DataRecord>> records = DataFolder::ListRecords("Faces");
    ASSERT_TRUE(records.Ok()) << records.Error();
    ASSERT_EQ(records->size(), 3u) << "only the folder's own *.json files are records";
    const char* names[] = {"zen", "basic", "angry"};
    for (size_t i = 0; i < 3; ++i) {
        const DataRecord& record = (*records)[i];
        EXPECT_EQ(record.name, names[i]);
        EXPECT_EQ(record.order, static_cast<int>(i));
        EXPECT_EQ(record.file, "data/Faces/" + std::string(names[i]) + ".json");
    }
    // A record's reader carries the display name along, so that an error in a field can name the
    // file it came from.
    JsonReader reader = (*records)[2].Reader();
    EXPECT_EQ(reader.Int("price"), 10);
    EXPECT_EQ(reader.File(), "data/Faces/angry.json");
}

TEST_F(DataFolderTest, OrdersMayBeSparseAndNegative) {
    Write("Arenas/a.json", R"({"order": 100})");
    Write("Arenas/b.json", R"({"order": -4})");
    Write("Arenas/c.json", R"({"order": 7})");
    // Without RecordOrders::FromZero the numbers only have to differ: -4, 7 and 100 are accepted
    // and sort to b, c, a.
    Result<std::vector<DataRecord>> records = DataFolder::ListRecords("Arenas");
    ASSERT_TRUE(records.Ok()) << records.Error();
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ((*records)[0].name, "b");
    EXPECT_EQ((*records)[1].name, "c");
    EXPECT_EQ((*records)[2].name, "a");
}

TEST_F(DataFolderTest, OrdersCountingFromZeroReportEachGapOnce) {
    struct Case {
        const char* name;
        std::vector<int> orders; // records r0, r1, ... in file name order
        std::string error;
    };
    // Ends each expected message, except that a rejected value is added after it, as in ", got
    // -1".
    const std::string rule = " (the records of data/Weapons are numbered from 0 without gaps)";
    // Orders are checked once sorted, so {2, 0, 1} has no gap. In {0, 2, 3, 6} the 2 comes where 1
    // was due, so r1 is named for order 1; 3 follows directly; 6 comes where 4 was due, so r3 is
    // named for 4 to 5. In {-1, 0} only the negative record is reported, as 0 is then the expected
    // start.
    const Case cases[] = {
        {"no gap", {2, 0, 1}, ""},
        {"gaps of one and of two", {0, 2, 3, 6},
         "data/Weapons/r1.json: order: 2 leaves order 1 unused" + rule + "\n" +
             "data/Weapons/r3.json: order: 6 leaves orders 4 to 5 unused" + rule},
        {"not starting at 0", {1, 2}, "data/Weapons/r0.json: order: 1 leaves order 0 unused" + rule},
        {"negative", {-1, 0}, "data/Weapons/r0.json: order: expected 0 or more" + rule + ", got -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, files of an earlier case would stay: r2 and r3 of the four-record case
        // would add their orders 3 and 6 to the next one, which writes only r0 and r1.
        fs::remove_all(tmp_ / "data/Weapons");
        for (size_t i = 0; i < c.orders.size(); ++i)
            Write("Weapons/r" + std::to_string(i) + ".json", "{\"order\": " + std::to_string(c.orders[i]) + "}");
        Result<std::vector<DataRecord>> records = DataFolder::ListRecords("Weapons", RecordOrders::FromZero);
        EXPECT_EQ(records.Error(), c.error);
        EXPECT_TRUE(DataFolder::ListRecords("Weapons").Ok()) << "distinct orders are enough by default";
    }
}

TEST_F(DataFolderTest, BadRecordFoldersAreErrorsNamingTheFileAndField) {
    struct Case {
        const char* name;
        // Pairs of file name and contents, written in the order given here.
        std::vector<std::pair<std::string, std::string>> files;
        std::string error;
    };
    const Case cases[] = {
        {"missing order",
         {{"a.json", R"({"order": 0})"}, {"b.json", R"({"price": 3})"}},
         "data/Weapons/b.json: order: missing (expected an integer)"},
        {"order not an integer",
         {{"a.json", R"({"order": "1"})"}},
         R"(data/Weapons/a.json: order: expected an integer, got "1")"},
        {"fractional order",
         {{"a.json", R"({"order": 1.5})"}},
         "data/Weapons/a.json: order: expected an integer, got 1.5"},
        {"duplicate order",
         {{"spear.json", R"({"order": 1})"}, {"axe.json", R"({"order": 1})"}, {"bow.json", R"({"order": 0})"}},
         "data/Weapons/spear.json: order: 1 is also used by data/Weapons/axe.json; every record in data/Weapons needs "
         "its own order"},
        {"not an object",
         {{"a.json", R"([{"order": 0}])"}},
         R"(data/Weapons/a.json: expected an object, got [{"order":0}])"},
        {"bad JSON",
         {{"a.json", R"({"order": 0})"}, {"b.json", "{\n  \"order\": 1,\n  \"name\": oops\n}"}},
         "data/Weapons/b.json: parse error at line 3, column 11: syntax error while parsing value - invalid literal; "
         "last read: '\"name\": o'"},
        {"empty file",
         {{"a.json", ""}},
         "data/Weapons/a.json: parse error at line 1, column 1: syntax error while parsing value - unexpected end of "
         "input; expected '[', '{', or a literal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(tmp_ / "data/Weapons");
        for (const auto& [file, text] : c.files) Write("Weapons/" + file, text);
        Result<std::vector<DataRecord>> records = DataFolder::ListRecords("Weapons");
        ASSERT_FALSE(records.Ok());
        EXPECT_EQ(records.Error(), c.error);
    }
}

// One bad record must not end the scan: b and c fail on their own, and d is still compared with a
// and found to reuse order 0. The messages are joined by line breaks in file name order.
TEST_F(DataFolderTest, EveryBrokenRecordOfAFolderIsReported) {
    Write("Weapons/a.json", R"({"order": 0})");
    Write("Weapons/b.json", R"({"price": 3})");
    Write("Weapons/c.json", "{");
    Write("Weapons/d.json", R"({"order": 0})");
    Result<std::vector<DataRecord>> records = DataFolder::ListRecords("Weapons");
    ASSERT_FALSE(records.Ok());
    EXPECT_EQ(records.Error(),
              "data/Weapons/b.json: order: missing (expected an integer)\n"
              "data/Weapons/c.json: parse error at line 1, column 2: syntax error while parsing object key - "
              "unexpected end of input; expected string literal\n"
              "data/Weapons/d.json: order: 0 is also used by data/Weapons/a.json; every record in data/Weapons needs "
              "its own order");
}

TEST_F(DataFolderTest, AFolderWithoutRecordsIsAnErrorNamingIt) {
    // Made directly, because Write would leave a file in the folder and this case needs one with
    // nothing in it.
    fs::create_directories(tmp_ / "data/Empty");
    Write("Notes/readme.txt", "no records here");
    // A plain file under the name of a folder: the path exists, so it must be told apart from a
    // missing one.
    Write("Faces", "{}");
    struct Case {
        const char* folder;
        std::string error;
    };
    // Only the message for the missing folder also gives the full path on disk, which shows where
    // the search took place.
    for (const Case& c : {Case{"Empty", "data/Empty: the folder has no records (*.json files)"},
                          Case{"Notes", "data/Notes: the folder has no records (*.json files)"},
                          Case{"Missing", "data/Missing: the folder is missing (" + (tmp_ / "data/Missing") + ")"},
                          Case{"Faces", "data/Faces: is not a folder"}}) {
        SCOPED_TRACE(c.folder);
        Result<std::vector<DataRecord>> records = DataFolder::ListRecords(c.folder);
        ASSERT_FALSE(records.Ok());
        EXPECT_EQ(records.Error(), c.error);
    }
}

TEST_F(DataFolderTest, ReadJsonNamesTheFileInTheDataFolder) {
    Write("Config/game.json", "{\"gravity\": -9.8}");
    Result<nlohmann::json> json = DataFolder::ReadJson("Config/game.json");
    ASSERT_TRUE(json.Ok()) << json.Error();
    // Exact comparison works here because the JSON text and the C++ literal give the same double.
    EXPECT_EQ((*json)["gravity"], -9.8);
    EXPECT_EQ(DataFolder::ReadJson("Config/absent.json").Error(),
              "data/Config/absent.json: cannot be read (No such file or directory)");
}

TEST_F(DataFolderTest, PathsAndNamesFollowTheRoot) {
    EXPECT_EQ(DataFolder::Root(), tmp_ / "data");
    EXPECT_EQ(DataFolder::PathOf("Faces/a.json"), tmp_ / "data/Faces/a.json");
    EXPECT_EQ(DataFolder::DisplayName("Faces/a.json"), "data/Faces/a.json");
    // Neither mods nor custom exists, so the path is normalized as text: "/mods/../custom/"
    // becomes "/custom", without the trailing slash. The display name then starts with custom, the
    // last folder of the new root.
    DataFolder::SetRoot(tmp_.Path() + "/mods/../custom/");
    EXPECT_EQ(DataFolder::Root(), tmp_ / "custom");
    EXPECT_EQ(DataFolder::DisplayName("Faces/a.json"), "custom/Faces/a.json");
}

TEST(DataFolderRoot, LocatedFromTheVariableTheExecutableOrTheSourceTree) {
    TempDirectory tmp;
    // Each tree leaves a different candidate: install has data both inside bin and beside it,
    // build only beside it, and bare has neither. The folder mine is what the variable names.
    fs::create_directories(tmp / "install/bin/data");
    fs::create_directories(tmp / "install/data");
    fs::create_directories(tmp / "build/bin");
    fs::create_directories(tmp / "build/data");
    fs::create_directories(tmp / "bare/bin");
    fs::create_directories(tmp / "mine");

    EXPECT_EQ(DataFolder::LocateRoot((tmp / "mine").c_str(), tmp / "install/bin"), tmp / "mine");
    EXPECT_EQ(DataFolder::LocateRoot("", tmp / "install/bin"), tmp / "install/bin/data")
        << "an empty variable counts as unset; next to the executable comes first";
    // There is no data folder inside build/bin, so the one beside bin is taken.
    EXPECT_EQ(DataFolder::LocateRoot(nullptr, tmp / "build/bin"), tmp / "build/data");
    EXPECT_EQ(DataFolder::LocateRoot(nullptr, tmp / "bare/bin"),
              fs::path(VEXFOLD_SOURCE_DATA_DIR).lexically_normal().string());
    // With no executable folder known, the search goes straight to the source tree's data.
    EXPECT_EQ(DataFolder::LocateRoot(nullptr, ""), fs::path(VEXFOLD_SOURCE_DATA_DIR).lexically_normal().string());

    // Started only now, so the line found below must come from the call with the wrong path.
    LogCapture log;
    EXPECT_EQ(DataFolder::LocateRoot((tmp / "nowhere").c_str(), tmp / "install/bin"), tmp / "nowhere")
        << "an explicit choice is kept even when wrong, and said to be wrong";
    EXPECT_TRUE(log.Contains("VEXFOLD_DATA"));
}

} // namespace
} // namespace vf
