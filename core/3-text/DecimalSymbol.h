// The decimal separator of the regional settings, used by the scientific form of a count.
#pragma once

// The separator in force: "." until ReadDecimalSymbol finds another.
char DecimalSymbol();

// Reads the separator again from the process's regional settings (LC_NUMERIC from the
// environment): a radix character of exactly one byte is taken, anything else gives ".".
void ReadDecimalSymbol();
