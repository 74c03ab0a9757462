#pragma once

#include "texts/TextEntry.h"

namespace numchart {

// The order texts are listed and written in: the keys in the order of TextKeys() (unknown
// ones after, by name), each key's values in natural order ("", "2", "7-Skusenost", "10").
bool ComesBefore(const TextEntry& left, const TextEntry& right);

}  // namespace numchart
