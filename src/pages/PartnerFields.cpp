#include "pages/PartnerFields.h"

namespace numchart {

std::string PartnerKey(const FieldSpec& field) {
  return std::string(kPartnerKeyOpening) + std::string(field.key);
}

}  // namespace numchart
