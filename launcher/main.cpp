#include "page.h"
#include "place.h"
#include "real_platform.h"

// Places the lesson page and opens it. Silent whatever happens; the exit status is always 0.
int main() {
  try {
    auto platform = quentor::makeRealPlatform();
    quentor::placeAndOpen(*platform, quentor::page());
  } catch (...) {
  }
  return 0;
}
