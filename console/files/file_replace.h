// Putting the new contents of a file in place so that no reader ever finds
// half a file. Where the folder can be written, the contents go to a
// temporary copy beside the old file, made by mkostemp under a name no one
// else uses (".SCORE.DTA.tmp-" and six random characters), with the old
// file's permissions, group (and, for the superuser, owner), flushed to the
// disk and renamed over the old file, and the folder is flushed too. Where
// only the file can be written (a shared folder of another owner holding a
// file open to all), or where the copy could not keep the old file's group
// (a class folder whose table belongs to the class's group), or where a
// sticky folder refuses the rename, the file is rewritten in place. The
// callers hold the file's lock meanwhile, so one replacement runs at a time.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace console {

// Replaces the file's contents with `data` (making the file when it is
// missing). `target` names the file itself: the callers follow links by
// their owners' rule (link_rule.h), and a link found in its place now is
// not written through (ELOOP). A failure is an error stop (with
// `location`) with the platform's message; up to the rename the old file
// stays as it was.
void replace_file(const std::filesystem::path& target, const std::vector<unsigned char>& data,
                  const std::string& location);

// Makes the file `target` with `data` when nothing stands under its name:
// the file appears whole (a finished copy is linked under the name), and
// of two runs that make it at once, one does and the other gets false and
// finds the first one's file. False too when the copy went meanwhile. A
// failure is an error stop as for replace_file.
bool create_file(const std::filesystem::path& target, const std::vector<unsigned char>& data,
                 const std::string& location);

// The copies that replacements of `target` left when the program was killed
// part-way: regular files in its folder that belong to this user, named
// "." + its name + ".tmp-" and six letters or digits. Nothing else (an
// editor's ".SCORE.DTA.swp", a ".SCORE.DTA.bak", a link planted under such
// a name, another user's file) is one of them.
std::vector<std::filesystem::path> stale_copies(const std::filesystem::path& target);

// Whether the file is write-protected for this user: its permissions keep
// the user from writing it, or no one at all may write it. A file nobody
// may write is left alone even where the user could replace it anyway (the
// superuser, or the owner of the folder): its owner made it read-only.
bool write_protected(const std::filesystem::path& path);

}  // namespace console
