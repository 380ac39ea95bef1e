/*
 * Passes each error text on to the errorOutput slot unchanged.
 */
#include "hux/Hux_StringCodeError.h"

void Hux_StringCodeError::Error(const std::string& text) const { errorOutput(text); }
