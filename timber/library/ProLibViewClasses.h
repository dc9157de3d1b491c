#pragma once
// The window classes that show the records of a profile table. The views are
// the timber application's (they stand on the user-interface framework); the
// records name them in their view links. The application offers its classes
// (CTimberAppHooks); without them (a program without table windows, the
// tests of the records) the links name no view.

struct CRuntimeClass;

struct CProLibViewClasses {
  const CRuntimeClass* profileView = nullptr;     // the item view of a rectangular profile
  const CRuntimeClass* profileGraphic = nullptr;  // the drawing of a profile, below its item view
  const CRuntimeClass* tableView = nullptr;       // the list view of a rectangular table
  const CRuntimeClass* emptyView = nullptr;       // the empty view below a table's list
};

// The application's classes, or a set without any.
const CProLibViewClasses& GetProLibViewClasses();
