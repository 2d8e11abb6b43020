// The game's vector pictures (data/Art/<name>.json), loaded on first use and shared. Start-up checks
// them all (LoadAll); a picture that is missing or broken later still logs its error once and
// draws nothing. Pictures the game makes itself (the arenas' thumbnails) are provided under a name
// at start-up, before any scene runs, and then shared by every runtime of the process.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Result.h"

namespace vf {

class VectorDrawing;

namespace Art {
// The picture of that name, or the error naming its file.
Result<std::shared_ptr<const VectorDrawing>> Load(const std::string& name);
// As Load, but an error is logged (once) and gives null.
std::shared_ptr<const VectorDrawing> Drawing(const std::string& name);
// Loads every picture of data/Art and its subfolders; returns how many, or every broken file's errors.
Result<int> LoadAll();
void Provide(const std::string& name, std::shared_ptr<const VectorDrawing> drawing);
} // namespace Art

} // namespace vf
