/*
 * Finds the game's data folder and turns its JSON files into records. Root() caches the located
 * folder under a mutex until SetRoot drops it, and paths and displayed names are derived from it.
 * ListRecords gathers the file names, reads each through ReadJson, checks the order fields and
 * sorts by them. It collects errors across files, so one failure can report several broken ones.
 */
#include "platform/store/DataFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "platform/core/Log.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

std::mutex g_rootMutex;
// Empty means that no override is set.
std::string g_rootOverride;
// Empty until Root() has searched, and again after SetRoot.
std::string g_locatedRoot;

// Absolute, normalized and without a trailing separator, so the last component is the folder's name.
std::string CleanDirectory(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    fs::path clean = (ec ? path : absolute).lexically_normal();
    // A normalized "/games/data/" has an empty last component, and its parent path is
    // "/games/data". The root "/" is its own parent and stays as it is.
    if (clean.has_parent_path() && clean.filename().empty()) clean = clean.parent_path();
    return clean.string();
}

// The error_code overload keeps a file system error from throwing; such a path counts as no
// directory.
bool IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::string ExecutableDirectory() {
    std::error_code ec;
    // On Linux this link points to the running program. If it cannot be read, the empty result
    // makes LocateRoot skip the folders near the executable.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string JoinRelative(const std::string& relativePath) {
    // Joining an empty path would add a trailing separator to the root.
    return relativePath.empty() ? DataFolder::Root() : (fs::path(DataFolder::Root()) / relativePath).string();
}

} // namespace

std::string DataFolder::LocateRoot(const char* dataVariable, const std::string& executableDir) {
    if (dataVariable && dataVariable[0] != '\0') {
        std::string root = CleanDirectory(dataVariable);
        // A set variable wins even when it names no folder, so the search does not move on to some
        // other data.
        if (!IsDirectory(root)) Log::Warning("VEXFOLD_DATA names " + root + ", which is not a folder");
        return root;
    }
    if (!executableDir.empty()) {
        // For the executable directory /opt/game/bin this tries /opt/game/bin/data, then
        // /opt/game/data.
        for (fs::path candidate : {fs::path(executableDir) / "data", fs::path(executableDir).parent_path() / "data"})
            if (IsDirectory(candidate)) return CleanDirectory(candidate);
    }
    // The last resort is returned without checking that the folder exists.
    return CleanDirectory(VEXFOLD_SOURCE_DATA_DIR);
}

std::string DataFolder::Root() {
    // Held during the search, so threads arriving together locate and log the folder once.
    // LocateRoot must not call Root(), since this mutex is not recursive.
    std::lock_guard lock(g_rootMutex);
    if (!g_rootOverride.empty()) return g_rootOverride;
    if (g_locatedRoot.empty()) {
        g_locatedRoot = LocateRoot(std::getenv("VEXFOLD_DATA"), ExecutableDirectory());
        Log::Info("Game data folder: " + g_locatedRoot);
    }
    return g_locatedRoot;
}

void DataFolder::SetRoot(const std::string& path) {
    std::lock_guard lock(g_rootMutex);
    g_rootOverride = path.empty() ? std::string() : CleanDirectory(path);
    // Forgetting the located folder makes Root() search again, with the environment as it is then,
    // once the override is cleared.
    g_locatedRoot.clear();
}

std::string DataFolder::PathOf(const std::string& relativePath) { return JoinRelative(relativePath); }

std::string DataFolder::DisplayName(const std::string& relativePath) {
    std::string rootName = fs::path(Root()).filename().string();
    if (relativePath.empty()) return rootName;
    return (fs::path(rootName) / relativePath).lexically_normal().string();
}

Result<nlohmann::json> DataFolder::ReadJson(const std::string& relativePath) {
    return JsonReader::ReadFile(PathOf(relativePath), DisplayName(relativePath));
}

Result<std::vector<DataRecord>> DataFolder::ListRecords(const std::string& relativeFolder, RecordOrders orders) {
    fs::path folder = PathOf(relativeFolder);
    std::string folderName = DisplayName(relativeFolder);
    std::error_code ec;
    if (!fs::exists(folder, ec)) return Fail(folderName + ": the folder is missing (" + folder.string() + ")");
    if (!fs::is_directory(folder, ec)) return Fail(folderName + ": is not a folder");

    std::vector<std::string> names;
    // A failed increment turns the iterator into the end iterator, so ec is checked after the loop
    // to tell a broken-off listing from a complete one.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate code lets an entry whose type cannot be read be skipped without ending the
        // loop through ec.
        std::error_code typeEc;
        if (it->path().extension() == ".json" && it->is_regular_file(typeEc))
            names.push_back(it->path().filename().string());
    }
    if (ec) return Fail(folderName + ": cannot be listed (" + ec.message() + ")");
    if (names.empty()) return Fail(folderName + ": the folder has no records (*.json files)");
    // Sorted so that which of two clashing files gets blamed does not depend on the file system.
    std::sort(names.begin(), names.end());

    std::vector<DataRecord> records;
    std::vector<std::string> errors;
    std::map<int, std::string> fileByOrder;
    for (const std::string& fileName : names) {
        std::string relative = (fs::path(relativeFolder) / fileName).string();
        Result<nlohmann::json> json = ReadJson(relative);
        if (!json) {
            errors.push_back(json.Error());
            continue;
        }
        DataRecord record;
        record.name = fs::path(fileName).stem().string();
        record.file = DisplayName(relative);
        record.json = std::move(*json);
        // The reader refers to record's JSON, so it must not be used once record has been moved
        // into the list.
        JsonReader reader = record.Reader();
        record.order = reader.Int("order");
        if (!reader.Ok()) {
            errors.push_back(reader.Error());
            continue;
        }
        // emplace keeps the first holder of an order. If a.json and b.json both have order 3, the
        // error is placed on b.json and names a.json.
        auto [clash, inserted] = fileByOrder.emplace(record.order, record.file);
        if (!inserted)
            errors.push_back(record.file + ": order: " + std::to_string(record.order) + " is also used by " +
                             clash->second + "; every record in " + folderName + " needs its own order");
        records.push_back(std::move(record));
    }
    // Gaps are checked only when every file was read, because a broken file's order would look
    // like a gap too.
    if (!errors.empty()) return Fail(errors);
    std::sort(records.begin(), records.end(),
              [](const DataRecord& a, const DataRecord& b) { return a.order < b.order; });
    if (orders == RecordOrders::FromZero) {
        // Each gap is reported once, at the record after it.
        const std::string rule = " (the records of " + folderName + " are numbered from 0 without gaps)";
        int expected = 0;
        // Orders are sorted and distinct here. With 0, 1, 3, 6, the record with 3 is reported for
        // leaving 2 unused, and the one with 6 for leaving 4 to 5.
        for (const DataRecord& record : records) {
            std::string order = std::to_string(record.order);
            // Only a negative order on the first record gets here, since each later order is at
            // least the previous one plus 1.
            if (record.order < expected)
                errors.push_back(record.file + ": order: expected " + std::to_string(expected) + " or more" + rule +
                                 ", got " + order);
            else if (record.order == expected + 1)
                errors.push_back(record.file + ": order: " + order + " leaves order " + std::to_string(expected) +
                                 " unused" + rule);
            else if (record.order > expected)
                errors.push_back(record.file + ": order: " + order + " leaves orders " + std::to_string(expected) +
                                 " to " + std::to_string(record.order - 1) + " unused" + rule);
            expected = record.order + 1;
        }
        if (!errors.empty()) return Fail(errors);
    }
    return records;
}

} // namespace vf
