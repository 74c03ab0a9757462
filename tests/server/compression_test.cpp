// Which clients get gzip, and which answers are compressed for them.
#include "server/Compression.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace numchart {
namespace {

// The bytes of a gzip (or zlib) stream inflated again; empty when they are not one.
std::string Inflated(const std::string& compressed) {
  // Zero-initialising the stream leaves zalloc, zfree and opaque null, so zlib uses its default
  // allocators; inflateInit2 needs these fields set before it is called.
  z_stream stream{};
  // A window of 15 bits plus 32 makes zlib read the header itself and accept either a gzip or a
  // zlib wrapper.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return "";
  // Everything must inflate in a single call into this fixed 1 MiB buffer. Larger output stops
  // short of Z_STREAM_END, so the function returns empty.
  std::string out(1 << 20, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  // With Z_FINISH, Z_STREAM_END comes back only once the whole stream, trailer checks included,
  // has been read. Truncated or corrupt input yields another status.
  const int status = inflate(&stream, Z_FINISH);
  // total_out is read before inflateEnd releases the stream, trimming the buffer to the bytes
  // actually produced.
  out.resize(stream.total_out);
  inflateEnd(&stream);
  return status == Z_STREAM_END ? out : "";
}

// Names are matched exactly, case included, and only the first header with that name is returned.
std::optional<std::string> Header(const Answer& answer, const std::string& name) {
  const auto found = std::find_if(answer.headers.begin(), answer.headers.end(),
                                  [&](const auto& header) { return header.first == name; });
  if (found == answer.headers.end()) return std::nullopt;
  return found->second;
}

// A q of zero, written with any number of zeros, refuses gzip whatever parameters precede it. An
// explicit gzip;q=0 beats "*" in either order. "gzipped" is not the gzip token.
TEST(CompressionTest, AcceptsGzipAsTheHeaderWeighsIt) {
  struct Case {
    std::optional<std::string_view> header;
    bool accepted;
  };
  const std::vector<Case> cases{
      {std::nullopt, false},
      {"", false},
      {"gzip", true},
      {"GZip", true},
      {"x-gzip", true},
      {"gzip, deflate, br", true},
      {"deflate , gzip;q=1.0", true},
      {"gzip;q=0.001", true},
      {"gzip;q=0", false},
      {"gzip; Q=0.000", false},
      {"gzip;level=1;q=0.0", false},
      {"*", true},
      {"*;q=0", false},
      {"gzip;q=0, *", false},
      {"*, gzip;q=0", false},
      {"br, deflate", false},
      {"identity", false},
      {"gzipped", false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(AcceptsGzip(test.header), test.accepted) << test.header.value_or("(no header)");
  }
}

// Each line differs only by its number and carries non-ASCII bytes, so the page is long,
// repetitive and not plain ASCII.
TEST(CompressionTest, GzippedInflatesToTheSameBytes) {
  std::string page;
  for (int i = 0; i < 2000; ++i) page += "<text x=\"" + std::to_string(i) + "\">\xC3\xA1</text>\n";
  // The empty input still has to yield a complete gzip stream starting with the magic bytes.
  for (const std::string& bytes : {std::string(), std::string("a"), page}) {
    const std::string gzipped = Gzipped(bytes);
    ASSERT_GE(gzipped.size(), 2u);
    EXPECT_EQ(gzipped.substr(0, 2), "\x1F\x8B");  // the gzip magic, not a bare zlib stream
    EXPECT_EQ(Inflated(gzipped), bytes);
  }
  // Shrinking the repetitive page below a fifth of its size shows the data is really deflated, not
  // merely wrapped.
  EXPECT_LT(Gzipped(page).size(), page.size() / 5);
}

TEST(CompressionTest, CompressesTextAnswersOnlyForClientsThatTakeGzip) {
  struct Case {
    const char* mediaType;
    std::optional<std::string_view> acceptEncoding;
    bool compressed;
    bool varies;
  };
  const std::vector<Case> cases{
      {"text/html; charset=utf-8", "gzip", true, true},
      {"text/html; charset=utf-8", std::nullopt, false, true},
      {"text/html; charset=utf-8", "gzip;q=0", false, true},
      {"text/css; charset=utf-8", "gzip", true, true},
      {"image/svg+xml", "gzip, deflate", true, true},
      {"application/json", "*", true, true},
      {"image/png", "gzip", false, false},
      {"image/jpeg", "gzip", false, false},
      {"application/pdf", "gzip", false, false},
      {"text/plain; charset=utf-8", "gzip", false, false},
  };
  const std::string body(3000, 'x');
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.mediaType) + " for " +
                 std::string(test.acceptEncoding.value_or("(no header)")));
    // The extra Retry-After header and status 201 let the test check that status, media type and
    // headers pass through unchanged.
    const Answer answer =
        ForClient({201, test.mediaType, body, {{"Retry-After", "2"}}}, test.acceptEncoding);
    EXPECT_EQ(answer.status, 201);
    EXPECT_EQ(answer.mediaType, test.mediaType);
    EXPECT_EQ(Header(answer, "Retry-After"), "2");
    // Vary depends only on the media type. Compressible types carry it even when this client
    // refuses gzip or sends no header, while PNG, JPEG, PDF and plain text never do.
    EXPECT_EQ(Header(answer, "Vary"),
              test.varies ? std::optional<std::string>("Accept-Encoding") : std::nullopt);
    EXPECT_EQ(Header(answer, "Content-Encoding"),
              test.compressed ? std::optional<std::string>("gzip") : std::nullopt);
    // Compressed bodies are compared after inflating, so both branches must yield the original
    // 3000 bytes.
    EXPECT_EQ(test.compressed ? Inflated(answer.body) : answer.body, body);
  }
}

}  // namespace
}  // namespace numchart
