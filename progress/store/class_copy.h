// A student's copy of the records in a class folder: every record that goes
// into the player's own database goes also into DIR/<login>.db, with the
// same tables, so that the class's teacher can read how each student is
// doing. Who may read the copy is the folder's business, never the
// programs': the copy is made with mode 0640, and the folder's group
// (setgid) and default ACL (or else the student's umask) decide the rest;
// no folder is made or changed. Only the student writes the copy: a file
// under its name (or a journal beside it) that is no regular file, or that
// belongs to someone else, is never written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "progress/store/progress_store.h"

namespace progress {

// The ending of a student's file, after the login.
inline constexpr std::string_view class_copy_ending = ".db";

// The login of the user the program runs as, from the password database
// (never $USER, which anyone may set); nothing when it has no entry.
std::optional<std::string> login_of_this_user();

// DIR/<login>.db.
std::filesystem::path class_copy_path(const std::filesystem::path& folder, std::string_view login);

// The options that write this user's class copy in `folder`; nothing, with
// `why`, when the user has no login.
std::optional<StoreOptions> class_copy_options(const std::filesystem::path& folder,
                                               std::string& why);

// Makes the copy (empty, mode 0640, never through a link) when nothing
// stands under its name, and checks that it and its journal are regular
// files of this user: a StoreError otherwise, the file left as it is.
void prepare_class_copy(const std::filesystem::path& file);

}  // namespace progress
