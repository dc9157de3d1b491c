#pragma once
// Where the timber programs find their profile tables: the standard table
// installed with the programs, and the user's own tables.
//
// The standard table lies in the program directory. A program directory
// that is configured (the machine configuration or QVINTDIR) is taken as it
// is; without one the program directory is the folder of the data installed
// with the programs: "share/qvint" under the installation prefix, that is
// "../share/qvint" from the folder of the running program file. The build
// places the table at the same spot relative to the built programs.
//
// The user table "Egendef1.tpr" is looked for in the user's data folder of
// the programs ($XDG_DATA_HOME/qvint, else ~/.local/share/qvint), never in
// whatever the current directory happens to be.

#include <string>

// The folder of the data installed with the programs, ending in "/"; empty
// when the running program file cannot be found.
std::string GetInstalledDataDirectory();
// The same for a given program file.
std::string GetInstalledDataDirectoryOf(const std::string& programFile);

// The user's data folder of the programs, ending in "/". Not created.
std::string GetUserDataDirectory();

// The folder that holds the standard table: the configured program
// directory when there is one, else the installed data folder.
std::string GetStandardTableDirectory(const std::string& configuredProgramDirectory);

// A folder and a file name joined: the folder's "\" and "/" ends are kept
// apart from the name's leading ones, so "C:\QVINT\" and "\pelmora.tpr"
// give one separator.
std::string JoinTablePath(const std::string& directory, const std::string& name);
