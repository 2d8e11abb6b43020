#include "platform/store/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "TempDirectory.h"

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
    void TearDown() override { DataFolder::SetRoot(""); }

    void Write(const std::string& relative, const std::string& text) { tmp_.Write("data/" + relative, text); }

    TempDirectory tmp_;
};

TEST_F(DataFolderTest, RecordsComeInTheirOrderNotTheirFileNames) {
    Write("Faces/angry.json", R"({"order": 2, "price": 10})");
    Write("Faces/zen.json", R"({"order": 0, "price": 0})");
    Write("Faces/basic.json", R"({"order": 1, "price": 5})");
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
    JsonReader reader = (*records)[2].Reader();
    EXPECT_EQ(reader.Int("price"), 10);
    EXPECT_EQ(reader.File(), "data/Faces/angry.json");
}

TEST_F(DataFolderTest, OrdersMayBeSparseAndNegative) {
    Write("Arenas/a.json", R"({"order": 100})");
    Write("Arenas/b.json", R"({"order": -4})");
    Write("Arenas/c.json", R"({"order": 7})");
    Result<std::vector<DataRecord>> records = DataFolder::ListRecords("Arenas");
    ASSERT_TRUE(records.Ok()) << records.Error();
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ((*records)[0].name, "b");
    EXPECT_EQ((*records)[1].name, "c");
    EXPECT_EQ((*records)[2].name, "a");
}

TEST_F(DataFolderTest, BadRecordFoldersAreErrorsNamingTheFileAndField) {
    struct Case {
        const char* name;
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

TEST_F(DataFolderTest, EmptyFolderGivesNoRecordsQuietlyAndMissingOneWithAWarning) {
    fs::create_directories(tmp_ / "data/Empty");
    LogCapture log;
    Result<std::vector<DataRecord>> empty = DataFolder::ListRecords("Empty");
    ASSERT_TRUE(empty.Ok());
    EXPECT_TRUE(empty->empty());
    EXPECT_TRUE(log.Lines().empty());

    Result<std::vector<DataRecord>> missing = DataFolder::ListRecords("Missing");
    ASSERT_TRUE(missing.Ok());
    EXPECT_TRUE(missing->empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].first, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("data/Missing"));
}

TEST_F(DataFolderTest, AFileWhereAFolderShouldBeIsAnError) {
    Write("Faces", "{}");
    Result<std::vector<DataRecord>> records = DataFolder::ListRecords("Faces");
    ASSERT_FALSE(records.Ok());
    EXPECT_EQ(records.Error(), "data/Faces: is not a folder");
}

TEST_F(DataFolderTest, ReadTextAndReadJson) {
    Write("Config/game.json", "{\"gravity\": -9.8}");
    Result<std::string> text = DataFolder::ReadText("Config/game.json");
    ASSERT_TRUE(text.Ok()) << text.Error();
    EXPECT_EQ(*text, "{\"gravity\": -9.8}");
    Result<nlohmann::json> json = DataFolder::ReadJson("Config/game.json");
    ASSERT_TRUE(json.Ok()) << json.Error();
    EXPECT_EQ((*json)["gravity"], -9.8);

    Result<std::string> missing = DataFolder::ReadText("Config/absent.json");
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error(), "data/Config/absent.json: cannot be read (No such file or directory)");
    EXPECT_EQ(DataFolder::ReadJson("Config/absent.json").Error(), missing.Error());
}

TEST_F(DataFolderTest, PathsAndNamesFollowTheRoot) {
    EXPECT_EQ(DataFolder::Root(), tmp_ / "data");
    EXPECT_EQ(DataFolder::PathOf("Faces/a.json"), tmp_ / "data/Faces/a.json");
    EXPECT_EQ(DataFolder::DisplayName("Faces/a.json"), "data/Faces/a.json");
    DataFolder::SetRoot(tmp_.Path() + "/mods/../custom/");
    EXPECT_EQ(DataFolder::Root(), tmp_ / "custom");
    EXPECT_EQ(DataFolder::DisplayName("Faces/a.json"), "custom/Faces/a.json");
}

TEST(DataFolderRoot, LocatedFromTheVariableTheExecutableOrTheSourceTree) {
    TempDirectory tmp;
    fs::create_directories(tmp / "install/bin/data");
    fs::create_directories(tmp / "install/data");
    fs::create_directories(tmp / "build/bin");
    fs::create_directories(tmp / "build/data");
    fs::create_directories(tmp / "bare/bin");
    fs::create_directories(tmp / "mine");

    EXPECT_EQ(DataFolder::LocateRoot((tmp / "mine").c_str(), tmp / "install/bin"), tmp / "mine");
    EXPECT_EQ(DataFolder::LocateRoot("", tmp / "install/bin"), tmp / "install/bin/data")
        << "an empty variable counts as unset; next to the executable comes first";
    EXPECT_EQ(DataFolder::LocateRoot(nullptr, tmp / "build/bin"), tmp / "build/data");
    EXPECT_EQ(DataFolder::LocateRoot(nullptr, tmp / "bare/bin"),
              fs::path(VEXFOLD_SOURCE_DATA_DIR).lexically_normal().string());
    EXPECT_EQ(DataFolder::LocateRoot(nullptr, ""), fs::path(VEXFOLD_SOURCE_DATA_DIR).lexically_normal().string());

    LogCapture log;
    EXPECT_EQ(DataFolder::LocateRoot((tmp / "nowhere").c_str(), tmp / "install/bin"), tmp / "nowhere")
        << "an explicit choice is kept even when wrong, and said to be wrong";
    EXPECT_TRUE(log.Contains("VEXFOLD_DATA"));
}

} // namespace
} // namespace vf
