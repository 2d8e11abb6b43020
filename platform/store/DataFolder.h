// Read-only game data: the JSON records shipped in the repository's data/ folder. Loaders read
// files and record folders through it at start-up; a broken file gives an error naming the file
// (and, through JsonReader, the field), which the start-up prints before exiting. Every file the
// game ships is required: a missing one is an error like a broken one.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/JsonReader.h"
#include "platform/core/Result.h"

namespace vf {

// One record file of a folder listed by DataFolder::ListRecords.
struct DataRecord {
    std::string name; // the asset name: file name without ".json"
    std::string file; // as shown in messages, e.g. "data/Faces/angry.json"
    int order = 0;    // the record's "order" field, its place in the list
    nlohmann::json json;

    // Reads this record's fields, keeping every error; the record must outlive the reader.
    JsonReader Reader() const { return JsonReader(json, file, JsonErrors::All); }
};

// How the "order" fields of a folder's records must run.
enum class RecordOrders {
    Distinct,    // any integers, each used once
    FromZero,    // 0, 1, 2, ... without gaps: the records are numbered like a list
};

class DataFolder {
public:
    // The data root, located once on first use unless set: the SetRoot override, else
    // $VEXFOLD_DATA, else "data" next to the executable or one level up from it (installed
    // layout), else the source tree's data folder.
    static std::string Root();
    // Overrides the root; an empty path goes back to locating it.
    static void SetRoot(const std::string& path);
    // The search behind Root(), given the VEXFOLD_DATA value (null or empty for unset) and the
    // executable's directory.
    static std::string LocateRoot(const char* dataVariable, const std::string& executableDir);

    // Root()/relativePath.
    static std::string PathOf(const std::string& relativePath);
    // How messages name a file: the root folder's own name, then the relative path
    // ("data/Faces/angry.json"), so the player sees which file in the data folder to fix.
    static std::string DisplayName(const std::string& relativePath);

    // The parsed file, named by DisplayName in messages (see JsonReader::ReadFile).
    static Result<nlohmann::json> ReadJson(const std::string& relativePath);

    // Every *.json file of the folder (not its subfolders) as a record, ordered by its integer
    // "order" field. Records are addressed by list index elsewhere, so a record without "order" or
    // sharing one with another record is an error, and so is a gap when the orders run FromZero,
    // a missing folder or one without records. The error lists every broken file.
    static Result<std::vector<DataRecord>> ListRecords(const std::string& relativeFolder,
                                                       RecordOrders orders = RecordOrders::Distinct);
};

} // namespace vf
