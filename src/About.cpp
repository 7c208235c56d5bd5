/*
 * Defines the about-box texts from macros fixed when the build is configured.
 */
#include "About.h"

namespace About {

const char* const ATTRIBUTION = VEXMORA_ABOUT_ATTRIBUTION;
const char* const CONTACT_ONE = VEXMORA_CONTACT_ONE;
const char* const CONTACT_TWO = VEXMORA_CONTACT_TWO;

}  // namespace About
