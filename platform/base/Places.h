#pragma once
// Where the programs keep their settings and temporary files, and the
// environment they read. Settings paths are written the Windows way and may
// use "\" as well as "/" between folders; ToNativePath makes such a path one
// the file system understands.

#include <string>
#include <string_view>

// The path with every "\" turned into "/". Every opening of a file named in
// settings goes through this.
std::string ToNativePath(std::string_view path);

// The folder of the user's settings: $XDG_CONFIG_HOME/qvint when XDG_CONFIG_HOME
// is an absolute path, else $HOME/.config/qvint. Not created.
std::string GetSettingsDirectory();
// Creates the settings folder (owner-only) when it is missing; FALSE when it
// cannot be had.
bool EnsureSettingsDirectory();

// The stand-in for the Windows directory: the settings folder, created when
// missing; empty when it cannot be had. Without a trailing separator.
std::string GetWindowsDirectory();

// The temporary folder, ending in "/": $TMPDIR when it names a folder (and is
// at most 99 characters with the separator), else /tmp/.
std::string GetTempPath();

// The value of an environment variable; FALSE when it is not set.
bool GetEnvironmentVariable(std::string_view name, std::string& value);
