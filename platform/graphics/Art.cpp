#include "platform/graphics/Art.h"

#include <map>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/render/VectorDrawing.h"
#include "platform/store/DataFolder.h"

namespace vf {
namespace {

using DrawingMap = std::map<std::string, std::shared_ptr<const VectorDrawing>>;

std::mutex providedMutex;
DrawingMap& Provided() {
    static DrawingMap provided;
    return provided;
}

} // namespace

void Art::Provide(const std::string& name, std::shared_ptr<const VectorDrawing> drawing) {
    std::lock_guard lock(providedMutex);
    Provided()[name] = std::move(drawing);
}

std::shared_ptr<const VectorDrawing> Art::Drawing(const std::string& name) {
    thread_local DrawingMap cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    {
        std::lock_guard lock(providedMutex);
        auto provided = Provided().find(name);
        if (provided != Provided().end()) return cache[name] = provided->second;
    }
    std::string relative = "Art/" + name + ".json";
    std::shared_ptr<const VectorDrawing> drawing;
    auto text = DataFolder::ReadText(relative);
    if (!text.Ok()) {
        Log::Error(text.Error());
    } else {
        std::string error;
        auto parsed = VectorDrawing::Parse(text.Value(), DataFolder::DisplayName(relative), error);
        if (parsed) drawing = std::make_shared<const VectorDrawing>(std::move(*parsed));
        else Log::Error(error);
    }
    cache[name] = drawing;
    return drawing;
}

} // namespace vf
