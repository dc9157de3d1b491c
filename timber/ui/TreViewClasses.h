#pragma once
// The window classes of the timber tables' records: the views a table's or
// a profile's tree item shows. The timber application offers them to the
// records (CTimberAppHooks).

struct CProLibViewClasses;

// The timber programs' classes (made once).
const CProLibViewClasses* GetTreViewClasses();
