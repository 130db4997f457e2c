// Putting the new contents of a file in place so that no reader ever finds
// half a file. Where the folder can be written, the contents go to a
// temporary file beside the old one, made by mkstemp under a name no one
// can guess, with the old file's permissions, flushed to the disk and then
// renamed over the old file, and the folder is flushed too. Where only the
// file can be written (a shared folder of another owner holding a file
// open to all), it is rewritten in place. The callers hold the folder's
// lock meanwhile, so one replacement runs at a time.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace console {

// Replaces the file's contents with `data` (making the file when it is
// missing). A failure is an error stop (with `location`) with the
// platform's message; up to the rename the old file stays as it was.
void replace_file(const std::filesystem::path& target, const std::vector<unsigned char>& data,
                  const std::string& location);

// The temporary files that replacements of `target` leave when the program
// is killed part-way: regular files in its folder named "." + its name +
// "." and more. Anything else under such a name (a symbolic link planted
// there, a folder) is not one of them.
std::vector<std::filesystem::path> stale_copies(const std::filesystem::path& target);

// Whether the file is write-protected for this user: its permissions keep
// the user from writing it, or no one at all may write it. A file nobody
// may write is left alone even where the user could replace it anyway (the
// superuser, or the owner of the folder): its owner made it read-only.
bool write_protected(const std::filesystem::path& path);

}  // namespace console
