#pragma once

#include <stdexcept>

namespace numchart {

// The register cannot be opened, read or written. The text names the register (a URI without
// its password) and the reason; the register itself is left as it was.
class RegisterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace numchart
