// VNKALB, the timber beam program.

#include "programs/VNKALB/VnKalbroApp.h"

int main(int argc, char** argv) {
  CVnKalbroApp app;
  return app.Main(argc, argv);
}
