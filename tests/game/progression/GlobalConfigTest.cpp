/*
 * Checks, against a throwaway data folder, that a config object is read from JSON on first use,
 * that a miss is not remembered, and that a loaded object stays although its file changes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/store/DataFolder.h"
#include "progression/GlobalConfig.h"

namespace vf {
namespace {

struct ArenaTuning {
    float gravity = 0;
    // The const operator[] must not be given a missing key, so contains is tested first; it also
    // answers false for JSON that is not an object.
    static std::optional<ArenaTuning> Load(const nlohmann::json& json) {
        if (!json.contains("gravity") || !json["gravity"].is_number()) return std::nullopt;
        return ArenaTuning{json["gravity"].get<float>()};
    }
};

TEST(GlobalConfigTest, LoadsOnFirstUseAndRetriesWhenNothingWasFound) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("vexfold-global-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Global");
    DataFolder::SetRoot(root.string());
    EXPECT_EQ(GlobalConfig<ArenaTuning>::AssetName(), "ArenaTuning");
    EXPECT_EQ(GlobalConfig<ArenaTuning>::Instance(), nullptr) << "no asset yet";

    // The temporary stream closes at the semicolon, so the text is on disk before Instance reads
    // it.
    std::ofstream(root / "Global" / "ArenaTuning.json") << R"({"gravity": -20})";
    ArenaTuning* tuning = GlobalConfig<ArenaTuning>::Instance();
    ASSERT_NE(tuning, nullptr) << "a failed load caches nothing, so the next use finds the new file";
    EXPECT_FLOAT_EQ(tuning->gravity, -20);
    std::ofstream(root / "Global" / "ArenaTuning.json") << R"({"gravity": -5})";
    EXPECT_EQ(GlobalConfig<ArenaTuning>::Instance(), tuning) << "once loaded it is kept";

    GlobalConfig<ArenaTuning>::Unload();
    DataFolder::SetRoot("");
    fs::remove_all(root);
}

} // namespace
} // namespace vf
