// The exact count of suriettive-count --exact: the whole number of surjections for the N and M
// texts, read as the window reads them.
#pragma once

#include <stdexcept>
#include <string>

// A count the exact mode does not make: a negative N or M, or one too large for this machine.
class ExactCountRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The count's decimal digits, on that many threads (0 for one a core). Raises EConvertError for a
// rejected text, as the window does, and ExactCountRefused, before the count starts, for a count
// it does not make.
std::string ExactCount(const std::string& nText, const std::string& mText, unsigned threads);
