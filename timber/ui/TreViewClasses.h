#pragma once
// The window classes of the timber tables' records: the views a table's or
// a profile's tree item shows. The timber application installs them.

struct CProLibViewClasses;

// The timber programs' classes (made once).
const CProLibViewClasses* GetTreViewClasses();
