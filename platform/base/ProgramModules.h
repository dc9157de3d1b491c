#pragma once
// The program modules of the family and how one starts another: a file that
// another module wrote is handed to that module's own executable, found
// beside the running one, as its one argument. No shell is involved, so a
// file name is never interpreted.

#include <string>
#include <string_view>

// The full path of the running program file; empty when it cannot be read.
std::string GetModuleFilePath();

// The program that opens a document file, by the file's extension
// (case-insensitive): ".vnf" VNKALB (module 15), ".vne" VNPELM (module 14).
// Empty for any other file.
std::string ProgramForFile(std::string_view path);
// The program of a module number (15 VNKALB, 14 VNPELM); empty for others.
std::string ProgramForModule(int moduleNumber);

// The executable of a program: in the folder of the running executable, else
// in the sibling folder of the build tree (<folder>/../<name>/<name>). Empty
// when there is no such executable file.
std::string FindProgramExecutable(std::string_view programName);

// Starts the program with the file (made absolute) as its one argument, in
// the file's folder, and does not wait for it. FALSE when the program has no
// executable or cannot be started.
bool StartProgramWithFile(std::string_view programName, std::string_view path);
// The same with the executable's path (StartProgramWithFile finds it).
bool StartExecutableWithFile(const std::string& executable, std::string_view path);
// Starts the program that opens the file (ProgramForFile).
bool OpenWithProgramModule(std::string_view path);
