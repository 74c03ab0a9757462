# Writes a C++ source that holds the bytes of a gzipped PSF1 console font, so the program
# carries its caption face and reads no font file at run time.
# Run as: cmake -DGZIP=<gzip> -DFONT_GZ=<font.psf.gz> -DOUTPUT=<file.cpp> -DFUNCTION=<name> -P
foreach(var GZIP FONT_GZ OUTPUT FUNCTION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "EmbedPsfFont.cmake needs -D${var}=...")
  endif()
endforeach()

# CMake cannot unpack a bare .gz file, so gzip does it.
set(psf "${OUTPUT}.psf")
execute_process(COMMAND "${GZIP}" -dc "${FONT_GZ}" OUTPUT_FILE "${psf}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip cannot unpack ${FONT_GZ}: ${status}")
endif()

file(READ "${psf}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes a line keep the generated file readable (CMake regexes have no {16}).
string(REPEAT "0x..," 16 sixteen_bytes)
string(REGEX REPLACE "(${sixteen_bytes})" "\\1\n    " bytes "${bytes}")

file(WRITE "${OUTPUT}.tmp" "// Generated at build time from ${FONT_GZ}; do not edit.
#include <array>
#include <cstdint>
#include <span>

#include \"chart/BitmapFont.h\"

namespace numchart {
namespace {

constexpr std::array<std::uint8_t, ${size}> kFontBytes{
    ${bytes}};

}  // namespace

std::span<const std::uint8_t> ${FUNCTION}() { return kFontBytes; }

}  // namespace numchart
")
file(REMOVE "${psf}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
