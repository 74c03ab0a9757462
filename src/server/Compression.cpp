/*
 * Decides whether an answer goes to the client gzip-compressed. ForClient checks the media type
 * against a short list of text types and marks those answers as varying with Accept-Encoding. It
 * compresses the body only when AcceptsGzip finds gzip taken in the client's header. AcceptsGzip
 * splits the header on commas and semicolons, and Refused reads the q weight. Gzipped runs one
 * deflate pass into a buffer sized by deflateBound.
 */
#include "server/Compression.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace numchart {
namespace {

// zlib's fastest level: a chart's SVG shrinks to a sixth in half a millisecond, where the
// default level takes three times as long for a quarter less.
constexpr int kLevel = 1;
// Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
// wrapper.
constexpr int kGzipWindowBits = 15 + 16;  // the largest window, with a gzip header
constexpr int kMemoryLevel = 8;           // zlib's default

constexpr std::array<std::string_view, 4> kCompressedTypes{"text/html", "text/css", "image/svg+xml",
                                                           "application/json"};

std::string_view Trimmed(std::string_view text) {
  // Only spaces and tabs are trimmed.
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameLetters(std::string_view a, std::string_view b) {
  // The four-iterator std::equal also compares lengths, so "gzi" does not match "gzip".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The parameters after a coding (";q=0.5"): a weight of "q=0", "q=0.0" or "q=0.000" refuses
// the coding, any other digit takes it.
bool Refused(std::string_view parameters) {
  while (!parameters.empty()) {
    const std::size_t semicolon = parameters.find(';');
    const std::string_view parameter = Trimmed(parameters.substr(0, semicolon));
    parameters =
        semicolon == std::string_view::npos ? std::string_view() : parameters.substr(semicolon + 1);
    // The first q parameter decides and later ones are ignored; a bare "q=" is skipped. "q=0.5"
    // finds the 5 and is taken, "q=0.000" has no digit from 1 to 9 and is refused.
    if (parameter.size() > 2 && SameLetters(parameter.substr(0, 2), "q=")) {
      return parameter.find_first_of("123456789", 2) == std::string_view::npos;
    }
  }
  return false;
}

bool Compressible(std::string_view mediaType) {
  // Parameters such as "; charset=utf-8" are dropped before the comparison.
  const std::string_view type = Trimmed(mediaType.substr(0, mediaType.find(';')));
  return std::any_of(kCompressedTypes.begin(), kCompressedTypes.end(),
                     [&](std::string_view known) { return SameLetters(type, known); });
}

}  // namespace

bool AcceptsGzip(std::optional<std::string_view> acceptEncoding) {
  if (!acceptEncoding) return false;
  std::optional<bool> named;
  bool anyOther = false;
  std::string_view rest = *acceptEncoding;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    const std::size_t semicolon = item.find(';');
    const std::string_view coding = Trimmed(item.substr(0, semicolon));
    // A coding with no parameters is always taken.
    const bool taken = semicolon == std::string_view::npos || !Refused(item.substr(semicolon + 1));
    if (SameLetters(coding, "gzip") || SameLetters(coding, "x-gzip")) {
      // Once any gzip or x-gzip entry is taken the result stays true, so "gzip;q=0, x-gzip"
      // accepts.
      named = named.value_or(false) || taken;
    } else if (coding == "*") {
      // Of several "*" entries the last one decides.
      anyOther = taken;
    }
  }
  // A named gzip entry overrides "*": "*, gzip;q=0" refuses. An empty header names nothing and
  // refuses.
  return named.value_or(anyOther);
}

std::string Gzipped(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, kLevel, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("zlib cannot compress");
  }
  // deflateBound gives an upper bound for one complete pass, so a single Z_FINISH call has room to
  // finish.
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  // deflateEnd has already run, so the stream's memory is released before the throw.
  if (status != Z_STREAM_END) throw std::runtime_error("zlib cannot compress");
  return out;
}

Answer ForClient(Answer answer, std::optional<std::string_view> acceptEncoding) {
  if (!Compressible(answer.mediaType)) return answer;
  // The Vary header is added even when the body is not compressed, so caches keep compressed and
  // plain copies apart.
  answer.headers.emplace_back("Vary", "Accept-Encoding");
  if (!AcceptsGzip(acceptEncoding)) return answer;
  answer.body = Gzipped(answer.body);
  answer.headers.emplace_back("Content-Encoding", "gzip");
  return answer;
}

}  // namespace numchart
