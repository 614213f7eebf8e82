// The general floating-point format of the statistics box: the value rounded
// to 15 significant digits in plain decimal, trailing zeros and a bare
// separator dropped, scientific notation only below 0.0001 or from 1e15 on.
#pragma once

#include <string>

// decimalSeparator is the system's (the windows pass the locale's; tests
// pass "." or ",").
std::string FormatGeneral15(long double value, const std::string& decimalSeparator);
