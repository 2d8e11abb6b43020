// Opens a file as fopen would, but only a regular file: a FIFO or a device in its place would
// block the game (opening a FIFO waits for its other end) or feed it endless bytes. Used for every
// file the game writes or reads in its data directory (the log, analytics events, remote settings).
#pragma once

#include <cstdio>
#include <string>

namespace vf {

// Reading from the start, or appending (created when missing).
enum class FileAccess { Read, Append };

// Null on failure, with the reason ("is not a regular file", or the system's) in *error when not
// null.
std::FILE* OpenRegularFile(const std::string& path, FileAccess access, std::string* error);

} // namespace vf
