// Profile strings: keys of sections of an initialisation (INI) file, read and
// written the way the engine's settings file expects. Section and key names
// compare without regard to case; values are taken without the blanks around
// them (and without one pair of enclosing double quotes).
#pragma once

#include <string>
#include <string_view>

namespace hx {

// The value of `key` in `section` of the file at `path`, or `fallback` when
// the file, the section or the key is missing.
std::string read_profile_string(const std::string& path, std::string_view section,
                                std::string_view key, std::string_view fallback);

// Set `key` of `section` to `value`, creating the file, its folder, the
// section or the key as needed; the other lines stay as they were. The file
// is replaced in one step (written beside it, then renamed). Returns whether
// the file was written.
bool write_profile_string(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view value);

// Where a per-user settings file of hxmech lives: $XDG_CONFIG_HOME/hxmech/
// when that variable holds an absolute folder, else $HOME/.config/hxmech/.
// Empty when neither is usable.
std::string user_settings_path(std::string_view file_name);

}  // namespace hx
