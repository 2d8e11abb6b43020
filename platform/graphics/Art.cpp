#include "platform/graphics/Art.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/VectorDrawing.h"
#include "platform/store/DataFolder.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "Art";

using DrawingMap = std::map<std::string, std::shared_ptr<const VectorDrawing>>;

std::mutex providedMutex;
DrawingMap& Provided() {
    static DrawingMap provided;
    return provided;
}

// A failed load is kept with its error, so it is read (and logged) once per thread.
struct Loaded {
    std::shared_ptr<const VectorDrawing> drawing;
    std::string error;
};

Loaded LoadFile(const std::string& name) {
    std::string relative = std::string(kFolder) + "/" + name + ".json";
    Result<nlohmann::json> json = DataFolder::ReadJson(relative);
    if (!json) return {nullptr, json.Error()};
    Result<VectorDrawing> drawing = VectorDrawing::FromJson(*json, DataFolder::DisplayName(relative));
    if (!drawing) return {nullptr, drawing.Error()};
    return {std::make_shared<const VectorDrawing>(std::move(*drawing)), ""};
}

const Loaded& Find(const std::string& name) {
    thread_local std::map<std::string, Loaded> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    {
        std::lock_guard lock(providedMutex);
        auto provided = Provided().find(name);
        if (provided != Provided().end()) return cache[name] = {provided->second, ""};
    }
    return cache[name] = LoadFile(name);
}

} // namespace

void Art::Provide(const std::string& name, std::shared_ptr<const VectorDrawing> drawing) {
    std::lock_guard lock(providedMutex);
    Provided()[name] = std::move(drawing);
}

Result<std::shared_ptr<const VectorDrawing>> Art::Load(const std::string& name) {
    const Loaded& loaded = Find(name);
    if (!loaded.drawing) return Fail(loaded.error);
    return loaded.drawing;
}

std::shared_ptr<const VectorDrawing> Art::Drawing(const std::string& name) {
    thread_local std::set<std::string> reported;
    const Loaded& loaded = Find(name);
    if (!loaded.drawing && reported.insert(name).second) Log::Error(loaded.error);
    return loaded.drawing;
}

Result<int> Art::LoadAll() {
    fs::path root = DataFolder::PathOf(kFolder);
    std::error_code ec;
    if (!fs::is_directory(root, ec))
        return Fail(DataFolder::DisplayName(kFolder) + ": the folder is missing (" + root.string() + ")");
    std::vector<std::string> names;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->path().extension() == ".json" && it->is_regular_file(typeEc))
            names.push_back(fs::relative(it->path(), root).replace_extension().generic_string());
    }
    if (ec) return Fail(DataFolder::DisplayName(kFolder) + ": cannot be listed (" + ec.message() + ")");
    std::sort(names.begin(), names.end());
    std::vector<std::string> errors;
    for (const std::string& name : names)
        if (auto drawing = Load(name); !drawing) errors.push_back(drawing.Error());
    if (!errors.empty()) return Fail(errors);
    return static_cast<int>(names.size());
}

} // namespace vf
