#include "pages.h"
#include "place.h"
#include "real_platform.h"

// Places the lesson and its companion page and opens the lesson. Silent whatever happens; the
// exit status is always 0.
int main() {
  try {
    auto platform = quentor::makeRealPlatform();
    quentor::placeAndOpen(*platform, {quentor::lessonPage(), quentor::ionariumPage()});
  } catch (...) {
  }
  return 0;
}
