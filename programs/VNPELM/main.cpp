// VNPELM, the timber cross-section program.

#include "programs/VNPELM/app/VnPelmoApp.h"

int main(int argc, char** argv) {
  CVnPelmoApp app;
  return app.Main(argc, argv);
}
