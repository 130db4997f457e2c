// The user's home folder, where the per-user folders of the XDG rules
// default to: HOME when it names an absolute path, else the password
// file's entry for the user (a service or a `env -i` start leaves HOME
// unset).
#pragma once

#include <optional>
#include <string>

namespace console {

// Nothing when neither HOME nor the password file tells.
std::optional<std::string> home_folder();

}  // namespace console
