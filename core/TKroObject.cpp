/*
 * Supplies the neutral answers a class inherits for operations it does not override: queries give
 * zero, Name an empty string, Target null, and the rest do nothing.
 */
#include "TKroObject.h"

void TKroObject::HandleEvent(TKroEvent&) {}
void TKroObject::LoadTexts() {}
void TKroObject::Clear() {}
void TKroObject::Reset() {}
const char* TKroObject::Name() { return ""; }
void TKroObject::SetName(const char*) {}
int TKroObject::IsEnabled() { return 0; }
uint32_t TKroObject::KindBits() { return 0; }
int TKroObject::IsChanged() { return 0; }
uint32_t TKroObject::Number() { return 0; }
int TKroObject::IsActive() { return 0; }
TKroObject* TKroObject::Target() { return nullptr; }
