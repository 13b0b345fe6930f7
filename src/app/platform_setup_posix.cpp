#include "platform_setup.h"

namespace kestrova::app {

void preparePlatform() { }

} // namespace kestrova::app
