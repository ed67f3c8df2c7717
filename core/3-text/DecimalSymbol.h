// The decimal separator of the regional settings, used by the scientific form of a count.
#pragma once

// The separator in force: "." until ReadDecimalSymbol finds another.
char DecimalSymbol();

// Reads the process's regional settings again (on Linux LC_NUMERIC from the environment): a
// separator of exactly one byte is taken, anything else gives ".". The separator comes into
// force at once, though a browser works it out only when DecimalSymbol is next asked.
void ReadDecimalSymbol();
