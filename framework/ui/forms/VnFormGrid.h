#pragma once
// What the form data asks of a grid control (the kind-19 control of a form,
// made by the factory registered for that kind): when a form view's only
// framework control is this one grid, the grid sizes itself with the view
// (its automatic sizing, and the sheet's layout for it).

class CVnFormGrid {
 public:
  virtual ~CVnFormGrid() = default;
  virtual void SetSingleGridView() = 0;
};
