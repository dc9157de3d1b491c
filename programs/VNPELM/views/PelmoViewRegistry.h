#pragma once
// Names the views and the profile dialog of the program to its records.

struct CPelmoViewClasses;

void RegisterPelmoViews(CPelmoViewClasses& views);
