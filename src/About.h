#pragma once

// The packaging texts of the about box, chosen when the build is configured.
namespace About {

extern const char* const ATTRIBUTION;
extern const char* const CONTACT_ONE;
extern const char* const CONTACT_TWO;

}  // namespace About
