/*
 * Reads the header's date, skipping each separator whatever byte it is, so "7.3.1968#" gives 7, 3
 * and 1968.
 */
#include "records/HeaderDate.h"

namespace numchart {

HeaderDate ReadHeaderDate(WorkBuffer& buffer) {
  HeaderDate date;
  buffer.SetCursor(0);
  date.day = buffer.ReadNumber();
  buffer.ReadByte();
  date.month = buffer.ReadNumber();
  buffer.ReadByte();
  date.year = buffer.ReadNumber();
  return date;
}

}  // namespace numchart
