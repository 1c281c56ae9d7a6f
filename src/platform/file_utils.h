#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QString>

namespace veltrane::fileutils {

std::filesystem::path toFsPath(const QString& path);

// Writes `content` to `tempPath` (truncating it), flushes and closes it, then renames it over
// `targetPath`. On any failure the temporary file is removed (errors while removing ignored)
// and std::runtime_error carries the first failure's text. The target is either the old or the
// new content, never a mix.
void replaceAtomically(const QString& targetPath, const QString& tempPath, const QByteArray& content);

// Creates the directory holding `filePath`, with its parents; throws std::runtime_error when
// that fails.
void ensureParentDirectory(const QString& filePath);

// Splits text into lines at "\n", "\r\n" or "\r". Malformed UTF-8 becomes U+FFFD.
// A trailing line break gives a final empty line, as splitting does.
std::vector<std::string_view> splitLines(std::string_view bytes);

// The line decoded leniently (malformed UTF-8 sequences replaced by U+FFFD) as UTF-8 bytes.
std::string sanitizeUtf8(std::string_view bytes);

// True when the text holds only white space (or nothing).
bool isBlank(std::string_view utf8);

}  // namespace veltrane::fileutils
