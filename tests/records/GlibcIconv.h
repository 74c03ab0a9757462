#pragma once

#include <iconv.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <string_view>

namespace numchart::testing {

// glibc's iconv, the reference the hand-written conversions are held to: one converter, reset
// before each text, that converts as much as it can.
class GlibcIconv {
 public:
  GlibcIconv(const char* to, const char* from) : cd_(::iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert");
  }
  ~GlibcIconv() { ::iconv_close(cd_); }
  GlibcIconv(const GlibcIconv&) = delete;
  GlibcIconv& operator=(const GlibcIconv&) = delete;

  // The input bytes converted before the first that iconv refused (all when none), what they
  // gave appended to out.
  std::size_t Convert(std::string_view in, std::string& out) {
    ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    std::array<char, 256> chunk;
    while (inLeft > 0) {
      char* outPtr = chunk.data();
      std::size_t outLeft = chunk.size();
      const std::size_t rc = ::iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(chunk.data(), chunk.size() - outLeft);
      if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) break;
    }
    return in.size() - inLeft;
  }

 private:
  iconv_t cd_;
};

}  // namespace numchart::testing
