#include "pages/PartnerFields.h"

namespace numchart {

std::string PartnerKey(const FieldRow& field) {
  return std::string(kPartnerKeyOpening) + std::string(field.key);
}

}  // namespace numchart
