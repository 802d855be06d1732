#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>

namespace nubi {

// The start-up files are a few kB and the JSON form some 60 kB; anything
// this large is no such file.
constexpr std::size_t TextFileLimit = 4 * 1024 * 1024;

// The whole of a regular file of at most TextFileLimit bytes. A folder, FIFO
// or device is refused at once, without waiting on it ("Is a folder, not a
// file", "Not a regular file"); a larger file is "File too large (more than
// 4 MB)", found without reading more than one byte past the limit. Throws
// FileError naming the file.
std::string ReadSmallTextFile(const std::filesystem::path& path);

// The same limit for a stream such as standard input, which may be a pipe:
// read up to one byte past the limit. Throws FileError naming `name`.
std::string ReadSmallTextStream(std::istream& in, const std::filesystem::path& name = {});

}  // namespace nubi
