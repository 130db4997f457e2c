// Environment variables set for one test and put back after it.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace progress {

// Saves a variable's state before each change and undoes the changes last to first on destruction.
class Environment {
  public:
    void set(const char* name, const char* value) {
        const char* before = std::getenv(name);
        // Copied before the change, since setenv may invalidate getenv's pointer; nullopt marks a
        // variable that was unset, not empty.
        m_saved.push_back({name, before ? std::optional<std::string>(before) : std::nullopt});
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~Environment() {
        // Backwards, so a name set twice ends at its oldest state: unset, "1", "2" goes back
        // through "1" to unset.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

}  // namespace progress
